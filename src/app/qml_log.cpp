/*
 * Forwards a page's line to the game's debug log as it stands.
 */
#include "qml_log.h"

#include "core/debug_log.h"

namespace hw {

void QmlLog::write(const QString &category, const QString &line)
{
    debuglog::write(category, line);
}

} // namespace hw
