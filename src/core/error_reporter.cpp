#include "error_reporter.h"

#include "debug_log.h"
#include "local_store.h"
#include "private_files.h"
#include "utils.h"

#include <QDateTime>
#include <QFile>

#include <exception>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define HW_HAVE_BACKTRACE 1
#endif

namespace hw {
namespace {

ErrorReporter *activeReporter = nullptr;
std::terminate_handler previousTerminate = nullptr;

void onTerminate()
{
    QString what = QStringLiteral("terminate called without an active exception");
    if (auto ex = std::current_exception()) {
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception &e) {
            what = QStringLiteral("uncaught exception: ") + QString::fromUtf8(e.what());
        } catch (...) {
            what = QStringLiteral("uncaught exception of unknown type");
        }
    }
    if (activeReporter)
        activeReporter->report(what, currentStackTrace());
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

} // namespace

QString currentStackTrace()
{
#ifdef HW_HAVE_BACKTRACE
    void *frames[64];
    const int n = backtrace(frames, 64);
    char **symbols = backtrace_symbols(frames, n);
    if (!symbols)
        return {};
    QStringList lines;
    for (int i = 1; i < n; ++i)
        lines << QString::fromLocal8Bit(symbols[i]);
    free(symbols);
    return lines.join(u'\n');
#else
    return {};
#endif
}

ErrorReporterSettings errorReporterSettings()
{
    ErrorReporterSettings out;
    out.endpoint = localstore::value(QStringLiteral("reporting/endpoint")).toString();
    out.sampleRate = localstore::value(QStringLiteral("reporting/sampleRate"), 1.0).toDouble();
    return out;
}

LocalErrorReporter::LocalErrorReporter(QString reportFile, QString fallbackFile)
    : reportFile_(std::move(reportFile))
    , fallbackFile_(std::move(fallbackFile))
{
}

LocalErrorReporter::~LocalErrorReporter()
{
    if (activeReporter == this) {
        activeReporter = nullptr;
        std::set_terminate(previousTerminate);
        debuglog::setFatalHook(nullptr);
    }
}

void LocalErrorReporter::start(const ErrorReporterSettings &settings)
{
    settings_ = settings;
    activeReporter = this;
    previousTerminate = std::set_terminate(onTerminate);
    debuglog::setFatalHook(
        [this](const QString &message) { report(QStringLiteral("fatal: ") + message, currentStackTrace()); });
}

QString LocalErrorReporter::report(const QString &error, const QString &stackTrace)
{
    QString entry = QStringLiteral("--- %1  version %2\n%3\n")
                        .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), getVersion(), error);
    if (!stackTrace.isEmpty())
        entry += stackTrace + u'\n';
    const QByteArray bytes = entry.toUtf8();
    for (const QString &path : { reportFile_, fallbackFile_ }) {
        if (path.isEmpty())
            continue;
        QFile file(path);
        // A report may hold paths and account names: private from its first byte.
        if (!file.open(QIODevice::Append | QIODevice::Text, privateFileMode)) {
            debuglog::write(QStringLiteral("reporter"), QStringLiteral("Cannot write the error report to ") + path);
            continue;
        }
        tightenPrivate(path);
        // A full disk takes the open and refuses the bytes: only a flushed entry counts.
        if (file.write(bytes) == bytes.size() && file.flush())
            return path;
        debuglog::write(QStringLiteral("reporter"), QStringLiteral("Cannot write the error report to ") + path);
    }
    return {};
}

} // namespace hw
