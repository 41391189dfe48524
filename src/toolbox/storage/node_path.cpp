/*
 * Splits a node path at its last ":" into a name and a parent path.
 */
#include "storage/node_path.h"

namespace tolvex::NodePath {

QString nameOf(const QString &path)
{
    // Without a ":", lastIndexOf gives -1, so the whole text is the name; ":a:b" gives "b".
    return path.mid(path.lastIndexOf(separator) + 1);
}

std::optional<QString> parentOf(const QString &path)
{
    if (path == QString(separator))
        return std::nullopt;
    const qsizetype last = path.lastIndexOf(separator);
    if (last < 0)
        return QStringLiteral("");
    if (last == 0)
        return QString(separator);
    return path.left(last);
}

} // namespace tolvex::NodePath
