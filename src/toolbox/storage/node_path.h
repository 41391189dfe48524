// Node paths: names joined by ":", starting with ":"; the root is ":".
#pragma once

#include <QString>

#include <optional>

namespace tolvex::NodePath {

inline constexpr QChar separator = QLatin1Char(':');

QString nameOf(const QString &path);
// The text before the last ":", or ":" when that is empty; empty for a path without ":";
// none for the root.
std::optional<QString> parentOf(const QString &path);

} // namespace tolvex::NodePath
