#include "debug_log.h"

#include <QtGlobal>

#include <cstdio>
#include <map>
#include <mutex>

namespace hw {
namespace debuglog {
namespace {

struct Sink {
    std::mutex mutex; // Qt may log from its own threads
    std::map<int, Listener> listeners;
    int nextId = 1;
    FatalHook fatalHook;
};

Sink &sink()
{
    static Sink s;
    return s;
}

void qtHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString category = context.category && qstrcmp(context.category, "default") != 0
        ? QString::fromLatin1(context.category)
        : QStringLiteral("qt");
    write(category, message);
    if (type == QtFatalMsg) {
        FatalHook hook;
        {
            std::lock_guard lock(sink().mutex);
            hook = sink().fatalHook;
        }
        if (hook)
            hook(message);
    }
}

} // namespace

void write(const QString &category, const QString &line)
{
    const QByteArray text = (category + QStringLiteral(": ") + line + u'\n').toUtf8();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(sink().mutex);
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        std::fflush(stderr);
        listeners = sink().listeners;
    }
    for (auto &[id, listener] : listeners)
        listener(category, line);
}

void installQtHandler()
{
    qInstallMessageHandler(qtHandler);
}

int addListener(Listener listener)
{
    std::lock_guard lock(sink().mutex);
    const int id = sink().nextId++;
    sink().listeners.emplace(id, std::move(listener));
    return id;
}

void removeListener(int id)
{
    std::lock_guard lock(sink().mutex);
    sink().listeners.erase(id);
}

void setFatalHook(FatalHook hook)
{
    std::lock_guard lock(sink().mutex);
    sink().fatalHook = std::move(hook);
}

} // namespace debuglog

LogCapture::LogCapture()
    : id_(debuglog::addListener([this](const QString &category, const QString &line) {
        lines_ << line;
        categories_ << category;
    }))
{
}

LogCapture::~LogCapture()
{
    debuglog::removeListener(id_);
}

QStringList LogCapture::lines(const QString &category) const
{
    QStringList out;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (categories_[i] == category)
            out << lines_[i];
    return out;
}

} // namespace hw
