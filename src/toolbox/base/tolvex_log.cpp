/*
 * Sends toolbox log lines either to one process-wide sink set through setLogSink or, when none is
 * set, to the TolvexApi category at the matching Qt level.
 */
#include "base/tolvex_log.h"

namespace tolvex {

Q_LOGGING_CATEGORY(tolvexApiLog, "TolvexApi", QtInfoMsg)

namespace {
LogSink &sinkSlot()
{
    static LogSink sink;
    return sink;
}
} // namespace

void setLogSink(LogSink sink)
{
    sinkSlot() = std::move(sink);
}

void log(LogLevel level, const QString &line)
{
    // A set sink receives every level, Finest included, with no filtering by the category.
    if (const LogSink &sink = sinkSlot()) {
        sink(level, line);
        return;
    }
    switch (level) {
    case LogLevel::Finest:
        qCDebug(tolvexApiLog).noquote() << line;
        break;
    case LogLevel::Info:
        qCInfo(tolvexApiLog).noquote() << line;
        break;
    case LogLevel::Warning:
        qCWarning(tolvexApiLog).noquote() << line;
        break;
    case LogLevel::Severe:
        qCCritical(tolvexApiLog).noquote() << line;
        break;
    }
}

} // namespace tolvex
