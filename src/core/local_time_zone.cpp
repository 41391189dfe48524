#include "local_time_zone.h"

#include <QByteArray>

#include <ctime>

#include <unistd.h>

namespace hw {

void settleLocalTimeZone()
{
#if defined(Q_OS_LINUX)
    // The leading colon names a zone file; the C library reads it once and then keeps it.
    constexpr char zoneFile[] = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || ::access(zoneFile, R_OK) != 0)
        return;
    qputenv("TZ", QByteArray(":") + zoneFile);
    tzset();
#endif
}

} // namespace hw
