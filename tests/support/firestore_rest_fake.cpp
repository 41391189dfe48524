#include "firestore_rest_fake.h"

#include "data/firestore_rest_value.h"
#include "models/doc_json.h"

#include <QDateTime>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace hw::testing {
namespace fs = hw::firestorerest;

namespace {

// Name of a dynamic socket property holding received bytes that do not yet form a whole request,
// carried from one readyRead to the next.
const QByteArray socketBuffer = "fakeBuffer";

// Maps an HTTP status to the status name put in error bodies. Unlisted codes of 500 and up give
// INTERNAL and every other unlisted code gives FAILED_PRECONDITION, so 412 gives
// FAILED_PRECONDITION.
QString statusName(int status)
{
    switch (status) {
    case 400:
        return QStringLiteral("INVALID_ARGUMENT");
    case 401:
        return QStringLiteral("UNAUTHENTICATED");
    case 403:
        return QStringLiteral("PERMISSION_DENIED");
    case 404:
        return QStringLiteral("NOT_FOUND");
    case 409:
        return QStringLiteral("ALREADY_EXISTS");
    case 429:
        return QStringLiteral("RESOURCE_EXHAUSTED");
    case 503:
        return QStringLiteral("UNAVAILABLE");
    default:
        return status >= 500 ? QStringLiteral("INTERNAL") : QStringLiteral("FAILED_PRECONDITION");
    }
}

// Builds {"error": {code, message, status}}. A non-empty name overrides the name derived from the
// status, as the commit failure and the aggregation refusal use.
QByteArray errorBody(int status, const QString &message, const QString &name = {})
{
    DocMap error { { "code", status }, { "message", message },
        { "status", name.isEmpty() ? statusName(status) : name } };
    return docjson::serialize(DocValue(DocMap { { "error", std::move(error) } }));
}

QString now()
{
    // Milliseconds followed by three literal zeros, so the stamp always has six fractional digits.
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
}

// Firestore's order across kinds: null, booleans, numbers (NaN first), text, lists, maps.
int kindRank(const DocValue &v)
{
    // Only the relative order of the ranks matters to compare. Int and Double share one rank so
    // that 2 and 2.5 are compared as numbers.
    switch (v.kind()) {
    case DocValue::Kind::Null:
        return 0;
    case DocValue::Kind::Bool:
        return 1;
    case DocValue::Kind::Int:
    case DocValue::Kind::Double:
        return 2;
    case DocValue::Kind::Text:
        return 4;
    case DocValue::Kind::List:
        return 9;
    case DocValue::Kind::Map:
        return 10;
    }
    // Reached only for a kind the switch does not list.
    return 0;
}

double asNumber(const DocValue &v)
{
    return v.isInt() ? double(v.toInt()) : v.toDouble();
}

// Three-way comparison returning negative, zero or positive. Values of different kinds are ordered
// by rank alone, so false sorts before 0 and any number before any text.
int compare(const DocValue &a, const DocValue &b)
{
    const int ra = kindRank(a);
    const int rb = kindRank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (a.kind()) {
    case DocValue::Kind::Bool:
        return int(a.toBool()) - int(b.toBool());
    case DocValue::Kind::Int:
    case DocValue::Kind::Double: {
        // Two integers are compared exactly rather than through double, which would merge distinct
        // values above 2^53.
        if (a.isInt() && b.isInt())
            return a.toInt() < b.toInt() ? -1 : a.toInt() > b.toInt() ? 1 : 0;
        const double x = asNumber(a);
        const double y = asNumber(b);
        // NaN sorts before every other number and ties with another NaN. For NaN against 3 the
        // result is 0 - 1 = -1.
        if (std::isnan(x) || std::isnan(y))
            return int(!std::isnan(x)) - int(!std::isnan(y));
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case DocValue::Kind::Text:
        return a.toText().compare(b.toText()); // UTF-16 here, UTF-8 bytes there; the same for the game's keys
    default:
        return 0; // lists and maps are never ordered by in the game's queries
    }
}

// Equality for where filters, kept apart from compare. Numbers match by value across Int and
// Double, and every other kind uses DocValue's own equality.
bool equalForFilter(const DocValue &a, const DocValue &b)
{
    if (kindRank(a) == 2 && kindRank(b) == 2)
        return asNumber(a) == asNumber(b); // 1 and 1.0 are equal, NaN equals nothing
    return a == b;
}

// A field path of one segment: a plain name, or a backquoted one with \` and \\ escaped.
std::optional<QString> fieldName(const QString &path)
{
    // A plain name needs no quoting: a letter or underscore, then letters, digits or underscores,
    // so "score_2" is returned unchanged.
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (simple.match(path).hasMatch())
        return path;
    // At least one character must sit between the backquotes, so "``" is refused.
    if (path.size() < 3 || !path.startsWith(u'`') || !path.endsWith(u'`'))
        return std::nullopt;
    QString name;
    // Walks the characters between the quotes. A backslash takes the next character literally, so
    // `a\`b` yields a`b and `a\\b` yields a\b.
    for (qsizetype i = 1; i + 1 < path.size(); ++i) {
        QChar c = path[i];
        if (c == u'\\') {
            // A backslash directly before the closing quote would escape it and leave the name
            // unterminated.
            if (i + 2 >= path.size())
                return std::nullopt;
            c = path[++i];
        } else if (c == u'`') {
            return std::nullopt;
        }
        name += c;
    }
    return name;
}

// Thrown by the parsing helpers and caught in handle, which answers 400 with this message.
struct BadRequest {
    QString message;
};

// Returns the map inside v. It throws both when v is null, meaning the member was absent, and when
// v is not a map; what names the member in the message.
const DocMap &object(const DocValue *v, const QString &what)
{
    if (!v || !v->isMap())
        throw BadRequest { what + QStringLiteral(" must be an object") };
    return v->toMap();
}

// Rejects any key not in allowed, with a message worded like the service's unknown-name error. An
// empty allowed list accepts only an empty map.
void onlyMembers(const DocMap &m, std::initializer_list<const char *> allowed, const QString &what)
{
    for (const auto &[key, value] : m.entries()) {
        bool known = false;
        for (const char *a : allowed)
            known = known || key == QLatin1String(a);
        if (!known)
            throw BadRequest {
                QStringLiteral("Invalid JSON payload received. Unknown name \"%1\" at '%2'.").arg(key, what)
            };
    }
}

// Reads a {"fieldPath": ...} reference and returns the single-segment name. A dotted path such as
// "a.b" is neither plain nor backquoted and is refused.
QString fieldPathOf(const DocValue *fieldReference, const QString &what)
{
    const DocMap &ref = object(fieldReference, what);
    onlyMembers(ref, { "fieldPath" }, what);
    const DocValue *path = ref.find(u"fieldPath");
    const auto name = path && path->isText() ? fieldName(path->toText()) : std::nullopt;
    if (!name)
        throw BadRequest { what + QStringLiteral(": a field path this endpoint takes") };
    return *name;
}

// One condition of a where clause. The value is already decoded from the REST typed form.
struct Equality {
    QString field;
    DocValue value;
};

// Only the EQUAL operator is taken. The value is decoded with fs::decodeValue, and its ValueError
// is rethrown as a BadRequest naming the member.
Equality fieldFilter(const DocValue *json)
{
    const DocMap &f = object(json, QStringLiteral("fieldFilter"));
    onlyMembers(f, { "field", "op", "value" }, QStringLiteral("fieldFilter"));
    const DocValue *op = f.find(u"op");
    if (!op || !op->isText() || op->toText() != u"EQUAL")
        throw BadRequest { QStringLiteral("fieldFilter.op: only EQUAL is served here") };
    const DocValue *value = f.find(u"value");
    if (!value)
        throw BadRequest { QStringLiteral("fieldFilter.value is required") };
    try {
        return { fieldPathOf(f.find(u"field"), QStringLiteral("fieldFilter.field")), fs::decodeValue(*value) };
    } catch (const fs::ValueError &e) {
        throw BadRequest { QStringLiteral("fieldFilter.value: ") + QString::fromUtf8(e.what()) };
    }
}

// Returns conditions that must all hold: none when where is absent, one for a fieldFilter, or one
// per member of an AND compositeFilter.
std::vector<Equality> whereClause(const DocValue *json)
{
    if (!json)
        return {};
    const DocMap &w = object(json, QStringLiteral("where"));
    // Exactly one member, so a where holding both fieldFilter and compositeFilter is refused. A
    // single member that is neither makes the compositeFilter lookup below find nothing, and
    // object throws.
    if (w.size() != 1)
        throw BadRequest { QStringLiteral("where must hold one filter") };
    if (const DocValue *single = w.find(u"fieldFilter"))
        return { fieldFilter(single) };
    const DocMap &c = object(w.find(u"compositeFilter"), QStringLiteral("where.compositeFilter"));
    onlyMembers(c, { "op", "filters" }, QStringLiteral("compositeFilter"));
    const DocValue *op = c.find(u"op");
    const DocValue *filters = c.find(u"filters");
    if (!op || !op->isText() || op->toText() != u"AND" || !filters || !filters->isList() || filters->toList().empty())
        throw BadRequest { QStringLiteral("compositeFilter: AND of at least one filter") };
    std::vector<Equality> out;
    for (const DocValue &f : filters->toList()) {
        const DocMap &one = object(&f, QStringLiteral("compositeFilter.filters[]"));
        onlyMembers(one, { "fieldFilter" }, QStringLiteral("compositeFilter.filters[]"));
        out.push_back(fieldFilter(one.find(u"fieldFilter")));
    }
    return out;
}

// The reserved field path for ordering by document name. Order, Cursor and select test for it by
// value.
const QString nameField = QStringLiteral("__name__");

struct Order {
    QString field; // nameField orders by the document's name
    bool descending = false;
};

// Returns the orders in the sequence given, each ascending unless its direction is DESCENDING. A
// direction of any other text is refused.
std::vector<Order> orderClause(const DocValue *json)
{
    if (!json)
        return {};
    if (!json->isList())
        throw BadRequest { QStringLiteral("orderBy must be a list") };
    std::vector<Order> out;
    for (const DocValue &o : json->toList()) {
        const DocMap &m = object(&o, QStringLiteral("orderBy[]"));
        onlyMembers(m, { "field", "direction" }, QStringLiteral("orderBy[]"));
        const DocValue *direction = m.find(u"direction");
        if (direction
            && (!direction->isText() || (direction->toText() != u"ASCENDING" && direction->toText() != u"DESCENDING")))
            throw BadRequest { QStringLiteral("orderBy[].direction: ASCENDING or DESCENDING") };
        out.push_back({ fieldPathOf(m.find(u"field"), QStringLiteral("orderBy[].field")),
            direction && direction->toText() == u"DESCENDING" });
    }
    return out;
}

// At most this many results; none when absent. The service takes a whole number of at
// least zero that fits in 32 bits.
std::optional<qsizetype> limitClause(const DocValue *json)
{
    if (!json)
        return std::nullopt;
    // A double such as 2.0 fails isInt and is refused, as are negative values. A limit of 0 is
    // accepted and later leaves no results.
    if (!json->isInt() || json->toInt() < 0 || json->toInt() > std::numeric_limits<std::int32_t>::max())
        throw BadRequest { QStringLiteral("structuredQuery.limit: a whole number from 0 to 2147483647") };
    return qsizetype(json->toInt());
}

// A position in a query's order: values for the first orders, the document's key for an
// order by name.
struct Cursor {
    // One entry per leading order. An order by name gets an empty placeholder here, so that
    // indices keep matching the orders.
    std::vector<DocValue> values;
    std::vector<QString> keys; // by position; used where the order is by name
    // True places the cursor just before its position, so startAt keeps documents on it and endAt
    // drops them. False does the reverse.
    bool before = false;
};

// Parses startAt or endAt against the orders already parsed. collectionPrefix is the collection's
// full name ending in a slash and is used to turn a referenceValue into a key.
std::optional<Cursor> cursorClause(
    const DocValue *json, const QString &what, const std::vector<Order> &orders, const QString &collectionPrefix)
{
    if (!json)
        return std::nullopt;
    const DocMap &c = object(json, what);
    onlyMembers(c, { "values", "before" }, what);
    const DocValue *values = c.find(u"values");
    const DocValue *before = c.find(u"before");
    if (before && !before->isBool())
        throw BadRequest { what + QStringLiteral(".before must be a boolean") };
    if (!values || !values->isList() || values->toList().empty())
        throw BadRequest { what + QStringLiteral(".values: at least one value") };
    // A cursor may cover only the leading orders, but never more values than there are orders.
    if (values->toList().size() > orders.size())
        throw BadRequest { what + QStringLiteral(": more values than orders") };
    Cursor out;
    out.before = before && before->toBool();
    for (std::size_t i = 0; i < values->toList().size(); ++i) {
        const DocValue &v = values->toList()[i];
        // For an order by name the value must be exactly {"referenceValue": prefix + key} with a
        // non-empty key and no further slash, so a reference ending in "/players/p1" gives the key
        // "p1".
        if (orders[i].field == nameField) {
            const DocMap &ref = object(&v, what + QStringLiteral(".values[]"));
            const DocValue *name = ref.find(u"referenceValue");
            if (ref.size() != 1 || !name || !name->isText() || !name->toText().startsWith(collectionPrefix)
                || name->toText().mid(collectionPrefix.size()).isEmpty()
                || name->toText().mid(collectionPrefix.size()).contains(u'/'))
                throw BadRequest { what
                    + QStringLiteral(": an order by name takes a reference to a document of "
                                     "the collection") };
            out.values.emplace_back();
            out.keys.push_back(name->toText().mid(collectionPrefix.size()));
            continue;
        }
        try {
            out.values.push_back(fs::decodeValue(v));
        } catch (const fs::ValueError &e) {
            throw BadRequest { what + QStringLiteral(".values: ") + QString::fromUtf8(e.what()) };
        }
        // Keeps keys as long as values, so both index by order position.
        out.keys.emplace_back();
    }
    return out;
}

} // namespace

// One parsed request. When the path does not start with the project's documents root, path is "!"
// followed by the whole path, which matches no route and gets 404.
struct FirestoreRestFake::Request {
    QByteArray method;
    QString path; // below ".../documents", decoded
    QUrlQuery query;
    QByteArray authorization;
    QByteArray body;
};

// Port 0 lets the system pick a free port, which hostAndPort reports. A failure to listen ends the
// process through qFatal.
FirestoreRestFake::FirestoreRestFake(QString projectId, quint16 port)
    : projectId_(std::move(projectId))
    , server_(new QTcpServer(this))
{
    if (!server_->listen(QHostAddress::LocalHost, port))
        qFatal(
            "The Firestore fake cannot listen on 127.0.0.1:%u: %s", unsigned(port), qPrintable(server_->errorString()));
    connect(server_, &QTcpServer::newConnection, this, &FirestoreRestFake::onConnection);
}

FirestoreRestFake::~FirestoreRestFake() = default;

QString FirestoreRestFake::hostAndPort() const
{
    // Reads the port actually bound, which differs from the one asked for when 0 was given.
    return QStringLiteral("127.0.0.1:") + QString::number(server_->serverPort());
}

// Seeds or replaces a document without HTTP or validation, creating the collection and the entry
// as needed. createTime is set on the first write only, updateTime on every write, and the fields
// are replaced whole.
void FirestoreRestFake::put(const QString &collection, const QString &key, const DocMap &fields)
{
    Stored &doc = collections_[collection][key];
    if (doc.createTime.isEmpty())
        doc.createTime = now();
    doc.updateTime = now();
    doc.fields = fields;
}

// Returns a document's fields, or nullopt when either the collection or the key is unknown.
std::optional<DocMap> FirestoreRestFake::document(const QString &collection, const QString &key) const
{
    const auto c = collections_.find(collection);
    if (c == collections_.end())
        return std::nullopt;
    const auto d = c->second.find(key);
    if (d == c->second.end())
        return std::nullopt;
    return d->second.fields;
}

QStringList FirestoreRestFake::keys(const QString &collection) const
{
    QStringList out;
    const auto c = collections_.find(collection);
    // An unknown collection gives an empty list.
    if (c != collections_.end())
        for (const auto &[key, doc] : c->second)
            out << key;
    return out;
}

void FirestoreRestFake::remove(const QString &collection, const QString &key)
{
    // operator[] creates an empty collection when the name is unknown. An absent key is not an
    // error.
    collections_[collection].erase(key);
}

// The next count requests are answered with status and an error body instead of being handled, and
// a later call replaces both values. Only a positive count has any effect, since onReadable checks
// for failures_ above zero.
void FirestoreRestFake::failNext(int count, int status)
{
    failures_ = count;
    failureStatus_ = status;
}

// Each dropped request closes its connection without an answer. A negative count is never
// decremented, so every request is dropped until this is called again.
void FirestoreRestFake::dropNext(int count)
{
    drops_ = count;
}

// Forgets the recorded request lines and tokens only. Documents and scheduled drops or failures
// stay.
void FirestoreRestFake::clearRequests()
{
    requests_.clear();
    tokens_.clear();
}

void FirestoreRestFake::onConnection()
{
    // Drains every pending connection. Each socket is released with deleteLater once it
    // disconnects.
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// One HTTP/1.1 request at a time per connection, with a Content-Length body (what Qt's
// network access sends); the connection is kept for the next request.
void FirestoreRestFake::onReadable(QTcpSocket *socket)
{
    // Bytes left from the previous call come first, so a request split across reads is
    // reassembled.
    QByteArray buffer = socket->property(socketBuffer).toByteArray() + socket->readAll();
    // Each pass consumes one complete request from the front of the buffer. The loop stops when
    // the headers or the body are incomplete, so pipelined requests are answered in order.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed then removes.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            // A line without a colon matches neither header and is ignored. A Content-Length that
            // is not a number reads as 0, so the request is taken as having no body.
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "authorization")
                request.authorization = value;
        }
        // Waits for the whole body. With the blank line at offset 100 and a length of 20, the
        // buffer needs 124 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        request.method = requestLine.value(0);
        const QUrl url(QString::fromLatin1(requestLine.value(1)));
        request.query = QUrlQuery(url);
        const QString prefix = QStringLiteral("/v1/projects/%1/databases/(default)/documents").arg(projectId_);
        const QString path = url.path(QUrl::FullyDecoded);
        request.path = path.startsWith(prefix) ? path.mid(prefix.size()) : QStringLiteral("!") + path;
        // Recorded as "METHOD path?query" before drops and failures are applied, so a test also
        // sees requests that were dropped or failed.
        requests_ << QString::fromLatin1(request.method) + u' ' + request.path
                + (request.query.isEmpty() ? QString() : u'?' + request.query.toString(QUrl::FullyDecoded));
        // Removes the seven characters of "Bearer ". A header without that prefix still loses its
        // first seven characters here.
        tokens_ << QString::fromLatin1(request.authorization.mid(7));

        // Drops take precedence over failures. The abort discards the rest of the buffer, with any
        // further pipelined requests, and the early return does not save it.
        if (drops_ != 0) {
            if (drops_ > 0)
                --drops_;
            socket->abort();
            return;
        }
        Response response;
        if (failures_ > 0) {
            --failures_;
            response = { failureStatus_, errorBody(failureStatus_, QStringLiteral("Failing on request of the test.")) };
        } else {
            response = handle(request);
        }
        // The reason phrase is a fixed "X". Each answer carries an explicit Content-Length, so the
        // client can read it without the connection closing.
        socket->write("HTTP/1.1 " + QByteArray::number(response.status)
            + " X\r\nContent-Type: application/json; "
              "charset=UTF-8\r\nContent-Length: "
            + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
    }
    socket->setProperty(socketBuffer, buffer);
}

FirestoreRestFake::Response FirestoreRestFake::handle(const Request &request)
{
    // Without a caller, the security rules refuse everything the game asks.
    if (!request.authorization.startsWith("Bearer ") || request.authorization.size() <= 7)
        return { 403, errorBody(403, QStringLiteral("Missing or insufficient permissions.")) };
    try {
        // The three calls on the documents root are matched first. Everything else must be
        // /collection/key with a collection name of letters only.
        if (request.method == "POST" && request.path == u":runQuery")
            return runQuery(request);
        if (request.method == "POST" && request.path == u":runAggregationQuery")
            return runAggregationQuery(request);
        if (request.method == "POST" && request.path == u":commit")
            return commit(request);
        // A deeper path such as /players/p1/items/x does not match and gets 404.
        static const QRegularExpression documentPath(QStringLiteral("^/([A-Za-z]+)/([^/]+)$"));
        const auto m = documentPath.match(request.path);
        if (!m.hasMatch())
            return { 404, errorBody(404, QStringLiteral("No such resource: ") + request.path) };
        if (request.method == "GET") {
            // Any query parameter on a read, such as a field mask, is refused with 400.
            if (!request.query.isEmpty())
                throw BadRequest { QStringLiteral("A read takes no parameters here") };
            return getDocument(m.captured(1), m.captured(2));
        }
        if (request.method == "PATCH")
            return patchDocument(request, m.captured(1), m.captured(2));
        if (request.method == "DELETE")
            return deleteDocument(request, m.captured(1), m.captured(2));
        return { 404, errorBody(404, QStringLiteral("No such method")) };
    } catch (const BadRequest &e) {
        return { 400, errorBody(400, e.message) };
    }
}

// With an empty key the name ends in a slash, which select uses as the collection prefix.
QString FirestoreRestFake::documentName(const QString &collection, const QString &key) const
{
    return QStringLiteral("projects/%1/databases/(default)/documents/%2/%3").arg(projectId_, collection, key);
}

QByteArray FirestoreRestFake::documentJson(const QString &collection, const QString &key, const Stored &doc) const
{
    // Fields are encoded into the REST typed form by fs::encodeFields.
    return docjson::serialize(
        DocValue(DocMap { { "name", documentName(collection, key) }, { "fields", fs::encodeFields(doc.fields) },
            { "createTime", doc.createTime }, { "updateTime", doc.updateTime } }));
}

FirestoreRestFake::Response FirestoreRestFake::getDocument(const QString &collection, const QString &key)
{
    const auto c = collections_.find(collection);
    if (c == collections_.end() || !c->second.contains(key))
        return { 404, errorBody(404, QStringLiteral("Document \"%1\" not found.").arg(documentName(collection, key))) };
    return { 200, documentJson(collection, key, c->second.at(key)) };
}

FirestoreRestFake::Response FirestoreRestFake::patchDocument(
    const Request &request, const QString &collection, const QString &key)
{
    std::optional<bool> mustExist;
    std::optional<QStringList> mask;
    // currentDocument.exists with true or false sets a precondition, and each
    // updateMask.fieldPaths adds one field to the mask. Any other parameter, including exists with
    // another value, is refused.
    for (const auto &[name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (name == u"currentDocument.exists" && (value == u"true" || value == u"false")) {
            mustExist = value == u"true";
        } else if (name == u"updateMask.fieldPaths") {
            const auto field = fieldName(value);
            if (!field)
                throw BadRequest { QStringLiteral("updateMask: a field path this endpoint takes: ") + value };
            mask = mask.value_or(QStringList()) << *field;
        } else {
            throw BadRequest { QStringLiteral("Unknown parameter ") + name };
        }
    }
    DocMap fields;
    try {
        const DocValue body = docjson::parse(request.body);
        const DocMap &doc = object(&body, QStringLiteral("the document"));
        onlyMembers(doc, { "name", "fields" }, QStringLiteral("document"));
        // A name is optional, but when present it must equal this address's full document name.
        if (const DocValue *name = doc.find(u"name"); name && name->toText() != documentName(collection, key))
            throw BadRequest { QStringLiteral("The document name does not match the address") };
        fields = fs::decodeFields(doc.find(u"fields"));
    } catch (const JsonError &e) {
        throw BadRequest { QStringLiteral("Invalid JSON payload received. ") + QString::fromUtf8(e.what()) };
    } catch (const fs::ValueError &e) {
        throw BadRequest { QStringLiteral("Invalid value at 'document.fields': ") + QString::fromUtf8(e.what()) };
    }
    // The body is checked before the preconditions, so a malformed body gets 400 even where the
    // precondition would fail.
    auto &docs = collections_[collection];
    const auto existing = docs.find(key);
    if (mustExist == true && existing == docs.end())
        return { 404, errorBody(404, QStringLiteral("No document to update: ") + documentName(collection, key)) };
    if (mustExist == false && existing != docs.end())
        return { 409, errorBody(409, QStringLiteral("Document already exists: ") + documentName(collection, key)) };

    DocMap result;
    // With a mask, only masked fields change. Stored {a:1, b:2} with mask [b, c] and body {c:3}
    // becomes {a:1, c:3}, and a body field outside the mask is refused.
    if (mask) {
        for (const auto &[name, value] : fields.entries())
            if (!mask->contains(name))
                throw BadRequest { QStringLiteral("Field %1 is not in the update mask").arg(name) };
        if (existing != docs.end())
            result = existing->second.fields;
        for (const QString &name : *mask) {
            if (const DocValue *v = fields.find(name))
                result.insert(name, *v);
            else
                result.remove(name); // masked and absent: deleted
        }
    } else {
        // Without a mask the body replaces the whole document.
        result = std::move(fields);
    }
    // put keeps an existing document's createTime and renews its updateTime.
    put(collection, key, result);
    return { 200, documentJson(collection, key, docs.at(key)) };
}

FirestoreRestFake::Response FirestoreRestFake::deleteDocument(
    const Request &request, const QString &collection, const QString &key)
{
    // Only currentDocument.exists=true is accepted. Without it, deleting an absent document still
    // answers 200.
    for (const auto &[name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (name != u"currentDocument.exists" || value != u"true")
            throw BadRequest { QStringLiteral("Unknown parameter ") + name };
        if (!document(collection, key))
            return { 404, errorBody(404, QStringLiteral("No document to delete: ") + documentName(collection, key)) };
    }
    // Like remove, this creates an empty collection entry when the name is unknown.
    collections_[collection].erase(key);
    return { 200, QByteArray("{}") };
}

namespace {

// Parses a JSON request body, turning a JsonError into a BadRequest with the service's wording.
DocValue requestBody(const QByteArray &body)
{
    try {
        return docjson::parse(body);
    } catch (const JsonError &e) {
        throw BadRequest { QStringLiteral("Invalid JSON payload received. ") + QString::fromUtf8(e.what()) };
    }
}

} // namespace

// Shared by runQuery and runAggregationQuery. It validates the structured query, keeps the
// documents passing every filter, sorts them, trims them by the cursors and then by the limit, and
// returns the collection id through collectionId. Each Hit points into collections_ and is valid
// only until the store next changes.
std::vector<FirestoreRestFake::Hit> FirestoreRestFake::select(const DocMap &query, QString &collectionId)
{
    onlyMembers(query, { "from", "where", "orderBy", "limit", "startAt", "endAt" }, QStringLiteral("structuredQuery"));
    const DocValue *from = query.find(u"from");
    if (!from || !from->isList() || from->toList().size() != 1)
        throw BadRequest { QStringLiteral("structuredQuery.from: one collection") };
    const DocMap &selector = object(&from->toList().front(), QStringLiteral("from[0]"));
    onlyMembers(selector, { "collectionId" }, QStringLiteral("from[0]"));
    const DocValue *collection = selector.find(u"collectionId");
    if (!collection || !collection->isText())
        throw BadRequest { QStringLiteral("from[0].collectionId must be a text") };
    collectionId = collection->toText();
    const std::vector<Equality> filters = whereClause(query.find(u"where"));
    const std::vector<Order> orders = orderClause(query.find(u"orderBy"));
    const std::optional<qsizetype> limit = limitClause(query.find(u"limit"));
    // The collection's full name with a trailing slash, which cursor references must start with.
    const QString prefix = documentName(collectionId, {});
    const auto startAt = cursorClause(query.find(u"startAt"), QStringLiteral("startAt"), orders, prefix);
    const auto endAt = cursorClause(query.find(u"endAt"), QStringLiteral("endAt"), orders, prefix);

    std::vector<Hit> hits;
    // operator[] creates an unknown collection, so querying it gives no results.
    for (const auto &[key, doc] : collections_[collectionId]) {
        bool keep = true;
        for (const Equality &f : filters) {
            const DocValue *v = doc.fields.find(f.field);
            // A document lacking the field fails an equality filter, even one against null.
            keep = keep && v && equalForFilter(*v, f.value);
        }
        for (const Order &o : orders)
            keep = keep && (o.field == nameField || doc.fields.contains(o.field)); // no ordered field, no result
        if (keep)
            hits.push_back({ key, &doc });
    }
    // After the asked orders, the document name, in the direction of the last one.
    const bool nameDescending = !orders.empty() && orders.back().descending;
    // Three-way result for one order between a document and another key or value, negated for a
    // descending order. Keys compare as QString.
    auto orderOf = [&](const Order &o, const QString &key, const DocMap &fields, const QString &otherKey,
                       const DocValue &other) {
        // Dereferencing the find result relies on the earlier exclusion of documents that lack an
        // ordered field.
        const int c = o.field == nameField ? key.compare(otherKey) : compare(*fields.find(o.field), other);
        return o.descending ? -c : c;
    };
    // Documents tied on every asked order fall back to their keys, so the result order is fully
    // determined.
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
        for (const Order &o : orders) {
            // For an order by name, other stays null and an empty DocValue is passed, which
            // orderOf ignores.
            const DocValue *other = o.field == nameField ? nullptr : b.doc->fields.find(o.field);
            const int c = orderOf(o, a.key, a.doc->fields, b.key, other ? *other : DocValue());
            if (c != 0)
                return c < 0;
        }
        return nameDescending ? a.key > b.key : a.key < b.key;
    });
    // Where a document stands against a cursor: below zero before it, zero on it.
    auto against = [&](const Hit &h, const Cursor &c) {
        for (std::size_t i = 0; i < c.values.size(); ++i)
            if (const int r = orderOf(orders[i], h.key, h.doc->fields, c.keys[i], c.values[i]); r != 0)
                return r;
        return 0;
    };
    // Sorting by score ascending, startAt [5] with before true keeps scores of 5 and above, and
    // endAt [5] with before false keeps scores up to and including 5.
    std::erase_if(hits, [&](const Hit &h) {
        if (startAt && (startAt->before ? against(h, *startAt) < 0 : against(h, *startAt) <= 0))
            return true;
        return endAt && (endAt->before ? against(h, *endAt) >= 0 : against(h, *endAt) > 0);
    });
    // The limit applies after the cursors, and a limit of 0 empties the result.
    if (limit && qsizetype(hits.size()) > *limit)
        hits.resize(std::size_t(*limit));
    return hits;
}

FirestoreRestFake::Response FirestoreRestFake::runQuery(const Request &request)
{
    // The body must be exactly {structuredQuery}. The answer is a JSON array with one element per
    // document, all sharing one readTime.
    const DocValue body = requestBody(request.body);
    const DocMap &top = object(&body, QStringLiteral("the request"));
    onlyMembers(top, { "structuredQuery" }, QStringLiteral("request"));
    QString collection;
    const std::vector<Hit> hits
        = select(object(top.find(u"structuredQuery"), QStringLiteral("structuredQuery")), collection);

    const QString readTime = now();
    QByteArray out = "[";
    for (const Hit &h : hits) {
        // More than the opening bracket means an element is already written, so a comma goes
        // first.
        if (out.size() > 1)
            out += ',';
        out += "{\"document\":" + documentJson(collection, h.key, *h.doc) + ",\"readTime\":\"" + readTime.toLatin1()
            + "\"}";
    }
    // An empty result still answers one element holding only readTime.
    if (hits.empty())
        out += "{\"readTime\":\"" + readTime.toLatin1() + "\"}";
    return { 200, out + ']' };
}

// Counts only, under the aliases asked for; the answer is one result, as the service sends
// for a query that is not explained.
FirestoreRestFake::Response FirestoreRestFake::runAggregationQuery(const Request &request)
{
    const DocValue body = requestBody(request.body);
    const DocMap &top = object(&body, QStringLiteral("the request"));
    onlyMembers(top, { "structuredAggregationQuery" }, QStringLiteral("request"));
    const DocMap &aggregation
        = object(top.find(u"structuredAggregationQuery"), QStringLiteral("structuredAggregationQuery"));
    onlyMembers(aggregation, { "structuredQuery", "aggregations" }, QStringLiteral("structuredAggregationQuery"));
    const DocValue *list = aggregation.find(u"aggregations");
    // One to five aggregations, each {"alias", "count"}, with distinct aliases of the simple-name
    // form.
    if (!list || !list->isList() || list->toList().empty() || list->toList().size() > 5)
        throw BadRequest { QStringLiteral("aggregations: one to five") };
    static const QRegularExpression aliasForm(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList aliases;
    for (const DocValue &a : list->toList()) {
        const DocMap &one = object(&a, QStringLiteral("aggregations[]"));
        onlyMembers(one, { "alias", "count" }, QStringLiteral("aggregations[]"));
        const DocValue *alias = one.find(u"alias");
        if (!alias || !alias->isText() || !aliasForm.match(alias->toText()).hasMatch()
            || aliases.contains(alias->toText()))
            throw BadRequest { QStringLiteral("aggregations[].alias: a distinct simple name") };
        const DocMap &count = object(one.find(u"count"), QStringLiteral("aggregations[].count (only count is served)"));
        // count must be an empty object, so an upTo bound is refused.
        onlyMembers(count, {}, QStringLiteral("aggregations[].count"));
        aliases << alias->toText();
    }
    QString collection;
    // The query is validated and run before the refusal check, so a malformed query still gets
    // INVALID_ARGUMENT.
    const std::vector<Hit> hits = select(
        object(aggregation.find(u"structuredQuery"), QStringLiteral("structuredAggregationQuery.structuredQuery")),
        collection);
    // When refuseAggregations_ is set, a valid request gets 400 named FAILED_PRECONDITION.
    if (refuseAggregations_)
        return { 400,
            errorBody(400, QStringLiteral("The query requires an index."), QStringLiteral("FAILED_PRECONDITION")) };

    DocMap fields;
    for (const QString &alias : aliases)
        fields.insert(alias, DocMap { { "integerValue", QString::number(hits.size()) } });
    const DocMap result { { "result", DocMap { { "aggregateFields", std::move(fields) } } }, { "readTime", now() } };
    return { 200, docjson::serialize(DocValue(DocList { result })) };
}

// nth 1 fails the next commit, and nth 3 lets two pass and fails the third. An nth of 0 or less
// leaves a negative counter, which never fires.
void FirestoreRestFake::failCommit(int nth, int status, const QString &statusName)
{
    commitsBeforeFailure_ = nth - 1;
    commitFailureStatus_ = status;
    commitFailureName_ = statusName;
}

// Writes of whole documents and deletions, each with an optional existence precondition,
// applied in order and all or none, as the service commits them.
FirestoreRestFake::Response FirestoreRestFake::commit(const Request &request)
{
    constexpr qsizetype maxWrites = 500;
    // Any query parameter on a commit is refused.
    if (!request.query.isEmpty())
        throw BadRequest { QStringLiteral("A commit takes no parameters here") };
    DocValue body;
    try {
        body = docjson::parse(request.body);
    } catch (const JsonError &e) {
        throw BadRequest { QStringLiteral("Invalid JSON payload received. ") + QString::fromUtf8(e.what()) };
    }
    const DocMap &top = object(&body, QStringLiteral("the request"));
    onlyMembers(top, { "writes" }, QStringLiteral("request"));
    const DocValue *writes = top.find(u"writes");
    if (!writes || !writes->isList())
        throw BadRequest { QStringLiteral("writes must be a list") };
    // More than 500 writes in one commit are refused before any is parsed.
    if (qsizetype(writes->toList().size()) > maxWrites)
        throw BadRequest { QStringLiteral("A commit takes at most %1 writes.").arg(maxWrites) };

    struct Write {
        QString collection;
        QString key;
        std::optional<DocMap> fields; // none: a deletion
        std::optional<bool> mustExist;
    };
    // documentName of two empty strings ends in two slashes, and chopping one leaves the documents
    // root ending in a single slash.
    const QString prefix = documentName(QString(), QString()).chopped(1);
    // Splits a full document name into collection and key: a collection of letters only, then a
    // key without a slash.
    auto address = [&](const DocValue *name, const QString &what) {
        static const QRegularExpression tail(QStringLiteral("^([A-Za-z]+)/([^/]+)$"));
        const auto m = name && name->isText() && name->toText().startsWith(prefix)
            ? tail.match(name->toText().mid(prefix.size()))
            : QRegularExpressionMatch();
        if (!m.hasMatch())
            throw BadRequest { what + QStringLiteral(": a document name of this project") };
        return std::pair { m.captured(1), m.captured(2) };
    };
    std::vector<Write> parsed;
    for (const DocValue &w : writes->toList()) {
        const DocMap &write = object(&w, QStringLiteral("writes[]"));
        onlyMembers(write, { "update", "delete", "currentDocument" }, QStringLiteral("writes[]"));
        Write one;
        // The precondition is optional, and when present it needs a boolean exists.
        if (const DocValue *c = write.find(u"currentDocument")) {
            const DocMap &precondition = object(c, QStringLiteral("writes[].currentDocument"));
            onlyMembers(precondition, { "exists" }, QStringLiteral("writes[].currentDocument"));
            const DocValue *exists = precondition.find(u"exists");
            if (!exists || !exists->isBool())
                throw BadRequest { QStringLiteral("currentDocument.exists must be true or false") };
            one.mustExist = exists->toBool();
        }
        const DocValue *update = write.find(u"update");
        const DocValue *remove = write.find(u"delete");
        // Exactly one of update and delete, so a write with both or with neither is refused.
        if ((update == nullptr) == (remove == nullptr))
            throw BadRequest { QStringLiteral("A write is one update or one delete") };
        if (update) {
            const DocMap &doc = object(update, QStringLiteral("writes[].update"));
            onlyMembers(doc, { "name", "fields" }, QStringLiteral("writes[].update"));
            // Update masks and transforms are not accepted here, since onlyMembers refuses them;
            // an update replaces the whole document.
            std::tie(one.collection, one.key) = address(doc.find(u"name"), QStringLiteral("writes[].update.name"));
            try {
                one.fields = fs::decodeFields(doc.find(u"fields"));
            } catch (const fs::ValueError &e) {
                throw BadRequest { QStringLiteral("Invalid value at 'writes[].update.fields': ")
                    + QString::fromUtf8(e.what()) };
            }
        } else {
            std::tie(one.collection, one.key) = address(remove, QStringLiteral("writes[].delete"));
        }
        parsed.push_back(std::move(one));
    }

    // The injected failure fires only after the whole request has parsed. A malformed commit
    // therefore answers 400 without using up the scheduled failure, and the injected failure
    // writes nothing.
    if (commitsBeforeFailure_ == 0) {
        commitsBeforeFailure_ = -1;
        return { commitFailureStatus_,
            errorBody(commitFailureStatus_, QStringLiteral("Failing on request of the test."), commitFailureName_) };
    }
    if (commitsBeforeFailure_ > 0)
        --commitsBeforeFailure_;

    // Worked out on a copy, so a precondition that fails half-way leaves nothing written.
    auto after = collections_;
    // One time for every write of this commit and for the answer's commitTime.
    const QString time = now();
    // Each write sees the earlier writes of the same commit, so creating a document and then
    // updating it with exists true succeeds.
    for (const Write &w : parsed) {
        auto &docs = after[w.collection];
        const bool exists = docs.contains(w.key);
        if (w.mustExist == true && !exists)
            return { 404,
                errorBody(404, QStringLiteral("No document to update: ") + documentName(w.collection, w.key)) };
        if (w.mustExist == false && exists)
            return { 409,
                errorBody(409, QStringLiteral("Document already exists: ") + documentName(w.collection, w.key)) };
        // Deleting an absent document without a precondition is not an error.
        if (!w.fields) {
            docs.erase(w.key);
            continue;
        }
        Stored &doc = docs[w.key];
        if (doc.createTime.isEmpty())
            doc.createTime = time;
        doc.updateTime = time;
        doc.fields = *w.fields;
    }
    // Swapped in only after every precondition held.
    collections_ = std::move(after);

    DocList results;
    // One result per write, in request order: updateTime for an update and an empty object for a
    // deletion.
    for (const Write &w : parsed)
        results.push_back(w.fields ? DocValue(DocMap { { "updateTime", time } }) : DocValue(DocMap {}));
    return { 200,
        docjson::serialize(DocValue(DocMap { { "writeResults", std::move(results) }, { "commitTime", time } })) };
}

} // namespace hw::testing
