#pragma once

#include "firestore_adapter.h"
#include "store_file.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace hw {

class LiveQuery;
class LiveQueryHub;
class StoredRows;
struct QueryScope;

// Writes the game itself never makes (the catalogue, an operator's corrections) that must
// land together or not at all.
class WriteBatch {
public:
    // Removes every document of the collection; puts that follow in the batch come after.
    void clearCollection(const QString &collection);
    void put(const QString &collection, const QString &key, const DocMap &body);
    void setMeta(const QString &key, const QString &value);
    [[nodiscard]] qsizetype size() const { return qsizetype(ops_.size()); }

    // Writes the batch on c in one transaction; progress hears (done, total) as it goes and
    // may throw to abandon it. Returns the collections it wrote. Throws SqliteError.
    QStringList applyTo(SqliteConnection &c, const std::function<void(qsizetype, qsizetype)> &progress = {}) const;

private:
    friend class LocalFirestoreDB;
    struct Op {
        enum class Kind { Clear, Put, Meta } kind;
        QString collection; // or the meta key
        QString key; // or the meta value
        QByteArray json; // the body as stored, written when it is put
    };
    std::vector<Op> ops_;
};

// What the store's file holds, read on any connection to it: for a job on a connection of
// its own. Both throw StoreError.
std::optional<QString> storedMeta(SqliteConnection &c, const QString &key);
std::vector<std::pair<QString, DocMap>> storedDocuments(SqliteConnection &c, const QString &collection);

// The embedded document store: one SQLite file in the application's data folder. Every
// query is live, deliveries arrive on the event loop after the call that subscribes, and
// a write is committed before the call that makes it returns.
class LocalFirestoreDB final : public FirestoreAdapter {
public:
    // Opens or creates the store; an unusable file is moved aside first (see opening()).
    // Throws StoreError when no store can be opened at path.
    explicit LocalFirestoreDB(const QString &path);
    ~LocalFirestoreDB() override;

    [[nodiscard]] const StoreOpening &opening() const { return opening_; }
    [[nodiscard]] QString path() const;

    QCoro::Task<QString> createUser(QString uid, UserModel user) override;
    QCoro::Task<QString> deleteUser(QString uid) override;
    QCoro::Task<> deleteAnswer(QString answerId) override;
    QCoro::Task<> deleteFeedback(QString feedbackId) override;
    Subscription currentUserStream(
        const QString &uid, UserCallback onNewUser, StreamHandlers<UserModel> handlers) override;
    Subscription usersStream(StreamHandlers<std::vector<UserModel>> handlers) override;
    Subscription leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers) override;
    Subscription answersStream(
        const QString &uid, std::int64_t level, StreamHandlers<std::vector<AnswerModel>> handlers) override;
    Subscription emailsStream(const QString &language, StreamHandlers<std::vector<EmailModel>> handlers) override;
    Subscription phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers) override;
    Subscription phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers) override;
    std::optional<QString> sendFeedback(const QString &feedbackId, const QString &content) override;
    std::optional<QString> submitAnAnswer(const AnswerModel &answer) override;
    QString updateUser(const QString &uid, const DocMap &fields) override;

    // Maintenance: the catalogue import, tools and tests. The game's controllers go
    // through the operations above. All of these throw StoreError on failure.

    // The stored document, or none; a body that is not a JSON object is an error.
    std::optional<DocMap> document(const QString &collection, const QString &key);
    // Every document of the collection as key and body, in store order.
    std::vector<std::pair<QString, DocMap>> documents(const QString &collection);
    // Writes the whole document, replacing any under the key.
    void put(const QString &collection, const QString &key, const DocMap &body);
    // Applies the batch in one transaction; progress hears (done, total) as it goes.
    void apply(const WriteBatch &batch, const std::function<void(qsizetype, qsizetype)> &progress = {});
    std::optional<QString> meta(const QString &key);
    // Live queries subscribed now.
    [[nodiscard]] qsizetype liveQueryCount() const;

    // A job that writes whole collections on a worker thread, on a connection of its own to
    // this file (write-ahead log and busy timeout as the store's): the catalogue import at
    // start-up, kept off the interface thread. Until it has ended the store answers nothing
    // of those collections: their live queries first run after it, and document(),
    // documents(), put() and apply() of them wait for it, so nobody sees them before it or
    // half-written. Then finished hears, on this thread, what the job threw (null when
    // nothing). Destroying the store sets stop and waits for the job. One job at a time.
    using BackgroundJob = std::function<void(SqliteConnection &, const std::atomic<bool> &stop)>;
    void writeInBackground(
        const QStringList &collections, BackgroundJob job, std::function<void(std::exception_ptr)> finished);
    // Waits for that job, if any, and has finished heard before it returns.
    void waitForBackgroundWrite();
    // Sets stop and waits for the job, if any; finished is not called, and the queries held
    // back never run. For a game that closes: what the job had not committed is rolled back.
    void stopBackgroundWrite();
    [[nodiscard]] bool isWritingInBackground() const { return bool(background_); }
    // The raw connection, for SQL of a tool's or test's own.
    SqliteConnection &connection() { return *db_; }

private:
    void write(const QString &collection, const QString &key, const QByteArray &json, const QString &what);
    void remove(const QString &collection, const QString &key);
    std::optional<QString> partOf(const QString &collection, const QString &key);
    // The live queries of collections a background job writes are added once it has ended.
    Subscription addQuery(QueryScope scope, std::shared_ptr<LiveQuery> query);
    void waitIfWrittenInBackground(const QString &collection);
    void endBackgroundWrite();

    StoreOpening opening_;
    std::unique_ptr<SqliteConnection> db_;
    std::unique_ptr<StoredRows> rows_;
    // Declared after the connection: destroyed first, so no live query outlives it.
    std::unique_ptr<LiveQueryHub> hub_;
    struct BackgroundWrite;
    std::unique_ptr<BackgroundWrite> background_;
};

} // namespace hw
