/*
 * Converts between the game's plain DocValue trees and the document service's typed JSON encoding,
 * in which each value is an object with one kind key such as integerValue or mapValue. Encoding
 * walks a tree recursively, writing 64-bit integers as decimal text and non-finite doubles under
 * their names. Decoding checks every wrapper strictly and raises ValueError with the dotted or
 * indexed path of the faulty value. decodeDocument splits a document into its name and its fields,
 * and decodeCount reads one aggregate count out of a runQuery-style answer list.
 */
#include "firestore_rest_value.h"

#include "models/doc_json.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace hw::firestorerest {
namespace {

// JSON numbers cannot hold non-finite doubles, so they travel as these texts: encodeValue writes
// them and decodeDouble reads them back.
const QString nanName = QStringLiteral("NaN");
const QString infinityName = QStringLiteral("Infinity");
const QString minusInfinityName = QStringLiteral("-Infinity");

DocValue one(const char *key, DocValue value)
{
    // Builds a one-member wrapper; one("booleanValue", true) is {"booleanValue": true}.
    return DocValue(DocMap { { QString::fromLatin1(key), std::move(value) } });
}

QString join(const QString &path, const QString &key)
{
    // join("stats", "level") is "stats.level"; at the top level join("", "level") is just "level".
    return path.isEmpty() ? key : path + u'.' + key;
}

QString describe(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("the value") : path;
}

// Accepts the decimal text the service writes, a JSON integer, or a double that holds an exact
// whole number no larger than 2^53 in magnitude.
std::int64_t decodeInteger(const DocValue &v, const QString &path)
{
    if (v.isText()) {
        // Only what the service writes: an optional minus and decimal digits.
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,19}$"));
        bool ok = false;
        // The pattern turns away "+5", spaces and exponents before parsing. A 19-digit text beyond
        // the 64-bit range, such as "9999999999999999999", passes the pattern, but toLongLong
        // fails on it, so ok stays false.
        const qlonglong n = decimal.match(v.toText()).hasMatch() ? v.toText().toLongLong(&ok) : 0;
        if (!ok)
            throw ValueError(path, QStringLiteral("\"%1\" is not a 64-bit whole number").arg(v.toText()));
        return n;
    }
    if (v.isInt())
        return v.toInt();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Beyond 2^53 a double no longer says which whole number was meant.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) <= 9007199254740992.0)
            return std::int64_t(d);
    }
    throw ValueError(path, QStringLiteral("integerValue must be a decimal text"));
}

double decodeDouble(const DocValue &v, const QString &path)
{
    if (v.isDouble())
        return v.toDouble();
    // {"doubleValue": 2} therefore decodes to 2.0 rather than to an integer.
    if (v.isInt())
        return double(v.toInt()); // the key, not the look, makes it a double
    // Only these exact spellings are accepted; "nan" or "inf" reach the error.
    if (v.isText()) {
        if (v.toText() == nanName)
            return std::numeric_limits<double>::quiet_NaN();
        if (v.toText() == infinityName)
            return std::numeric_limits<double>::infinity();
        if (v.toText() == minusInfinityName)
            return -std::numeric_limits<double>::infinity();
    }
    throw ValueError(path, QStringLiteral("doubleValue must be a number, \"NaN\", \"Infinity\" or \"-Infinity\""));
}

const QString &requireText(const DocValue &v, const QString &path, const char *key)
{
    if (!v.isText())
        throw ValueError(path, QStringLiteral("%1 must be a text").arg(QLatin1String(key)));
    return v.toText();
}

const DocMap &requireObject(const DocValue &v, const QString &path, const char *key)
{
    if (!v.isMap())
        throw ValueError(path, QStringLiteral("%1 must be an object").arg(QLatin1String(key)));
    return v.toMap();
}

// The one member of a wrapper object such as arrayValue ({"values": [...]}) or mapValue
// ({"fields": {...}}); an empty wrapper leaves it out.
const DocValue *onlyMember(const DocMap &wrapper, const QString &path, const char *kind, const char *member)
{
    // Any other key in the wrapper is an error, so a misspelled member cannot pass as an empty
    // value.
    for (const auto &[key, value] : wrapper.entries())
        if (key != QLatin1String(member))
            throw ValueError(path, QStringLiteral("%1 has an unknown member \"%2\"").arg(QLatin1String(kind), key));
    const DocValue *found = wrapper.find(QString::fromLatin1(member));
    // A null member counts as missing, so {"values": null} decodes the same as {}.
    return found && !found->isNull() ? found : nullptr;
}

} // namespace

// The message starts with the path, "stats.level: ...", or "the value: ..." when the path is
// empty; the path is also kept on its own in path_.
ValueError::ValueError(const QString &path, const QString &reason)
    : DocumentError((describe(path) + QStringLiteral(": ") + reason).toStdString())
    , path_(path)
{
}

DocValue encodeValue(const DocValue &value)
{
    switch (value.kind()) {
    case DocValue::Kind::Null:
        return one("nullValue", DocValue());
    case DocValue::Kind::Bool:
        return one("booleanValue", value.toBool());
    case DocValue::Kind::Int:
        // Integers go out as decimal text, the form decodeInteger reads, so values beyond 2^53
        // keep every digit.
        return one("integerValue", QString::number(value.toInt()));
    case DocValue::Kind::Double: {
        const double d = value.toDouble();
        if (std::isnan(d))
            return one("doubleValue", nanName);
        if (std::isinf(d))
            return one("doubleValue", d > 0 ? infinityName : minusInfinityName);
        // Finite doubles stay JSON numbers.
        return one("doubleValue", d);
    }
    case DocValue::Kind::Text:
        return one("stringValue", value.toText());
    case DocValue::Kind::List: {
        DocList values;
        values.reserve(value.toList().size());
        for (const DocValue &element : value.toList()) {
            // The service's arrays cannot hold arrays directly. A list inside a map inside a list
            // is still accepted, because the map is encoded through encodeFields.
            if (element.isList())
                throw ValueError({}, QStringLiteral("a list cannot hold a list directly"));
            values.push_back(encodeValue(element));
        }
        DocMap array;
        // An empty list encodes as {"arrayValue": {}} without a values member, which onlyMember
        // reads back as an empty list.
        if (!values.empty())
            array.insert(QStringLiteral("values"), std::move(values));
        return one("arrayValue", std::move(array));
    }
    case DocValue::Kind::Map: {
        DocMap map;
        // An empty map likewise encodes as {"mapValue": {}}, and decodeFields turns the missing
        // fields back into an empty map.
        if (!value.toMap().isEmpty())
            map.insert(QStringLiteral("fields"), encodeFields(value.toMap()));
        return one("mapValue", std::move(map));
    }
    }
    // Every listed kind returns inside the switch, so only a kind outside them gets here, and it
    // encodes as null.
    return one("nullValue", DocValue());
}

DocMap encodeFields(const DocMap &fields)
{
    DocMap out;
    // Keys are written as they are; only the field paths of queries go through quotedFieldPath.
    for (const auto &[key, value] : fields.entries())
        out.insert(key, encodeValue(value));
    return out;
}

QByteArray encodeDocument(const DocMap &fields)
{
    DocMap body;
    body.insert(QStringLiteral("fields"), encodeFields(fields));
    // The body holds only the fields member, with no document name.
    return docjson::serialize(DocValue(std::move(body)));
}

DocValue decodeValue(const DocValue &json, const QString &path)
{
    // Exactly one member is allowed: both {} and {"stringValue": "a", "booleanValue": true} are
    // rejected before the kind is looked at.
    if (!json.isMap() || json.toMap().size() != 1)
        throw ValueError(path, QStringLiteral("a value must be an object with exactly one kind"));
    const auto &[kind, v] = json.toMap().entries().front();
    if (kind == u"nullValue") {
        if (!v.isNull())
            throw ValueError(path, QStringLiteral("nullValue must be null"));
        return {};
    }
    if (kind == u"booleanValue") {
        if (!v.isBool())
            throw ValueError(path, QStringLiteral("booleanValue must be true or false"));
        return v.toBool();
    }
    if (kind == u"integerValue")
        return decodeInteger(v, path);
    if (kind == u"doubleValue")
        return decodeDouble(v, path);
    if (kind == u"stringValue")
        return requireText(v, path, "stringValue");
    if (kind == u"timestampValue" || kind == u"referenceValue")
        return requireText(v, path, kind == u"timestampValue" ? "timestampValue" : "referenceValue");
    if (kind == u"bytesValue") {
        const QString &text = requireText(v, path, "bytesValue");
        // AbortOnBase64DecodingErrors makes a stray character fail instead of being skipped; the
        // checked text is returned, not the decoded bytes.
        if (QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).decodingStatus
            != QByteArray::Base64DecodingStatus::Ok)
            throw ValueError(path, QStringLiteral("bytesValue is not base64"));
        return text;
    }
    if (kind == u"geoPointValue") {
        const DocMap &point = requireObject(v, path, "geoPointValue");
        DocMap out;
        for (const char *axis : { "latitude", "longitude" }) {
            const DocValue *c = point.find(QString::fromLatin1(axis));
            // A missing axis reads as 0 because proto3 JSON leaves zero values out; the point
            // becomes a map holding latitude and longitude as doubles.
            const double d = c ? decodeDouble(*c, join(path, QLatin1String(axis))) : 0.0; // proto3 leaves 0 out
            out.insert(QLatin1String(axis), d);
        }
        return out;
    }
    if (kind == u"arrayValue") {
        const DocMap &wrapper = requireObject(v, path, "arrayValue");
        const DocValue *values = onlyMember(wrapper, path, "arrayValue", "values");
        DocList out;
        if (!values)
            return out;
        if (!values->isList())
            throw ValueError(path, QStringLiteral("arrayValue.values must be a list"));
        out.reserve(values->toList().size());
        qsizetype i = 0;
        for (const DocValue &element : values->toList()) {
            // Element paths are indexed, so an error in the third element of "tags" is reported at
            // "tags[2]".
            const QString at = path + u'[' + QString::number(i++) + u']';
            DocValue decoded = decodeValue(element, at);
            // The same rule as in encoding: a decoded list may not itself hold a list.
            if (decoded.isList())
                throw ValueError(at, QStringLiteral("a list cannot hold a list directly"));
            out.push_back(std::move(decoded));
        }
        return out;
    }
    if (kind == u"mapValue") {
        const DocMap &wrapper = requireObject(v, path, "mapValue");
        // A mapValue without fields decodes to an empty map.
        return decodeFields(onlyMember(wrapper, path, "mapValue", "fields"), path);
    }
    throw ValueError(path, QStringLiteral("\"%1\" is not a kind of value").arg(kind));
}

DocMap decodeFields(const DocValue *fields, const QString &path)
{
    DocMap out;
    // A missing or null fields member means a document or map without fields, not an error.
    if (!fields || fields->isNull())
        return out;
    if (!fields->isMap())
        throw ValueError(path, QStringLiteral("fields must be an object"));
    for (const auto &[key, value] : fields->toMap().entries())
        out.insert(key, decodeValue(value, join(path, key)));
    return out;
}

QString RestDocument::key() const
{
    // The key is the last segment of the name: ".../documents/users/u1" gives "u1".
    return name.section(u'/', -1);
}

RestDocument decodeDocument(const DocValue &json)
{
    if (!json.isMap())
        throw ValueError({}, QStringLiteral("a document must be an object"));
    const DocMap &doc = json.toMap();
    const DocValue *name = doc.find(u"name");
    // The name must be a non-empty text because the key is taken from it; a document without
    // fields decodes with an empty map.
    if (!name || !name->isText() || name->toText().isEmpty())
        throw ValueError(QStringLiteral("name"), QStringLiteral("a document needs its name"));
    return RestDocument { name->toText(), decodeFields(doc.find(u"fields")) };
}

RestDocument decodeDocument(QByteArrayView json)
{
    try {
        return decodeDocument(docjson::parse(json));
    } catch (const JsonError &e) {
        // JSON syntax errors are rethrown as ValueError, so callers only need to catch
        // DocumentError.
        throw ValueError({}, QStringLiteral("not JSON: ") + QString::fromUtf8(e.what()));
    }
}

qint64 decodeCount(QByteArrayView reply, const QString &alias)
{
    DocValue json;
    try {
        json = docjson::parse(reply);
    } catch (const JsonError &e) {
        throw ValueError({}, QStringLiteral("not JSON: ") + QString::fromUtf8(e.what()));
    }
    if (!json.isList())
        throw ValueError({}, QStringLiteral("the answer is not a list"));
    const DocMap *result = nullptr;
    for (const DocValue &element : json.toList()) {
        if (!element.isMap())
            throw ValueError({}, QStringLiteral("an element of the answer is not an object"));
        const DocValue *r = element.toMap().find(u"result");
        if (!r)
            continue; // progress or timing only
        // Only one element may carry a result; a second one is an error rather than being merged
        // or dropped.
        if (result)
            throw ValueError(QStringLiteral("result"), QStringLiteral("more than one result"));
        if (!r->isMap())
            throw ValueError(QStringLiteral("result"), QStringLiteral("must be an object"));
        result = &r->toMap();
    }
    if (!result)
        throw ValueError(QStringLiteral("result"), QStringLiteral("no result in the answer"));
    const DocValue *fields = result->find(u"aggregateFields");
    if (!fields || !fields->isMap())
        throw ValueError(QStringLiteral("result.aggregateFields"), QStringLiteral("must be an object"));
    // With alias "total", errors about the count name "result.aggregateFields.total".
    const QString path = QStringLiteral("result.aggregateFields.") + alias;
    const DocValue *count = fields->toMap().find(alias);
    if (!count)
        throw ValueError(path, QStringLiteral("is missing"));
    // The count goes through decodeValue, so it accepts the service's integerValue text. A
    // doubleValue, a text or a negative number is rejected as not a count.
    const DocValue value = decodeValue(*count, path);
    if (!value.isInt() || value.toInt() < 0)
        throw ValueError(path, QStringLiteral("is not a count"));
    return value.toInt();
}

} // namespace hw::firestorerest
