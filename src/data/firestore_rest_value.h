#pragma once

#include "models/doc_value.h"
#include "models/document_reader.h"

#include <QByteArray>
#include <QString>

namespace hw::firestorerest {

// A Firestore value or document that cannot be taken as the game's document model: the
// message names the field path ("customProfile.name", "problemZones[1]") and what is wrong.
// A DocumentError, so a query treats it as it treats any unreadable document.
class ValueError : public DocumentError {
public:
    ValueError(const QString &path, const QString &reason);
    [[nodiscard]] const QString &path() const { return path_; }

private:
    QString path_;
};

// The document model to Firestore's JSON value encoding and back. Whole numbers travel as
// "integerValue" (a decimal string), floating-point numbers as "doubleValue" (a number, or
// "NaN", "Infinity", "-Infinity"), so the two stay apart both ways.

// {"<kind>Value": ...} for one value, as a tree of plain JSON values (for docjson). Throws
// ValueError for what the service cannot hold: a list directly inside a list.
DocValue encodeValue(const DocValue &value);
// The "fields" object of a document or map value.
DocMap encodeFields(const DocMap &fields);
// A whole request body {"fields": {...}} as UTF-8 JSON.
QByteArray encodeDocument(const DocMap &fields);

// Reads outside input strictly: exactly one known kind per value, integers as decimal text
// (or a whole JSON number) within 64 bits, doubles as numbers or the three names. Throws
// ValueError naming the field path. Timestamps and references arrive as their text, a geo
// point as a map of "latitude" and "longitude"; the game's own documents hold neither.
DocValue decodeValue(const DocValue &json, const QString &path = {});
// A "fields" object (absent or null is an empty document).
DocMap decodeFields(const DocValue *fields, const QString &path = {});

// A document resource as the service returns it: its name, and its fields.
struct RestDocument {
    QString name; // "projects/p/databases/(default)/documents/users/u1"
    DocMap fields;

    // The last segment of the name: the document's key in its collection.
    [[nodiscard]] QString key() const;
};
RestDocument decodeDocument(const DocValue &json);
// Parses UTF-8 JSON first; bad JSON is a ValueError too.
RestDocument decodeDocument(QByteArrayView json);

// The count an aggregation query's reply holds under alias. The reply is a list in which
// exactly one element carries a result; that result's aggregateFields must hold alias as a
// whole number of at least zero. Anything else is a ValueError, so a reply of an unexpected
// shape is never read as a count.
qint64 decodeCount(QByteArrayView reply, const QString &alias);

} // namespace hw::firestorerest
