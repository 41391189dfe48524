/*
 * Builds the JSON requests of the document service's REST interface, sends them and reads back
 * what they return. FirestoreEndpoint picks the production host or an emulator host and forms the
 * base URL and document names. send appends the caller's already encoded path to that base,
 * attaches a bearer token when one is handed out, and waits for the reply. RestReply then turns a
 * failed reply into an error text. The free functions assemble structured-query trees from
 * equality filters and orderings, and queryAnswerDocuments pulls the documents back out of a
 * runQuery answer.
 */
#include "firestore_rest_client.h"

#include "firestore_rest_value.h"
#include "models/doc_json.h"

#include <qcoro/qcoronetworkreply.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace hw {
namespace {

// A request that hears nothing for this long counts as lost: the write is tried again.
constexpr int transferTimeoutMs = 30000;

} // namespace

FirestoreEndpoint FirestoreEndpoint::forProject(const QString &projectId)
{
    // An unset variable yields an empty host, which documentsUrl takes to mean the production
    // service.
    return { projectId, QProcessEnvironment::systemEnvironment().value(QStringLiteral("FIRESTORE_EMULATOR_HOST")) };
}

QUrl FirestoreEndpoint::documentsUrl() const
{
    QUrl url;
    if (emulatorHost.isEmpty()) {
        url.setScheme(QStringLiteral("https"));
        url.setHost(QStringLiteral("firestore.googleapis.com"));
    } else {
        // The emulator's "host:port" is parsed as a whole URL over plain http, so its port is
        // kept.
        url = QUrl(QStringLiteral("http://") + emulatorHost);
    }
    // The project id is percent-encoded so that a slash or space in it cannot split or break the
    // path.
    url.setPath(QStringLiteral("/v1/projects/%1/databases/(default)/documents")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(projectId))));
    return url;
}

QString FirestoreEndpoint::documentName(const QString &collection, const QString &key) const
{
    // The segments are left unencoded here because this is the name documents carry in their
    // bodies, not a URL.
    return QStringLiteral("projects/%1/databases/(default)/documents/%2/%3").arg(projectId, collection, key);
}

QString RestReply::statusName() const
{
    try {
        // A body that is not JSON, or has no error.status text, falls through to an empty name.
        const DocValue v = docjson::parse(body);
        const DocValue *error = v.isMap() ? v.toMap().find(u"error") : nullptr;
        const DocValue *name = error && error->isMap() ? error->toMap().find(u"status") : nullptr;
        return name && name->isText() ? name->toText() : QString();
    } catch (const JsonError &) {
        return {};
    }
}

QString RestReply::describe() const
{
    // Status 0 means no HTTP answer came, so there is no body worth reading and the network's own
    // text is used.
    if (status == 0)
        return networkError.isEmpty() ? QStringLiteral("no answer from the service") : networkError;
    QString message;
    try {
        const DocValue v = docjson::parse(body);
        const DocValue *error = v.isMap() ? v.toMap().find(u"error") : nullptr;
        const DocValue *text = error && error->isMap() ? error->toMap().find(u"message") : nullptr;
        if (text && text->isText())
            message = text->toText().left(500);
    } catch (const JsonError &) {
    }
    // Example: status 404 with body {"error":{"status":"NOT_FOUND","message":"No document"}} gives
    // "404 NOT_FOUND: No document"; a body that is not JSON gives just "404".
    QString out = QString::number(status);
    if (const QString name = statusName(); !name.isEmpty())
        out += u' ' + name;
    if (!message.isEmpty())
        out += QStringLiteral(": ") + message;
    return out;
}

FirestoreRestClient::FirestoreRestClient(
    FirestoreEndpoint endpoint, QNetworkAccessManager &network, BearerSource bearer)
    : endpoint_(std::move(endpoint))
    , network_(network)
    , bearer_(std::move(bearer))
{
}

QString FirestoreRestClient::documentPath(const QString &collection, const QString &key)
{
    // Each segment is encoded on its own, so a slash inside a key stays part of it: collection
    // "users" and key "a/b" give "/users/a%2Fb".
    return u'/' + QString::fromLatin1(QUrl::toPercentEncoding(collection)) + u'/'
        + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

QCoro::Task<RestReply> FirestoreRestClient::send(QByteArray verb, QString pathAndQuery, QByteArray body)
{
    // The token is asked for again before every request, so each request carries the token current
    // at that moment.
    QString token;
    if (bearer_)
        token = co_await bearer_();
    const QUrl base = endpoint_.documentsUrl();
    // The base is already fully encoded and pathAndQuery is expected encoded too; StrictMode makes
    // a malformed combination an invalid URL instead of letting tolerant parsing repair it.
    QUrl url(base.toString(QUrl::FullyEncoded) + pathAndQuery, QUrl::StrictMode);
    QNetworkRequest request(url);
    // A transfer that stays silent this long is ended instead of waiting for ever.
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // The reply belongs to the network access, which may be destroyed first at exit.
    const QPointer<QNetworkReply> reply = network_.sendCustomRequest(request, verb, body);
    co_await qCoro(reply.data()).waitForFinished();
    RestReply out;
    // The QPointer turns null when the reply was deleted while being awaited, for instance by the
    // network access going away at exit; status then stays 0.
    if (!reply) {
        out.networkError = QStringLiteral("the request was abandoned");
        co_return out;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    // With no HTTP status, Qt's error text is kept so describe has something to report.
    if (out.status == 0)
        out.networkError = reply->errorString();
    reply->deleteLater();
    co_return out;
}

QString quotedFieldPath(const QString &key)
{
    // A simple name is a letter or underscore followed by letters, digits or underscores: "score"
    // stays as it is, while "last-updated" becomes `last-updated`.
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (simple.match(key).hasMatch())
        return key;
    QString escaped = key;
    // Backslashes are doubled before backquotes are escaped, so the backslash added in front of a
    // backquote is not doubled again.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'`', QStringLiteral("\\`"));
    return u'`' + escaped + u'`';
}

DocValue equalityFilter(const QString &field, const DocValue &value)
{
    // The compared value goes through encodeValue, so the filter holds it in the service's typed
    // form; true becomes {"booleanValue": true}.
    return DocMap { { "fieldFilter",
        DocMap { { "field", DocMap { { "fieldPath", quotedFieldPath(field) } } }, { "op", "EQUAL" },
            { "value", firestorerest::encodeValue(value) } } } };
}

DocValue structuredQuery(
    const QString &collection, DocList equalities, std::initializer_list<std::pair<QString, bool>> orders)
{
    DocMap query { { "from", DocList { DocMap { { "collectionId", collection } } } } };
    // A single equality is the where clause itself, two or more are joined under an AND composite
    // filter, and none leaves where out so every document of the collection matches.
    if (equalities.size() == 1)
        query.insert(QStringLiteral("where"), equalities.front());
    else if (!equalities.empty())
        query.insert(QStringLiteral("where"),
            DocMap { { "compositeFilter", DocMap { { "op", "AND" }, { "filters", std::move(equalities) } } } });
    DocList orderBy;
    for (const auto &[field, descending] : orders)
        orderBy.push_back(DocMap { { "field", DocMap { { "fieldPath", quotedFieldPath(field) } } },
            { "direction", descending ? "DESCENDING" : "ASCENDING" } });
    // With no orderings asked for, orderBy is left out entirely.
    if (!orderBy.empty())
        query.insert(QStringLiteral("orderBy"), std::move(orderBy));
    return DocMap { { "structuredQuery", std::move(query) } };
}

DocValue emailsQuery(const QString &language)
{
    // The false flag asks for an ascending order on lastUpdated.
    return structuredQuery(QStringLiteral("emails"),
        { equalityFilter(QStringLiteral("language"), language), equalityFilter(QStringLiteral("isVerified"), true) },
        { { QStringLiteral("lastUpdated"), false } });
}

std::vector<DocValue> queryAnswerDocuments(const QByteArray &body)
{
    std::vector<DocValue> found;
    // A body that is not JSON fails inside docjson::parse with that parser's own exception; the
    // checks below cover the shape of the answer.
    const DocValue elements = docjson::parse(body);
    if (!elements.isList())
        throw DocumentError("the query's answer is not a list");
    for (const DocValue &element : elements.toList()) {
        if (!element.isMap())
            throw DocumentError("an element of the query's answer is not an object");
        // Elements without a "document" member are skipped, so an answer without documents gives
        // an empty vector.
        if (const DocValue *doc = element.toMap().find(u"document"))
            found.push_back(*doc);
    }
    return found;
}

} // namespace hw
