#pragma once

#include "doc_value.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace hw {

// A JSON text that cannot be taken as it stands. The text says where: the byte offset and
// the JSON path of the value being read ("$.documents[3].emailId"), then what is wrong.
class JsonError : public std::runtime_error {
public:
    JsonError(qsizetype offset, const QString &path, const QString &reason);

    [[nodiscard]] qsizetype offset() const { return offset_; }
    [[nodiscard]] const QString &path() const { return path_; }
    [[nodiscard]] const QString &reason() const { return reason_; }

private:
    qsizetype offset_;
    QString path_;
    QString reason_;
};

// JSON text for documents. Unlike QJsonDocument it keeps "100" (whole) and "100.0"
// (floating point) apart, which the document reading rules rely on.
namespace docjson {

// The short texts a reader of many documents has met, so that each is made once and the
// documents share it: lists of documents repeat the same few keys, and many of the same
// values (an e-mail's language, sender, zones, reasons and types). It holds a bounded
// number of short ASCII texts; a text it does not hold is made as usual.
class KeyMemory {
public:
    // The text of a key written without escapes, as UTF-8 the reader has checked.
    QString key(QByteArrayView utf8) { return keys_.text(utf8); }
    // The same for a string value. Values have their own room, so the many met only once
    // (ids, subjects, dates) do not push out the keys.
    QString value(QByteArrayView utf8) { return values_.text(utf8); }

private:
    class Table {
    public:
        QString text(QByteArrayView utf8);

    private:
        // Short ASCII texts only: every key of the game's documents is one.
        static constexpr qsizetype maxLength = 40;
        // Open addressing over a few neighbouring slots; when they are all taken by other
        // texts, the first gives way.
        static constexpr std::size_t slotCount = 256;
        static constexpr std::size_t probes = 4;
        struct Slot {
            std::uint32_t tag = 0; // the high half of the text's hash
            QString text;
        };
        std::vector<Slot> slots_; // made at the first text
    };
    Table keys_;
    Table values_;
};

// Refuses, rather than changes, what it cannot keep exactly: a number beyond the range of
// a double, bytes that are not UTF-8, a key given twice in one object. Throws JsonError.
// keys, when given, lends the texts of keys read before.
DocValue parse(QByteArrayView json, KeyMemory *keys = nullptr);

// A string value that parse() checked and left as written: its key, and its JSON text,
// quotes included.
struct EncodedString {
    QString key;
    QByteArray json;
};
// As parse(), but the string values of the outermost object's keptKeys are only checked,
// not decoded: they are left out of the result and appended to encoded. What parse()
// refuses is refused here too, with the same error.
DocValue parse(QByteArrayView json, std::span<const QStringView> keptKeys, std::vector<EncodedString> &encoded,
    KeyMemory *keys = nullptr);
// Compact UTF-8 JSON. Floating-point numbers always carry a point or an exponent;
// values JSON cannot hold (NaN, infinities) are written as null.
QByteArray serialize(const DocValue &value, bool indented = false);
// The same for a document, without making it a value first (which copies every entry).
QByteArray serialize(const DocMap &document, bool indented = false);

} // namespace docjson
} // namespace hw
