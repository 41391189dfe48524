/*
 * Splits the executor text at semicolons and, on Windows only, starts the third part as a detached
 * process with no arguments; on every other platform it throws.
 */
#include "communication/plugin_starter.h"

#include "wire/serialized_exception.h"

#include <QProcess>
#include <QStringList>

namespace tolvex::PluginStarter {

void startPlugin(const PluginInformation &information, bool inBackground)
{
    Q_UNUSED(inBackground)
    const QStringList parts = information.executable().split(QLatin1Char(';'));
    // This check comes before the platform branch, so an executor text such as "a;b" throws the
    // malformed-text error even on Windows.
    if (parts.size() < 3)
        throw CommunicationException(QStringLiteral("malformed executor text for plugin %1: %2")
                                         .arg(information.id(), information.executable()));
#if defined(Q_OS_WIN)
    if (!QProcess::startDetached(parts[2], {}))
        throw CommunicationException(QStringLiteral("could not start %1").arg(parts[2]));
#else
    throw CommunicationException(QStringLiteral("Platform not yet Supported"));
#endif
}

} // namespace tolvex::PluginStarter
