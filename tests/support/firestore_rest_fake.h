#pragma once

// A small in-memory Cloud Firestore REST v1 endpoint on 127.0.0.1, for tests: the requests
// the desktop document store makes, answered as the service answers them, and strict about
// what the service refuses. It can drop connections and fail requests on demand.
#include "models/doc_value.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace hw::testing {

class FirestoreRestFake : public QObject {
    Q_OBJECT
public:
    // On a free port unless one is given.
    explicit FirestoreRestFake(QString projectId = QStringLiteral("demo-hookwarden"), quint16 port = 0);
    ~FirestoreRestFake() override;

    // "127.0.0.1:PORT", as FIRESTORE_EMULATOR_HOST takes it.
    [[nodiscard]] QString hostAndPort() const;
    [[nodiscard]] const QString &projectId() const { return projectId_; }

    // The documents, as an operator or the catalogue import would write them.
    void put(const QString &collection, const QString &key, const DocMap &fields);
    [[nodiscard]] std::optional<DocMap> document(const QString &collection, const QString &key) const;
    // The keys of a collection, by name.
    [[nodiscard]] QStringList keys(const QString &collection) const;
    void remove(const QString &collection, const QString &key);

    // The next count requests get this HTTP status with the service's error body.
    void failNext(int count, int status);
    // The next count requests are read and their connection closed without an answer
    // (a lost network); a negative count drops every request until dropNone().
    void dropNext(int count);
    void dropNone() { drops_ = 0; }
    // Aggregation queries are refused as the service refuses a query it has no index for.
    void refuseAggregations(bool refuse) { refuseAggregations_ = refuse; }

    // The nth commit from now (1: the next one) is refused with this HTTP status (and status
    // name, when the code's usual one is not meant) and changes nothing; the requests before
    // and after it are served.
    void failCommit(int nth, int status, const QString &statusName = {});

    // Every request answered or dropped so far, as "METHOD PATH" with the path below
    // ".../documents" ("GET /users/u1", "POST :runQuery", "PATCH /answers/a1?...").
    [[nodiscard]] const QStringList &requests() const { return requests_; }
    // The bearer tokens the requests carried, in order.
    [[nodiscard]] const QStringList &tokens() const { return tokens_; }
    void clearRequests();

private:
    struct Stored {
        DocMap fields;
        QString createTime;
        QString updateTime;
    };
    struct Request;
    struct Response {
        int status = 200;
        QByteArray body;
    };

    void onConnection();
    void onReadable(QTcpSocket *socket);
    Response handle(const Request &request);
    Response getDocument(const QString &collection, const QString &key);
    Response patchDocument(const Request &request, const QString &collection, const QString &key);
    Response deleteDocument(const Request &request, const QString &collection, const QString &key);
    Response runQuery(const Request &request);
    Response runAggregationQuery(const Request &request);
    struct Hit {
        QString key;
        const Stored *doc;
    };
    // The documents a structured query selects, in its order, after its cursors and limit.
    std::vector<Hit> select(const DocMap &structuredQuery, QString &collection);
    Response commit(const Request &request);
    [[nodiscard]] QByteArray documentJson(const QString &collection, const QString &key, const Stored &doc) const;
    [[nodiscard]] QString documentName(const QString &collection, const QString &key) const;

    QString projectId_;
    QTcpServer *server_;
    // Collection, then key: the maps keep keys in name order, the service's own order.
    std::map<QString, std::map<QString, Stored>> collections_;
    QStringList requests_;
    QStringList tokens_;
    int failures_ = 0;
    int failureStatus_ = 503;
    int drops_ = 0;
    bool refuseAggregations_ = false;
    // failCommit: commits to go before the refused one, and its status.
    int commitsBeforeFailure_ = -1;
    int commitFailureStatus_ = 0;
    QString commitFailureName_;
};

} // namespace hw::testing
