#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// The names a TrueType font file gives itself (its 'name' table), read and rewritten with the
// font's checksums kept right. Every function refuses a file that is not a whole, intact
// TrueType font (a collection, a compressed web font, a truncated or damaged file) with a
// std::runtime_error that says what is wrong.
namespace hw::font_names {

// The name records' identifiers that hold the family, or a name made from it.
enum NameId : std::uint16_t {
    uniqueId = 3,
    fullName = 4,
    postScriptName = 6,
    familyName = 1,
    typographicFamily = 16,
    wwsFamily = 21,
};

struct NameRecord {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::uint16_t language = 0;
    std::uint16_t nameId = 0;
    QString text;

    friend bool operator==(const NameRecord &, const NameRecord &) = default;
};

// Every name record, in the file's order.
QList<NameRecord> readNames(const QByteArray &font);

// The font under another family: the family records (1, 16, 21) say `family`, and the full
// name, unique identifier and PostScript name (4, 3, 6) have the old family replaced by it
// (without spaces in the PostScript name), in every platform, encoding and language. Every
// other table is copied as it was (a digital signature, which the change would break, is
// left out). The family is 1 to 63 printable ASCII characters, none that a PostScript name
// forbids.
QByteArray renameFamily(const QByteArray &font, const QString &family);

} // namespace hw::font_names
