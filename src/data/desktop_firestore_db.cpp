#include "desktop_firestore_db.h"

#include "core/debug_log.h"
#include "core/number_text.h"
#include "firestore_rest_value.h"
#include "models/doc_json.h"
#include "models/feedback_record.h"
#include "store_error.h"

#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace hw {
namespace {

const Log log(QStringLiteral("store"));

const QString users = QStringLiteral("users");
const QString answers = QStringLiteral("answers");
const QString feedbacks = QStringLiteral("feedbacks");
const QString phishingTypes = QStringLiteral("phishingTypes");
const QString phishingReasons = QStringLiteral("phishingReasons");

QString docName(const QString &collection, const QString &key)
{
    return collection + u'/' + key;
}

// "users/u1" from a full document name, for messages.
QString shortName(const QString &fullName)
{
    return fullName.section(u'/', -2);
}

// What the queue keeps of one write: enough to make it again after a restart.
struct WritePayload {
    QString collection;
    QString key;
    DocMap encodedFields; // already in Firestore's value encoding
    QStringList mask; // update only these keys; empty writes a new document
    bool update = false; // the document must exist (else it must not)

    [[nodiscard]] QByteArray toJson() const
    {
        DocList maskList;
        for (const QString &m : mask)
            maskList.push_back(m);
        return docjson::serialize(DocValue(DocMap { { "collection", collection }, { "key", key },
            { "fields", encodedFields }, { "mask", std::move(maskList) }, { "update", update } }));
    }

    static WritePayload fromJson(const QByteArray &json)
    {
        const DocValue v = docjson::parse(json);
        if (!v.isMap())
            throw DocumentError("not an object");
        DocumentReader r(v.toMap(), QStringLiteral("queued write"));
        WritePayload p { r.text(u"collection"), r.text(u"key"), {}, {}, r.boolean(u"update") };
        const DocValue *fields = v.toMap().find(u"fields");
        if (p.collection.isEmpty() || p.key.isEmpty() || !fields || !fields->isMap())
            throw DocumentError("the queued write names no document");
        p.encodedFields = fields->toMap();
        if (const DocValue *mask = v.toMap().find(u"mask"); mask && mask->isList())
            for (const DocValue &m : mask->toList())
                if (m.isText())
                    p.mask << m.toText();
        return p;
    }
};

// The queue's sender: a free function, so that replacing the sender while a write is under
// way leaves the frame's copy of the store's pointer intact.
QCoro::Task<WriteResult> sendThrough(QPointer<DesktopFirestoreDB> store, QueuedWrite write)
{
    if (!store)
        co_return WriteResult { WriteResult::Outcome::RetryLater, QStringLiteral("the store is closing") };
    co_return co_await store->sendQueued(std::move(write));
}

// A board's players in board order: the users query's order, with the document name it
// ends in made explicit so that a cursor can name the viewer's place. The filter is the
// rule of isOnBoard.
DocMap boardQuery(const BoardQuery &query)
{
    DocList filters;
    if (query.board == BoardKind::Community) {
        filters.push_back(equalityFilter(QStringLiteral("communitySharing"), true));
    } else {
        filters.push_back(equalityFilter(QStringLiteral("organisationSharing"), true));
        filters.push_back(equalityFilter(QStringLiteral("organisation"), query.organisation));
    }
    const DocValue request = structuredQuery(users, std::move(filters),
        { { QStringLiteral("level"), true }, { QStringLiteral("score"), true }, { QStringLiteral("__name__"), true } });
    return request.toMap().find(u"structuredQuery")->toMap();
}

const QString aheadAlias = QStringLiteral("ahead");

// The board's first rows and one more, which tells whether the board goes on.
QByteArray rowsRequest(const BoardQuery &query, int limit)
{
    DocMap rows = boardQuery(query);
    rows.insert(QStringLiteral("limit"), limit + 1);
    return docjson::serialize(DocValue(DocMap { { "structuredQuery", std::move(rows) } }));
}

// Counts the board's players before the viewer's place, given by the viewer's level, score
// and document name.
QByteArray aheadRequest(
    const BoardQuery &query, const DocValue &level, const DocValue &score, const QString &viewerName)
{
    DocMap ahead = boardQuery(query);
    ahead.insert(QStringLiteral("endAt"),
        DocMap { { "values",
                     DocList { firestorerest::encodeValue(level), firestorerest::encodeValue(score),
                         DocMap { { "referenceValue", viewerName } } } },
            { "before", true } });
    const DocList aggregations { DocMap { { "alias", aheadAlias }, { "count", DocMap {} } } };
    return docjson::serialize(DocValue(DocMap { { "structuredAggregationQuery",
        DocMap { { "structuredQuery", std::move(ahead) }, { "aggregations", aggregations } } } }));
}

bool worthRetrying(const RestReply &reply)
{
    return reply.status == 0 || reply.status == 401 || reply.status == 408 || reply.status == 429 || reply.status >= 500
        || (reply.status == 409 && reply.statusName() == u"ABORTED");
}

} // namespace

struct DesktopFirestoreDB::UserWatch {
    enum class State { None, Data, Missing, Failed };

    QString uid;
    UserCallback onNewUser;
    StreamHandlers<UserModel> handlers;
    QPointer<QTimer> timer;
    bool cancelled = false;
    bool reading = false;
    bool readAgain = false;
    State state = State::None;
    DocMap lastFields;
    QString lastError;

    ~UserWatch()
    {
        if (timer)
            timer->deleteLater();
    }

    void fail(const QString &text, State failed)
    {
        if (state == failed && lastError == text)
            return; // said already; a poll that keeps failing does not repeat itself
        state = failed;
        lastError = text;
        log.error(QStringLiteral("Failed to stream current user"), text);
        if (!cancelled && handlers.onError)
            handlers.onError(StoreError(text));
    }
};

struct DesktopFirestoreDB::BoardWatch {
    BoardQuery query;
    StreamHandlers<BoardDelivery> handlers;
    BoardChanges changes;
    bool cancelled = false;
    bool reading = false;
    bool readAgain = false;

    void fail(const QString &text)
    {
        log.error(QStringLiteral("Failed to stream a leaderboard"), text);
        changes.forget();
        if (!cancelled && handlers.onError)
            handlers.onError(StoreError(text));
    }
};

template<typename Model> struct DesktopFirestoreDB::ListRead {
    QString failureLine;
    DocValue query;
    bool leaveOutUnreadable = false;
    StreamHandlers<std::vector<Model>> handlers;
    std::function<void(qsizetype)> beforeMapping;
    bool cancelled = false;

    void fail(const QString &text)
    {
        log.error(failureLine, text);
        if (!cancelled && handlers.onError)
            handlers.onError(StoreError(text));
    }
};

DesktopFirestoreDB::DesktopFirestoreDB(
    FirestoreEndpoint endpoint, QNetworkAccessManager &network, BearerSource bearer, WriteQueue &writes)
    : DesktopFirestoreDB(std::move(endpoint), network, std::move(bearer), writes, Options {})
{
}

DesktopFirestoreDB::DesktopFirestoreDB(FirestoreEndpoint endpoint, QNetworkAccessManager &network, BearerSource bearer,
    WriteQueue &writes, Options options)
    : client_(std::move(endpoint), network, std::move(bearer))
    , writes_(writes)
    , options_(options)
{
    const QPointer<DesktopFirestoreDB> self(this);
    writes_.setSender([self](QueuedWrite write) { return sendThrough(self, std::move(write)); });
}

DesktopFirestoreDB::~DesktopFirestoreDB()
{
    writes_.setSender({});
}

void DesktopFirestoreDB::setPollingAllowed(bool allowed)
{
    if (allowed == pollingAllowed_)
        return;
    pollingAllowed_ = allowed;
    for (const auto &weak : watches_)
        if (auto watch = weak.lock(); watch && watch->timer) {
            if (allowed) {
                watch->timer->start();
                pollNow(watch);
            } else {
                watch->timer->stop();
            }
        }
}

QCoro::Task<QString> DesktopFirestoreDB::createUser(QString uid, UserModel user)
{
    const QPointer<DesktopFirestoreDB> alive(this);
    RestReply reply;
    QString failure;
    try {
        reply = co_await client_.send(
            "PATCH", FirestoreRestClient::documentPath(users, uid), firestorerest::encodeDocument(user.toMap()));
        if (!reply.ok())
            failure = reply.describe();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        const QString text = QStringLiteral("Cannot create %1: %2").arg(docName(users, uid), failure);
        log.error(QStringLiteral("Failed to create a user"), text);
        throw StoreError(text);
    }
    if (alive)
        userWritten(uid);
    co_return uid;
}

QCoro::Task<QString> DesktopFirestoreDB::deleteUser(QString uid)
{
    const QPointer<DesktopFirestoreDB> alive(this);
    RestReply reply;
    QString failure;
    try {
        reply = co_await client_.send("DELETE", FirestoreRestClient::documentPath(users, uid));
        // Gone already is what was asked for, whether the service says so or not.
        if (!reply.ok() && reply.statusName() != u"NOT_FOUND")
            failure = reply.describe();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        const QString text = QStringLiteral("Cannot delete %1: %2").arg(docName(users, uid), failure);
        log.error(QStringLiteral("Failed to delete a user"), text);
        throw StoreError(text);
    }
    if (alive)
        userWritten(uid);
    co_return uid;
}

QCoro::Task<> DesktopFirestoreDB::deleteAnswer(QString answerId)
{
    co_await deleteDocument(answers, answerId);
}

QCoro::Task<> DesktopFirestoreDB::deleteFeedback(QString feedbackId)
{
    co_await deleteDocument(feedbacks, feedbackId);
}

QCoro::Task<> DesktopFirestoreDB::deleteDocument(QString collection, QString key)
{
    QString failure;
    try {
        const RestReply reply = co_await client_.send("DELETE", FirestoreRestClient::documentPath(collection, key));
        if (!reply.ok() && reply.statusName() != u"NOT_FOUND")
            failure = reply.describe();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty())
        throw StoreError(QStringLiteral("Cannot delete %1: %2").arg(docName(collection, key), failure));
}

Subscription DesktopFirestoreDB::currentUserStream(
    const QString &uid, UserCallback onNewUser, StreamHandlers<UserModel> handlers)
{
    auto watch = std::make_shared<UserWatch>();
    watch->uid = uid;
    watch->onNewUser = std::move(onNewUser);
    watch->handlers = std::move(handlers);
    watch->timer = new QTimer(this);
    watch->timer->setInterval(options_.pollInterval);
    const std::weak_ptr<UserWatch> weak = watch;
    connect(watch->timer, &QTimer::timeout, this, [this, weak] {
        if (auto w = weak.lock())
            pollNow(w);
    });
    if (pollingAllowed_)
        watch->timer->start();
    std::erase_if(watches_, [](const std::weak_ptr<UserWatch> &w) { return w.expired(); });
    watches_.push_back(watch);
    // The first reading happens even while polling waits: the screen needs the player.
    pollNow(watch);
    return Subscription([watch] {
        watch->cancelled = true;
        if (watch->timer)
            watch->timer->stop();
    });
}

void DesktopFirestoreDB::pollNow(const std::shared_ptr<UserWatch> &watch)
{
    if (watch->cancelled)
        return;
    if (watch->reading) {
        watch->readAgain = true; // after a write, the reading under way may predate it
        return;
    }
    poll(watch);
}

QCoro::Task<> DesktopFirestoreDB::poll(std::shared_ptr<UserWatch> watch)
{
    const QPointer<DesktopFirestoreDB> alive(this);
    watch->reading = true;
    do {
        watch->readAgain = false;
        RestReply reply;
        QString failure;
        try {
            reply = co_await client_.send("GET", FirestoreRestClient::documentPath(users, watch->uid));
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!alive || watch->cancelled)
            break;
        const QString name = docName(users, watch->uid);
        if (!failure.isEmpty() || (!reply.ok() && reply.status != 404)) {
            watch->fail(QStringLiteral("Cannot read %1: %2").arg(name, failure.isEmpty() ? reply.describe() : failure),
                UserWatch::State::Failed);
            continue;
        }
        if (reply.status == 404) {
            watch->fail(QStringLiteral("%1 does not exist").arg(name), UserWatch::State::Missing);
            continue;
        }
        try {
            DocMap fields = firestorerest::decodeDocument(reply.body).fields;
            if (watch->state == UserWatch::State::Data && fields == watch->lastFields)
                continue; // unchanged: nothing to deliver
            UserModel user = UserModel::fromMap(fields);
            watch->state = UserWatch::State::Data;
            watch->lastFields = std::move(fields);
            watch->lastError.clear();
            if (watch->onNewUser)
                user = watch->onNewUser(std::move(user));
            if (!watch->cancelled && watch->handlers.onData)
                watch->handlers.onData(std::move(user));
        } catch (const DocumentError &e) {
            watch->fail(name + QStringLiteral(": ") + QString::fromUtf8(e.what()), UserWatch::State::Failed);
        }
    } while (watch->readAgain && !watch->cancelled);
    watch->reading = false;
}

void DesktopFirestoreDB::userWritten(const QString &uid)
{
    for (const auto &weak : watches_)
        if (auto watch = weak.lock(); watch && watch->uid == uid)
            pollNow(watch);
    for (const auto &weak : boards_)
        if (auto board = weak.lock(); board && !board->query.viewerUid.isEmpty() && board->query.viewerUid == uid)
            readBoardNow(board);
}

template<typename Model>
Subscription DesktopFirestoreDB::readOnce(const QString &failureLine, const DocValue &query, bool leaveOutUnreadable,
    StreamHandlers<std::vector<Model>> handlers, const std::function<void(qsizetype)> &beforeMapping)
{
    auto read = std::make_shared<ListRead<Model>>();
    read->failureLine = failureLine;
    read->query = query;
    read->leaveOutUnreadable = leaveOutUnreadable;
    read->handlers = std::move(handlers);
    read->beforeMapping = beforeMapping;
    runOnce(read);
    return Subscription([read] { read->cancelled = true; });
}

template<typename Model> QCoro::Task<> DesktopFirestoreDB::runOnce(std::shared_ptr<ListRead<Model>> read)
{
    const QPointer<DesktopFirestoreDB> alive(this);
    RestReply reply;
    try {
        reply = co_await client_.send("POST", QStringLiteral(":runQuery"), docjson::serialize(read->query));
    } catch (const std::exception &e) {
        if (alive && !read->cancelled)
            read->fail(QString::fromUtf8(e.what()));
        co_return;
    }
    if (!alive || read->cancelled)
        co_return;
    if (!reply.ok()) {
        read->fail(QStringLiteral("Cannot run the query: ") + reply.describe());
        co_return;
    }
    // The answer is outside input: every element is checked before anything is delivered.
    std::vector<DocValue> found;
    try {
        found = queryAnswerDocuments(reply.body);
    } catch (const std::exception &e) {
        read->fail(QStringLiteral("Cannot read the query's answer: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (read->beforeMapping)
        read->beforeMapping(qsizetype(found.size()));
    std::vector<Model> result;
    result.reserve(found.size());
    for (const DocValue &doc : found) {
        QString name;
        try {
            firestorerest::RestDocument rest = firestorerest::decodeDocument(doc);
            name = shortName(rest.name);
            result.push_back(Model::fromMap(rest.fields));
        } catch (const DocumentError &e) {
            const QString text = (name.isEmpty() ? QStringLiteral("a document") : name) + QStringLiteral(": ")
                + QString::fromUtf8(e.what());
            if (!read->leaveOutUnreadable) {
                read->fail(text);
                co_return;
            }
            log(text);
        }
    }
    if (!read->cancelled && read->handlers.onData)
        read->handlers.onData(std::move(result));
}

Subscription DesktopFirestoreDB::usersStream(StreamHandlers<std::vector<UserModel>> handlers)
{
    return readOnce<UserModel>(QStringLiteral("Failed to stream users"),
        structuredQuery(users, {}, { { QStringLiteral("level"), true }, { QStringLiteral("score"), true } }), false,
        std::move(handlers));
}

// One query for the board's first rows (one more than shown, to know whether it goes on)
// and, when the viewer is not among them, one count of the players ahead of the viewer: its
// cost follows the rows shown, not the number of players.
Subscription DesktopFirestoreDB::leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers)
{
    auto board = std::make_shared<BoardWatch>();
    board->query = query;
    board->handlers = std::move(handlers);
    std::erase_if(boards_, [](const std::weak_ptr<BoardWatch> &b) { return b.expired(); });
    boards_.push_back(board);
    readBoardNow(board);
    return Subscription([board] { board->cancelled = true; });
}

void DesktopFirestoreDB::readBoardNow(const std::shared_ptr<BoardWatch> &board)
{
    if (board->cancelled)
        return;
    if (board->reading) {
        board->readAgain = true; // the reading under way may predate the write
        return;
    }
    readBoard(board);
}

QCoro::Task<> DesktopFirestoreDB::readBoard(std::shared_ptr<BoardWatch> board)
{
    const QPointer<DesktopFirestoreDB> alive(this);
    board->reading = true;
    do {
        board->readAgain = false;
        const BoardQuery query = board->query;
        const int limit = std::clamp(query.limit, 0, std::numeric_limits<int>::max() - 1);
        const QByteArray request = rowsRequest(query, limit);
        RestReply reply;
        QString failure;
        try {
            reply = co_await client_.send("POST", QStringLiteral(":runQuery"), request);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!alive || board->cancelled)
            break;
        if (failure.isEmpty() && !reply.ok())
            failure = QStringLiteral("Cannot run the board's query: ") + reply.describe();
        std::vector<BoardRow> rows;
        bool hasMore = false;
        std::optional<qint64> rank;
        if (failure.isEmpty()) {
            QString name;
            try {
                for (const DocValue &doc : queryAnswerDocuments(reply.body)) {
                    name.clear();
                    if (qsizetype(rows.size()) >= limit) {
                        // The row past those shown only says the board goes on (and where
                        // the viewer is, when it is theirs); a fault in it is not shown.
                        hasMore = true;
                        const DocValue *fullName = doc.isMap() ? doc.toMap().find(u"name") : nullptr;
                        if (fullName && fullName->isText() && !query.viewerUid.isEmpty()
                            && fullName->toText() == client_.endpoint().documentName(users, query.viewerUid))
                            rank = qint64(rows.size()) + 1;
                        break;
                    }
                    firestorerest::RestDocument rest = firestorerest::decodeDocument(doc);
                    name = shortName(rest.name);
                    rows.push_back(BoardRow { rest.key(), UserModel::fromMap(rest.fields) });
                    if (!query.viewerUid.isEmpty() && rows.back().key == query.viewerUid)
                        rank = qint64(rows.size());
                }
            } catch (const std::exception &e) {
                failure = (name.isEmpty() ? QStringLiteral("the board's answer") : name) + QStringLiteral(": ")
                    + QString::fromUtf8(e.what());
            }
        }
        if (!failure.isEmpty()) {
            board->fail(failure);
            continue;
        }
        if (!rank && !query.viewerUid.isEmpty()) {
            rank = co_await countViewerRank(query);
            if (!alive || board->cancelled)
                break;
        }
        if (auto delivery = board->changes.next(std::move(rows), hasMore, rank); delivery && board->handlers.onData)
            board->handlers.onData(std::move(*delivery));
    } while (board->readAgain && !board->cancelled);
    board->reading = false;
}

// Counts the board's players before the viewer's own place in board order: the board's
// query ending just before the viewer's level, score and document name. A cursor on the
// three keys of the order is exact where ties on level and score are broken by the name,
// and it needs no index beyond the board's. A board is still worth showing without the
// rank, so a count that is refused or answered strangely leaves the rank out and is logged.
QCoro::Task<std::optional<qint64>> DesktopFirestoreDB::countViewerRank(BoardQuery query)
{
    const QPointer<DesktopFirestoreDB> alive(this);
    const QString name = docName(users, query.viewerUid);
    QString failure;
    try {
        const RestReply viewer
            = co_await client_.send("GET", FirestoreRestClient::documentPath(users, query.viewerUid));
        if (!alive || viewer.status == 404)
            co_return std::nullopt; // no player, no place on a board
        if (!viewer.ok())
            throw StoreError(QStringLiteral("cannot read the viewer: ") + viewer.describe());
        const firestorerest::RestDocument doc = firestorerest::decodeDocument(viewer.body);
        const DocValue *level = doc.fields.find(u"level");
        const DocValue *score = doc.fields.find(u"score");
        if (!level || !score || !isOnBoard(UserModel::fromMap(doc.fields), query))
            co_return std::nullopt;
        const QByteArray request
            = aheadRequest(query, *level, *score, client_.endpoint().documentName(users, query.viewerUid));
        const RestReply count = co_await client_.send("POST", QStringLiteral(":runAggregationQuery"), request);
        if (!alive)
            co_return std::nullopt;
        if (!count.ok())
            throw StoreError(QStringLiteral("the count was refused: ") + count.describe());
        co_return firestorerest::decodeCount(count.body, aheadAlias) + 1;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    log.error(
        QStringLiteral("Failed to count the players ahead on a leaderboard"), name + QStringLiteral(": ") + failure);
    co_return std::nullopt;
}

Subscription DesktopFirestoreDB::answersStream(
    const QString &uid, std::int64_t level, StreamHandlers<std::vector<AnswerModel>> handlers)
{
    // The security rules let a player read only answers the query itself restricts to them.
    DocValue query = structuredQuery(
        answers, { equalityFilter(QStringLiteral("userId"), uid), equalityFilter(QStringLiteral("level"), level) }, {});
    auto logCount = [uid, level](qsizetype count) {
        log(QStringLiteral("New answer list for %1 at level %2 %3")
                .arg(uid, numberText(double(level), 0), numberText(double(count), 0)));
    };
    return readOnce<AnswerModel>(
        QStringLiteral("Failed to stream answers"), query, false, std::move(handlers), logCount);
}

Subscription DesktopFirestoreDB::emailsStream(const QString &language, StreamHandlers<std::vector<EmailModel>> handlers)
{
    // One damaged e-mail leaves the others playable, as on every other back end.
    return readOnce<EmailModel>(
        QStringLiteral("Failed to stream emails"), emailsQuery(language), true, std::move(handlers));
}

Subscription DesktopFirestoreDB::phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers)
{
    return readOnce<PhishingReason>(QStringLiteral("Failed to stream phishing reasons"),
        structuredQuery(phishingReasons, {}, { { QStringLiteral("name"), false } }), false, std::move(handlers));
}

Subscription DesktopFirestoreDB::phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers)
{
    return readOnce<PhishingType>(QStringLiteral("Failed to stream phishing types"),
        structuredQuery(phishingTypes, {}, { { QStringLiteral("name"), false } }), false, std::move(handlers));
}

bool DesktopFirestoreDB::enqueue(QueuedWrite::Kind kind, const QString &collection, const QString &key,
    const DocMap &fields, const QStringList &mask)
{
    if (key.isEmpty())
        throw StoreError(QStringLiteral("A document of %1 needs a key").arg(collection));
    WritePayload payload { collection, key, firestorerest::encodeFields(fields), mask,
        kind == QueuedWrite::Kind::UserUpdate };
    if (!writes_.enqueue(QueuedWrite { kind, docName(collection, key), payload.toJson() }))
        throw StoreError(QStringLiteral("The write to %1 could not be kept for sending").arg(docName(collection, key)));
    return true;
}

std::optional<QString> DesktopFirestoreDB::sendFeedback(const QString &feedbackId, const QString &content)
{
    try {
        enqueue(QueuedWrite::Kind::Feedback, feedbacks, feedbackId,
            feedbackRecord(feedbackId, content, DocDateTime::now()), {});
        return feedbackId;
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to send a feedback"), QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

std::optional<QString> DesktopFirestoreDB::submitAnAnswer(const AnswerModel &answer)
{
    try {
        enqueue(QueuedWrite::Kind::Answer, answers, answer.answerId, answer.toMap(), {});
        return answer.answerId;
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to submit answer"), QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

QString DesktopFirestoreDB::updateUser(const QString &uid, const DocMap &fields)
{
    try {
        if (fields.isEmpty())
            throw StoreError(QStringLiteral("An update of %1 names no key").arg(docName(users, uid)));
        enqueue(QueuedWrite::Kind::UserUpdate, users, uid, fields, fields.keys());
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        log.error(QStringLiteral("Failed to update user"), text);
        throw StoreError(text);
    }
    return uid;
}

QCoro::Task<WriteResult> DesktopFirestoreDB::sendQueued(QueuedWrite write)
{
    WritePayload payload;
    try {
        payload = WritePayload::fromJson(write.payload);
    } catch (const std::exception &e) {
        co_return WriteResult { WriteResult::Outcome::Refused,
            QStringLiteral("the kept write cannot be read: ") + QString::fromUtf8(e.what()) };
    }
    // A new answer or feedback record must not replace one already there (the rules also
    // forbid it); an update must not make a half document when the player's is gone.
    QString path = FirestoreRestClient::documentPath(payload.collection, payload.key)
        + (payload.update ? QStringLiteral("?currentDocument.exists=true")
                          : QStringLiteral("?currentDocument.exists=false"));
    for (const QString &field : payload.mask)
        path += QStringLiteral("&updateMask.fieldPaths=")
            + QString::fromLatin1(QUrl::toPercentEncoding(quotedFieldPath(field)));
    const QByteArray body = docjson::serialize(DocValue(DocMap { { "fields", payload.encodedFields } }));

    const QPointer<DesktopFirestoreDB> alive(this);
    const RestReply reply = co_await client_.send("PATCH", path, body);
    if (reply.ok() || (!payload.update && reply.statusName() == u"ALREADY_EXISTS")) {
        // ALREADY_EXISTS: an earlier attempt arrived but its answer was lost.
        if (alive && payload.collection == users)
            userWritten(payload.key);
        co_return WriteResult { WriteResult::Outcome::Sent, {} };
    }
    co_return WriteResult { worthRetrying(reply) ? WriteResult::Outcome::RetryLater : WriteResult::Outcome::Refused,
        reply.describe() };
}

} // namespace hw
