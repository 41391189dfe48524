#pragma once

#include "doc_value.h"

#include <QByteArray>

#include <stdexcept>

namespace hw {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON text for documents. Unlike QJsonDocument it keeps "100" (whole) and "100.0"
// (floating point) apart, which the document reading rules rely on.
namespace docjson {

// Throws JsonError with the byte offset and what is wrong.
DocValue parse(QByteArrayView json);
// Compact UTF-8 JSON. Floating-point numbers always carry a point or an exponent;
// values JSON cannot hold (NaN, infinities) are written as null.
QByteArray serialize(const DocValue &value, bool indented = false);

} // namespace docjson
} // namespace hw
