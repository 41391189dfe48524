#pragma once

#include "doc_value.h"

#include <QByteArray>
#include <QString>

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

// Refuses, rather than changes, what it cannot keep exactly: a number beyond the range of
// a double, bytes that are not UTF-8, a key given twice in one object. Throws JsonError.
DocValue parse(QByteArrayView json);

// A string value that parse() checked and left as written: its key, and its JSON text,
// quotes included.
struct EncodedString {
    QString key;
    QByteArray json;
};
// As parse(), but the string values of the outermost object's keptKeys are only checked,
// not decoded: they are left out of the result and appended to encoded. What parse()
// refuses is refused here too, with the same error.
DocValue parse(QByteArrayView json, std::span<const QStringView> keptKeys, std::vector<EncodedString> &encoded);
// Compact UTF-8 JSON. Floating-point numbers always carry a point or an exponent;
// values JSON cannot hold (NaN, infinities) are written as null.
QByteArray serialize(const DocValue &value, bool indented = false);

} // namespace docjson
} // namespace hw
