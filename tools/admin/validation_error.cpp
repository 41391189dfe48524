/*
 * Builds the JSON path of a ValidationError: documentPath(3, u"problemZones", 1) gives
 * "$.documents[3].problemZones[1]".
 */
#include "validation_error.h"

#include "report_text.h"

namespace hw::admintool {

QString documentPath(qsizetype document, QStringView key, qsizetype item)
{
    QString path = QStringLiteral("$.documents[") + countText(document) + u']';
    if (!key.isEmpty())
        path += u'.' + key.toString();
    if (item >= 0)
        path += u'[' + countText(item) + u']';
    return path;
}

} // namespace hw::admintool
