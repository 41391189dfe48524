#include "platform.h"

#include "debug_log.h"

#include <QtGlobal>

namespace hw {

PlatformProfile detectPlatformProfile()
{
    const QByteArray forced = qgetenv("HOOKWARDEN_PLATFORM").trimmed().toLower();
    if (forced == "phone")
        return PlatformProfile::Phone;
    if (forced == "desktop")
        return PlatformProfile::Desktop;
    if (!forced.isEmpty())
        debuglog::write(QStringLiteral("startup"),
            QStringLiteral("HOOKWARDEN_PLATFORM must be desktop or phone; ignoring \"%1\"")
                .arg(QString::fromUtf8(forced)));
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return PlatformProfile::Phone;
#else
    return PlatformProfile::Desktop;
#endif
}

QString platformProfileName(PlatformProfile profile)
{
    return profile == PlatformProfile::Phone ? QStringLiteral("phone") : QStringLiteral("desktop");
}

} // namespace hw
