#pragma once

#include "models/doc_value.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <vector>

class QNetworkAccessManager;

namespace hw {

// Where the cloud document store is: the production service over HTTPS, or the emulator
// named by FIRESTORE_EMULATOR_HOST over plain HTTP.
struct FirestoreEndpoint {
    QString projectId;
    QString emulatorHost; // "host:port"; empty for the production service

    // Reads FIRESTORE_EMULATOR_HOST from the process environment.
    static FirestoreEndpoint forProject(const QString &projectId);
    // ".../v1/projects/P/databases/(default)/documents"
    [[nodiscard]] QUrl documentsUrl() const;
    // "projects/P/databases/(default)/documents/C/K", as documents name themselves.
    [[nodiscard]] QString documentName(const QString &collection, const QString &key) const;
};

// What one request came back with. status is 0 when no answer arrived at all (no network,
// a time-out, a dropped connection).
struct RestReply {
    int status = 0;
    QByteArray body;
    QString networkError;

    [[nodiscard]] bool ok() const { return status >= 200 && status < 300; }
    // The service's status name ("NOT_FOUND"), when the body says it.
    [[nodiscard]] QString statusName() const;
    // For error texts: "404 NOT_FOUND: No document to update: ..." or the network's words.
    [[nodiscard]] QString describe() const;
};

// Hands out the bearer token of the next request; empty sends the request unauthenticated.
using BearerSource = std::function<QCoro::Task<QString>()>;

// Sends JSON requests to one Firestore project. Every request carries the bearer token of
// the moment; only the token's presence is logged, never the token.
class FirestoreRestClient {
public:
    FirestoreRestClient(FirestoreEndpoint endpoint, QNetworkAccessManager &network, BearerSource bearer);

    [[nodiscard]] const FirestoreEndpoint &endpoint() const { return endpoint_; }
    // pathAndQuery follows ".../documents": "/users/u1", ":runQuery", "/answers/a1?x=y".
    // The caller keeps the client alive until the task completes.
    QCoro::Task<RestReply> send(QByteArray verb, QString pathAndQuery, QByteArray body = {});

    // "/users/u1" with each segment percent-encoded.
    static QString documentPath(const QString &collection, const QString &key);

private:
    FirestoreEndpoint endpoint_;
    QNetworkAccessManager &network_;
    BearerSource bearer_;
};

// A field path segment as the service takes it: plain when it is a simple name, else in
// backquotes with ` and \ escaped.
QString quotedFieldPath(const QString &key);

// The structured-query pieces the game's queries are made of, as plain JSON trees.
DocValue equalityFilter(const QString &field, const DocValue &value);
DocValue structuredQuery(const QString &collection, DocList equalities,
    std::initializer_list<std::pair<QString, bool>> orders); // (field, descending)

// The game's e-mail query: the verified e-mails of one language, oldest change first. The
// administration tool reads a pushed catalogue back through it, so what it counts is what
// players are served.
DocValue emailsQuery(const QString &language);

// The documents of a runQuery answer, in its order, each still in the service's encoding.
// The answer is outside input: throws DocumentError when it is not the list of elements
// the service sends.
std::vector<DocValue> queryAnswerDocuments(const QByteArray &body);

} // namespace hw
