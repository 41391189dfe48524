/*
 * Hands out wall-clock milliseconds, raised to one past the last value whenever the clock stalls
 * or steps back: two calls at 1000 give 1000 and 1001.
 */
#include "base/extended_timestamp.h"

#include "base/tolvex_log.h"

#include <QDateTime>

namespace tolvex::ExtendedTimestamp {

qint64 now()
{
    static qint64 last = 0;
    qint64 value = QDateTime::currentMSecsSinceEpoch();
    if (value <= last)
        value = last + 1;
    last = value;
    logFinest(QStringLiteral("Obtained timestamp %1").arg(value));
    return value;
}

} // namespace tolvex::ExtendedTimestamp
