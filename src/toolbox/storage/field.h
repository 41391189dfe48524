// The fixed attributes of a node (its ordinals) and the fields of search criteria, and the
// visibility levels a node can carry.
#pragma once

#include <QString>

#include <optional>

namespace tolvex {

enum class Field { owner = 1, name, path, key, value, type, visibility, lastModified, expiry, tombstone };
enum class FieldKind { string, datetime, boolean };

QString fieldName(Field field);
FieldKind fieldKind(Field field);
// Case-insensitive; none for an unknown name.
std::optional<Field> fieldFromString(const QString &name);

enum class Visibility { black, red, amber, green, white };

QString visibilityName(Visibility visibility);
// "Visibility." + name, as a node stores it.
QString visibilityText(Visibility visibility);
// Accepts the stored text or the bare name; anything else is red.
Visibility visibilityFromText(const QString &text);

} // namespace tolvex
