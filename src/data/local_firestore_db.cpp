#include "local_firestore_db.h"

#include "core/debug_log.h"
#include "live_query.h"
#include "local_queries.h"
#include "models/doc_json.h"
#include "models/feedback_record.h"
#include "store_schema.h"

#include <thread>

namespace hw {
namespace {

const Log log(QStringLiteral("store"));

const QString users = QStringLiteral("users");
const QString answers = QStringLiteral("answers");
const QString emails = QStringLiteral("emails");
const QString feedbacks = QStringLiteral("feedbacks");
const QString phishingTypes = QStringLiteral("phishingTypes");
const QString phishingReasons = QStringLiteral("phishingReasons");

// Each list query selects id, version and, when ?1 is true, the body; its order is the
// order of an index, so SQLite never sorts.
const char *const usersSql = "SELECT id, version, CASE WHEN ?1 THEN body END FROM documents WHERE user_listed "
                             "ORDER BY user_level DESC, user_score DESC, key DESC";
const char *const answersSql
    = "SELECT id, version, CASE WHEN ?1 THEN body END FROM documents WHERE answer_user = ?2 AND answer_level = ?3 "
      "ORDER BY id";
const char *const emailsSql = "SELECT id, version, CASE WHEN ?1 THEN body END FROM documents WHERE email_language = ?2 "
                              "ORDER BY email_order DESC, key DESC";
const char *const storeOrderSql
    = "SELECT id, version, CASE WHEN ?1 THEN body END FROM documents WHERE collection = ?2 ORDER BY id";

const char *const upsertSql = "INSERT INTO documents (collection, key, body) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (collection, key) DO UPDATE SET body = excluded.body, version = version + 1";

QString docName(const QString &collection, const QString &key)
{
    return collection + u'/' + key;
}

DocMap parseDocument(QByteArrayView body, const QString &name)
{
    try {
        DocValue value = docjson::parse(body);
        if (value.isMap())
            return value.toMap();
    } catch (const JsonError &e) {
        throw StoreError(QStringLiteral("%1 is not valid JSON: %2").arg(name, QString::fromUtf8(e.what())));
    }
    throw StoreError(QStringLiteral("%1 is not a document").arg(name));
}

// The failure with what was being done in front of SQLite's own words.
[[noreturn]] void rethrowAs(const QString &what, const SqliteError &e)
{
    throw SqliteError(e.code(), what + QStringLiteral(": ") + e.text());
}

} // namespace

void WriteBatch::clearCollection(const QString &collection)
{
    ops_.push_back(Op { Op::Kind::Clear, collection, {}, {} });
}

void WriteBatch::put(const QString &collection, const QString &key, const DocMap &body)
{
    // Written now rather than at the commit: the batch keeps no copy of the document, and
    // the transaction holds the store's write lock only for the SQL.
    ops_.push_back(Op { Op::Kind::Put, collection, key, docjson::serialize(body) });
}

void WriteBatch::setMeta(const QString &key, const QString &value)
{
    ops_.push_back(Op { Op::Kind::Meta, key, value, {} });
}

LocalFirestoreDB::LocalFirestoreDB(const QString &path)
    : db_(openStoreFile(path, opening_))
    , rows_(std::make_unique<StoredRows>(*db_))
    , hub_(std::make_unique<LiveQueryHub>())
{
    ensureQueryIndexes(*db_);
    if (opening_.outcome == StoreOpening::Outcome::Reset)
        log(QStringLiteral("The store %1 could not be used (%2); it was moved to %3 and a fresh store was made")
                .arg(path, opening_.problem, opening_.movedTo));
}

LocalFirestoreDB::~LocalFirestoreDB()
{
    stopBackgroundWrite();
}

QString LocalFirestoreDB::path() const
{
    return db_->path();
}

qsizetype LocalFirestoreDB::liveQueryCount() const
{
    return hub_->liveCount();
}

// The part of its collection a document is in, as live queries are scoped: a user by uid,
// an answer by player, an e-mail by language. None when no query of that kind lists it.
std::optional<QString> LocalFirestoreDB::partOf(const QString &collection, const QString &key)
{
    const char *sql = collection == answers ? "SELECT answer_user FROM documents WHERE collection = ?1 AND key = ?2"
        : collection == emails              ? "SELECT email_language FROM documents WHERE collection = ?1 AND key = ?2"
                                            : nullptr;
    if (!sql)
        return std::nullopt;
    StatementUse s = db_->use(sql);
    s->bind(1, collection).bind(2, key);
    if (!s->step() || s->isNull(0))
        return std::nullopt;
    return s->text(0);
}

void LocalFirestoreDB::write(const QString &collection, const QString &key, const QByteArray &json, const QString &what)
{
    const bool partitioned = collection == answers || collection == emails;
    QStringList parts;
    try {
        Transaction t(*db_, Transaction::Kind::Write);
        const auto before = partitioned ? partOf(collection, key) : std::nullopt;
        {
            StatementUse s = db_->use(upsertSql);
            s->bind(1, collection).bind(2, key).bind(3, QByteArrayView(json)).run();
        }
        const auto after = partitioned ? partOf(collection, key) : std::nullopt;
        t.commit();
        for (const auto &p : { before, after })
            if (p && !parts.contains(*p))
                parts << *p;
    } catch (const SqliteError &e) {
        rethrowAs(what, e);
    }
    if (collection == users)
        hub_->changed({ collection, { key } });
    else if (!partitioned)
        hub_->changed({ collection, {} });
    else if (!parts.isEmpty()) // listed by no query before or after: nothing to re-run
        hub_->changed({ collection, parts });
}

QCoro::Task<QString> LocalFirestoreDB::createUser(QString uid, UserModel user)
{
    try {
        write(users, uid, docjson::serialize(DocValue(user.toMap())),
            QStringLiteral("Cannot create ") + docName(users, uid));
    } catch (const StoreError &e) {
        log(e.text());
        throw;
    }
    co_return uid;
}

QCoro::Task<QString> LocalFirestoreDB::deleteUser(QString uid)
{
    try {
        StatementUse s = db_->use("DELETE FROM documents WHERE collection = ?1 AND key = ?2");
        s->bind(1, users).bind(2, uid).run();
    } catch (const SqliteError &e) {
        const QString what = QStringLiteral("Cannot delete ") + docName(users, uid) + QStringLiteral(": ") + e.text();
        log(what);
        throw SqliteError(e.code(), what);
    }
    hub_->changed({ users, { uid } });
    co_return uid;
}

QCoro::Task<> LocalFirestoreDB::deleteAnswer(QString answerId)
{
    remove(answers, answerId);
    co_return;
}

QCoro::Task<> LocalFirestoreDB::deleteFeedback(QString feedbackId)
{
    remove(feedbacks, feedbackId);
    co_return;
}

void LocalFirestoreDB::remove(const QString &collection, const QString &key)
{
    std::optional<QString> part;
    try {
        Transaction t(*db_, Transaction::Kind::Write);
        part = partOf(collection, key);
        StatementUse s = db_->use("DELETE FROM documents WHERE collection = ?1 AND key = ?2");
        s->bind(1, collection).bind(2, key).run();
        t.commit();
    } catch (const SqliteError &e) {
        const QString what
            = QStringLiteral("Cannot delete ") + docName(collection, key) + QStringLiteral(": ") + e.text();
        log(what);
        throw SqliteError(e.code(), what);
    }
    if (part)
        hub_->changed({ collection, { *part } });
}

Subscription LocalFirestoreDB::currentUserStream(
    const QString &uid, UserCallback onNewUser, StreamHandlers<UserModel> handlers)
{
    return hub_->add({ users, uid },
        std::make_shared<UserDocumentQuery>(*rows_, log, uid, std::move(onNewUser), std::move(handlers)));
}

Subscription LocalFirestoreDB::usersStream(StreamHandlers<std::vector<UserModel>> handlers)
{
    return hub_->add({ users, std::nullopt },
        std::make_shared<ListQuery<UserModel>>(
            *rows_, log, usersSql, nullptr, Unreadable::FailDelivery, std::move(handlers)));
}

Subscription LocalFirestoreDB::leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers)
{
    return hub_->add({ users, std::nullopt }, std::make_shared<LiveBoard>(*rows_, log, query, std::move(handlers)));
}

Subscription LocalFirestoreDB::answersStream(
    const QString &uid, std::int64_t level, StreamHandlers<std::vector<AnswerModel>> handlers)
{
    auto bind = [uid, level](Statement &s) { s.bind(2, uid).bind(3, level); };
    return hub_->add({ answers, uid },
        std::make_shared<ListQuery<AnswerModel>>(
            *rows_, log, answersSql, bind, Unreadable::FailDelivery, std::move(handlers)));
}

Subscription LocalFirestoreDB::emailsStream(const QString &language, StreamHandlers<std::vector<EmailModel>> handlers)
{
    auto bind = [language](Statement &s) { s.bind(2, language); };
    return addQuery({ emails, language },
        std::make_shared<ListQuery<EmailModel>>(
            *rows_, log, emailsSql, bind, Unreadable::LeaveOut, std::move(handlers)));
}

Subscription LocalFirestoreDB::phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers)
{
    auto bind = [](Statement &s) { s.bind(2, phishingReasons); };
    return addQuery({ phishingReasons, std::nullopt },
        std::make_shared<ListQuery<PhishingReason>>(
            *rows_, log, storeOrderSql, bind, Unreadable::FailDelivery, std::move(handlers)));
}

Subscription LocalFirestoreDB::phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers)
{
    auto bind = [](Statement &s) { s.bind(2, phishingTypes); };
    return addQuery({ phishingTypes, std::nullopt },
        std::make_shared<ListQuery<PhishingType>>(
            *rows_, log, storeOrderSql, bind, Unreadable::FailDelivery, std::move(handlers)));
}

std::optional<QString> LocalFirestoreDB::sendFeedback(const QString &feedbackId, const QString &content)
{
    try {
        const DocMap record = feedbackRecord(feedbackId, content, DocDateTime::now());
        write(feedbacks, feedbackId, docjson::serialize(record),
            QStringLiteral("Cannot send ") + docName(feedbacks, feedbackId));
        return feedbackId;
    } catch (const StoreError &e) {
        log(e.text());
        return std::nullopt;
    }
}

std::optional<QString> LocalFirestoreDB::submitAnAnswer(const AnswerModel &answer)
{
    try {
        write(answers, answer.answerId, docjson::serialize(DocValue(answer.toMap())),
            QStringLiteral("Cannot submit ") + docName(answers, answer.answerId));
        return answer.answerId;
    } catch (const StoreError &e) {
        log(e.text());
        return std::nullopt;
    }
}

QString LocalFirestoreDB::updateUser(const QString &uid, const DocMap &fields)
{
    const QString name = docName(users, uid);
    try {
        try {
            Transaction t(*db_, Transaction::Kind::Write);
            std::int64_t id = 0;
            DocMap doc;
            {
                StatementUse s = db_->use("SELECT id, body FROM documents WHERE collection = ?1 AND key = ?2");
                s->bind(1, users).bind(2, uid);
                if (!s->step())
                    throw StoreError(QStringLiteral("Cannot update %1: the document does not exist").arg(name));
                id = s->integer(0);
                doc = parseDocument(s->bytes(1), name);
            }
            for (const auto &[key, value] : fields.entries())
                doc.insert(key, value);
            StatementUse s = db_->use("UPDATE documents SET body = ?2, version = version + 1 WHERE id = ?1");
            s->bind(1, id).bind(2, QByteArrayView(docjson::serialize(doc))).run();
            t.commit();
        } catch (const SqliteError &e) {
            rethrowAs(QStringLiteral("Cannot update ") + name, e);
        }
    } catch (const StoreError &e) {
        log(e.text());
        throw;
    }
    hub_->changed({ users, { uid } });
    return uid;
}

std::optional<DocMap> LocalFirestoreDB::document(const QString &collection, const QString &key)
{
    waitIfWrittenInBackground(collection);
    StatementUse s = db_->use("SELECT body FROM documents WHERE collection = ?1 AND key = ?2");
    s->bind(1, collection).bind(2, key);
    if (!s->step())
        return std::nullopt;
    return parseDocument(s->bytes(0), docName(collection, key));
}

std::vector<std::pair<QString, DocMap>> LocalFirestoreDB::documents(const QString &collection)
{
    waitIfWrittenInBackground(collection);
    return storedDocuments(*db_, collection);
}

void LocalFirestoreDB::put(const QString &collection, const QString &key, const DocMap &body)
{
    waitIfWrittenInBackground(collection);
    write(collection, key, docjson::serialize(body), QStringLiteral("Cannot write ") + docName(collection, key));
}

void LocalFirestoreDB::apply(const WriteBatch &batch, const std::function<void(qsizetype, qsizetype)> &progress)
{
    for (const WriteBatch::Op &op : batch.ops_)
        if (op.kind != WriteBatch::Op::Kind::Meta)
            waitIfWrittenInBackground(op.collection);
    QStringList touched;
    try {
        touched = batch.applyTo(*db_, progress);
    } catch (const SqliteError &e) {
        rethrowAs(QStringLiteral("Cannot apply a batch of writes"), e);
    }
    for (const QString &collection : touched)
        hub_->changed({ collection, {} });
}

QStringList WriteBatch::applyTo(SqliteConnection &c, const std::function<void(qsizetype, qsizetype)> &progress) const
{
    QStringList touched;
    Transaction t(c, Transaction::Kind::Write);
    const qsizetype total = size();
    qsizetype done = 0;
    for (const Op &op : ops_) {
        switch (op.kind) {
        case Op::Kind::Clear: {
            StatementUse s = c.use("DELETE FROM documents WHERE collection = ?1");
            s->bind(1, op.collection).run();
            break;
        }
        case Op::Kind::Put: {
            StatementUse s = c.use(upsertSql);
            s->bind(1, op.collection).bind(2, op.key).bind(3, QByteArrayView(op.json));
            s->run();
            break;
        }
        case Op::Kind::Meta: {
            StatementUse s = c.use("INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE "
                                   "SET value = excluded.value");
            s->bind(1, op.collection).bind(2, op.key).run();
            break;
        }
        }
        if (op.kind != Op::Kind::Meta && !touched.contains(op.collection))
            touched << op.collection;
        if (progress)
            progress(++done, total);
    }
    t.commit();
    return touched;
}

std::optional<QString> LocalFirestoreDB::meta(const QString &key)
{
    return storedMeta(*db_, key);
}

std::optional<QString> storedMeta(SqliteConnection &c, const QString &key)
{
    StatementUse s = c.use("SELECT value FROM meta WHERE key = ?1");
    s->bind(1, key);
    if (!s->step() || s->isNull(0))
        return std::nullopt;
    return s->text(0);
}

std::vector<std::pair<QString, DocMap>> storedDocuments(SqliteConnection &c, const QString &collection)
{
    std::vector<std::pair<QString, DocMap>> out;
    StatementUse s = c.use("SELECT key, body FROM documents WHERE collection = ?1 ORDER BY id");
    s->bind(1, collection);
    while (s->step()) {
        const QString key = s->text(0);
        out.emplace_back(key, parseDocument(s->bytes(1), docName(collection, key)));
    }
    return out;
}

// The job's own connection lives and dies on its thread, as SQLite's no-mutex connections
// must; the store's file already is in write-ahead-log mode.
struct LocalFirestoreDB::BackgroundWrite {
    // A live query subscribed while the job runs, added to the hub once it has ended.
    struct Waiting {
        QueryScope scope;
        std::shared_ptr<LiveQuery> query;
        Subscription subscription; // once added
        bool cancelled = false;
    };

    std::uint64_t id = 0;
    QStringList collections;
    std::function<void(std::exception_ptr)> finished;
    std::atomic<bool> stop { false };
    std::exception_ptr error; // set by the job's thread before it ends
    std::thread thread;
    std::vector<std::weak_ptr<Waiting>> waiting; // each held by its subscription
};

void LocalFirestoreDB::writeInBackground(
    const QStringList &collections, BackgroundJob job, std::function<void(std::exception_ptr)> finished)
{
    if (background_)
        throw StoreError(QStringLiteral("A background write is already running on %1").arg(path()));
    static std::atomic<std::uint64_t> lastId { 0 };
    background_ = std::make_unique<BackgroundWrite>();
    BackgroundWrite &w = *background_;
    w.id = ++lastId;
    w.collections = collections;
    w.finished = std::move(finished);
    w.thread = std::thread([&w, job = std::move(job), file = path(), hub = hub_.get(), this] {
        try {
            const std::unique_ptr<SqliteConnection> c = openStoreConnection(file);
            job(*c, w.stop);
        } catch (...) {
            w.error = std::current_exception();
        }
        // Queued to the store's thread; gone with the hub when the store goes first.
        QMetaObject::invokeMethod(
            hub,
            [this, id = w.id] {
                if (background_ && background_->id == id)
                    endBackgroundWrite();
            },
            Qt::QueuedConnection);
    });
}

void LocalFirestoreDB::waitForBackgroundWrite()
{
    endBackgroundWrite();
}

void LocalFirestoreDB::stopBackgroundWrite()
{
    if (!background_)
        return;
    background_->stop = true;
    background_->thread.join();
    background_.reset();
}

void LocalFirestoreDB::endBackgroundWrite()
{
    if (!background_)
        return;
    background_->thread.join();
    const std::unique_ptr<BackgroundWrite> ended = std::move(background_);
    for (const auto &weak : ended->waiting)
        if (const auto w = weak.lock(); w && !w->cancelled)
            w->subscription = hub_->add(std::move(w->scope), std::move(w->query));
    // Queries subscribed before the job began read the collections as they were.
    for (const QString &collection : ended->collections)
        hub_->changed({ collection, {} });
    if (ended->finished)
        ended->finished(ended->error);
}

void LocalFirestoreDB::waitIfWrittenInBackground(const QString &collection)
{
    if (background_ && background_->collections.contains(collection))
        endBackgroundWrite();
}

Subscription LocalFirestoreDB::addQuery(QueryScope scope, std::shared_ptr<LiveQuery> query)
{
    if (!background_ || !background_->collections.contains(scope.collection))
        return hub_->add(std::move(scope), std::move(query));
    auto waiting = std::make_shared<BackgroundWrite::Waiting>();
    waiting->scope = std::move(scope);
    waiting->query = std::move(query);
    background_->waiting.push_back(waiting);
    return Subscription([waiting] {
        waiting->cancelled = true;
        waiting->subscription.cancel();
    });
}

} // namespace hw
