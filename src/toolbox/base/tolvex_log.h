// The toolbox library's logger "TolvexApi". Lines go to a Qt logging category unless the host
// program plugs in its own sink (the game routes them into its debug log).
#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

namespace tolvex {

Q_DECLARE_LOGGING_CATEGORY(tolvexApiLog)

enum class LogLevel { Finest, Info, Warning, Severe };

using LogSink = std::function<void(LogLevel, const QString &)>;

// An empty sink restores the logging category.
void setLogSink(LogSink sink);
void log(LogLevel level, const QString &line);

inline void logFinest(const QString &line)
{
    log(LogLevel::Finest, line);
}
inline void logInfo(const QString &line)
{
    log(LogLevel::Info, line);
}
inline void logWarning(const QString &line)
{
    log(LogLevel::Warning, line);
}
inline void logSevere(const QString &line)
{
    log(LogLevel::Severe, line);
}

} // namespace tolvex
