/*
 * Maps each Field to its wire name and value kind through one table, and each Visibility to its
 * name, in both directions; nodes and search criteria name their fields with these texts.
 */
#include "storage/field.h"

#include <array>

namespace tolvex {

namespace {
struct FieldRow {
    Field field;
    const char *name;
    FieldKind kind;
};

// Rows are in enum order, and the enum starts with owner = 1, so row() can index by value: a
// field's row sits at its number minus one.
constexpr std::array<FieldRow, 10> fieldTable { {
    { Field::owner, "owner", FieldKind::string },
    { Field::name, "name", FieldKind::string },
    { Field::path, "path", FieldKind::string },
    { Field::key, "key", FieldKind::string },
    { Field::value, "value", FieldKind::string },
    { Field::type, "type", FieldKind::string },
    { Field::visibility, "visibility", FieldKind::string },
    { Field::lastModified, "lastModified", FieldKind::datetime },
    { Field::expiry, "expiry", FieldKind::datetime },
    { Field::tombstone, "tombstone", FieldKind::boolean },
} };

constexpr std::array<const char *, 5> visibilityNames { "black", "red", "amber", "green", "white" };

const FieldRow &row(Field field)
{
    // Example: Field::path is 3, so this reads index 2, the "path" row.
    return fieldTable[static_cast<size_t>(field) - 1];
}
} // namespace

QString fieldName(Field field)
{
    return QString::fromLatin1(row(field).name);
}

FieldKind fieldKind(Field field)
{
    return row(field).kind;
}

std::optional<Field> fieldFromString(const QString &name)
{
    for (const FieldRow &r : fieldTable) {
        // So "LASTMODIFIED" also finds Field::lastModified.
        if (name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0)
            return r.field;
    }
    return std::nullopt;
}

QString visibilityName(Visibility visibility)
{
    return QString::fromLatin1(visibilityNames[static_cast<size_t>(visibility)]);
}

QString visibilityText(Visibility visibility)
{
    return QStringLiteral("Visibility.") + visibilityName(visibility);
}

Visibility visibilityFromText(const QString &text)
{
    // Matching here is case-sensitive: "Visibility.green" and "green" give green, while "GREEN"
    // matches nothing and falls through to red.
    for (size_t i = 0; i < visibilityNames.size(); ++i) {
        const auto v = static_cast<Visibility>(i);
        if (text == visibilityText(v) || text == visibilityName(v))
            return v;
    }
    return Visibility::red;
}

} // namespace tolvex
