#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace hw {

// The one sink of the debug log. Every line the game logs, and every message Qt itself
// prints, passes through here: it goes to stderr as "category: line" and to whoever
// listens (tests capture lines; the crash reporter hears fatal messages).
namespace debuglog {

void write(const QString &category, const QString &line);

// Routes Qt's own messages (qDebug, qWarning, qFatal…) through the sink.
void installQtHandler();

using Listener = std::function<void(const QString &category, const QString &line)>;
int addListener(Listener listener);
void removeListener(int id);

using FatalHook = std::function<void(const QString &message)>;
// Called before the process aborts on a Qt fatal message.
void setFatalHook(FatalHook hook);

} // namespace debuglog

// A logger bound to one category, for the lines of one part of the game.
class Log {
public:
    explicit Log(QString category)
        : category_(std::move(category))
    {
    }
    void operator()(const QString &line) const { debuglog::write(category_, line); }
    // A caught error: the line, then the error's own text as a second line.
    void error(const QString &line, const QString &errorText) const
    {
        debuglog::write(category_, line);
        debuglog::write(category_, errorText);
    }

private:
    QString category_;
};

// Records the log lines written while it lives; tests read what the game said.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] QStringList lines() const { return lines_; }
    [[nodiscard]] QStringList lines(const QString &category) const;
    [[nodiscard]] bool contains(const QString &line) const { return lines_.contains(line); }
    void clear() { lines_.clear(); }

private:
    int id_;
    QStringList lines_;
    QStringList categories_;
};

} // namespace hw
