#include "qml_test_game.h"

#include "store_test_support.h"

#include <cmath>

#include "auth/auth_backend.h"
#include "controllers/auth_controller.h"
#include "controllers/outbox_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "core/utils.h"
#include "data/firebase_db.h"
#include "data/write_queue.h"
#include "models/answer_model.h"
#include "models/doc_json.h"
#include "notifications/in_process_notification_facility.h"
#include "notifications/notification_service.h"
#include "services/notice_queue.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace hw::test {
namespace {

// An outbox that holds as many answers as the test says and sends none.
class CountedOutbox : public WriteQueue {
public:
    // Accepts nothing and sends nothing; only the count is of interest to the dashboard.
    bool enqueue(QueuedWrite) override { return false; }
    void setSender(WriteSender) override { }
    [[nodiscard]] int pendingAnswers() const override { return count_; }
    void onPendingAnswersChanged(std::function<void()> changed) override { listeners_.push_back(std::move(changed)); }
    // Calls every listener on each set, even when the count is unchanged, so the controller
    // re-reads pendingAnswers.
    void setCount(int count)
    {
        count_ = count;
        for (const auto &changed : listeners_)
            changed();
    }

private:
    int count_ = 0;
    std::vector<std::function<void()>> listeners_;
};

// Counts requests as they are created, before anything is sent, so a refused or failing request
// still counts.
class CountingManager : public QNetworkAccessManager {
public:
    // Holds a reference to the factory's counter; each manager the factory makes adds to the same
    // atomic.
    CountingManager(std::atomic<int> &requests, QObject *parent)
        : QNetworkAccessManager(parent)
        , requests_(requests)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        ++requests_;
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    std::atomic<int> &requests_;
};

// Converts a QVariant from QML into a document value, recursing through maps and lists. A map
// entry passes its own key down; a list element gets the list's key, so the elements of
// "emailScores" are treated like the list itself.
DocValue toDoc(const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        DocMap map;
        const QVariantMap in = value.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            map.insert(it.key(), toDoc(it.key(), it.value()));
        return map;
    }
    // A QStringList is read through toList, so its elements arrive as strings and end up as text.
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        DocList list;
        for (const QVariant &v : value.toList())
            list.push_back(toDoc(key, v));
        return list;
    }
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    // QML hands every number over as a double, so whole numbers are turned back into integers,
    // except under "score" or "emailScores", which stay floating. For example, level 2.0 is stored
    // as 2, score 70 as 70.0, and 2.5 stays 2.5 under any key.
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (key == QLatin1String("score") || key == QLatin1String("emailScores") || d != std::floor(d))
            return d;
        return qint64(d);
    }
    // A null or invalid variant becomes a document null; any type not listed falls back to its
    // text.
    case QMetaType::Nullptr:
    case QMetaType::UnknownType:
        return nullptr;
    default:
        return value.toString();
    }
}

// Fields replace entries of the same key; keys not named keep their value.
void merge(DocMap &into, const QVariantMap &fields)
{
    for (auto it = fields.begin(); it != fields.end(); ++it)
        into.insert(it.key(), toDoc(it.key(), it.value()));
}

// A document that does not serialise to a JSON object gives an empty map.
QVariantMap mapOf(const DocMap &doc)
{
    // Through JSON so that QML sees plain values.
    return QJsonDocument::fromJson(docjson::serialize(DocValue(doc))).object().toVariantMap();
}

} // namespace

QNetworkAccessManager *CountingNetworkFactory::create(QObject *parent)
{
    return new CountingManager(requests, parent);
}

// Blocks the toolbox join and marks the service registry ready before settling, so that the
// start-up work queued by the fixture runs with no master attempt.
QmlTestGame::QmlTestGame(CountingNetworkFactory &network, QObject *parent)
    : QObject(parent)
    , network_(network)
    , game_(std::make_unique<GameFixture>(12))
{
    // The pages never reach for a toolbox master: a start with none would hold the loading
    // overlay over the page for the whole attempt. The link has tests of its own.
    FirebaseDB::instance().setToolboxJoin([](const std::function<void()> &) {});
    ServiceRegistry::instance().markReady();
    GameFixture::settle();
}

QmlTestGame::~QmlTestGame() = default;

// Stores without settling, so a player added before signInAs is already there when the binding
// reads it.
QString QmlTestGame::addPlayer(const QString &uid, const QVariantMap &fields)
{
    DocMap doc = game_->addPlayer(uid).toMap();
    merge(doc, fields);
    game_->store().put(QStringLiteral("users"), uid, doc);
    return uid;
}

// A player with no document gets a new one made only of the given fields.
void QmlTestGame::updatePlayer(const QString &uid, const QVariantMap &fields)
{
    DocMap doc = game_->store().document(QStringLiteral("users"), uid).value_or(DocMap {});
    merge(doc, fields);
    game_->store().put(QStringLiteral("users"), uid, doc);
    settle();
}

QVariantMap QmlTestGame::player(const QString &uid) const
{
    const auto doc = game_->store().document(QStringLiteral("users"), uid);
    return doc ? mapOf(*doc) : QVariantMap {};
}

// Settles after binding, so the player's document has reached the controllers before the test goes
// on.
void QmlTestGame::signInAs(const QString &uid)
{
    game_->signInAs(uid);
    settle();
}

void QmlTestGame::bindSharedLists()
{
    service<UserController>().bindUsersStream();
    service<PhishingReasonController>().bindPhishingReasonStream();
    service<PhishingTypeController>().bindPhishingTypeStream();
    settle();
}

// Awaits the sign-out only when someone is signed in, so calling it twice is harmless.
void QmlTestGame::signOut()
{
    if (service<AuthController>().isSignedIn())
        hw::testing::await(service<AuthController>().signOut());
    settle();
}

// Fills the sign-up form as a player would, accepts the policy, and waits until the user
// controller holds the new player's document.
QString QmlTestGame::signUp(
    const QString &name, const QString &email, const QString &password, const QString &organisation)
{
    auto &auth = service<AuthController>();
    auth.setNameField(name);
    auth.setOrganisationField(organisation);
    auth.setEmailField(email);
    auth.setPasswordField(password);
    auth.setPolicyAccepted(true);
    hw::testing::await(auth.createUser());
    // The uid is empty when the account controller holds no user after the sign-up.
    QString uid = auth.firebaseUser() ? auth.firebaseUser()->uid : QString();
    waitFor([&] { return service<UserController>().currentUser().has_value(); });
    settle();
    return uid;
}

void QmlTestGame::putEmail(const QString &id, const QVariantMap &fields)
{
    DocMap doc {
        { "emailId", id },
        { "language", "en" },
        { "isVerified", true },
        { "lastUpdated", "2026-02-01T00:00:00.000Z" },
        { "date", "Tue, 4 Nov 2025 09:12" },
        { "subject", "Your parcel is waiting" },
        { "from",
            DocList { DocMap { { "name", "Northwind Parcel" }, { "email", "noreply@northwind-parcel.example" } } } },
        { "to", DocList { DocMap { { "name", "Alex Morgan" }, { "email", "alex.morgan@example.com" } } } },
        { "cc", DocList {} },
        { "text", "Dear Alex Morgan, your parcel is waiting." },
        { "problemZones", DocList { DocValue("Body"), DocValue("Other") } },
        { "reasons", DocList { DocValue("reason-weird-link") } },
        { "phishingTypes", DocList { DocValue("type-delivery-scams") } },
    };
    merge(doc, fields);
    game_->store().put(QStringLiteral("emails"), id, doc);
    settle();
}

// Clears the collection in one batch, so the controllers see a single change.
void QmlTestGame::removeEmails()
{
    WriteBatch batch;
    batch.clearCollection(QStringLiteral("emails"));
    game_->store().apply(batch);
    settle();
}

QVariantList QmlTestGame::answersOf(const QString &uid) const
{
    QVariantList out;
    for (const auto &[key, doc] : game_->store().documents(QStringLiteral("answers"))) {
        const QVariantMap answer = mapOf(doc);
        if (answer.value(QStringLiteral("userId")).toString() == uid)
            out << answer;
    }
    return out;
}

void QmlTestGame::putDocument(const QString &collection, const QString &id, const QVariantMap &fields)
{
    DocMap doc;
    merge(doc, fields);
    game_->store().put(collection, id, doc);
    settle();
}

// The outbox is made once and kept in outbox_, so the pointer handed to the controller stays valid
// while it follows it. Later counts reuse the same object and notify its listeners.
void QmlTestGame::setWaitingAnswers(int count)
{
    auto &controller = service<OutboxController>();
    // Returns before touching outbox_, which keeps its count until a later non-zero call.
    if (count == 0) {
        controller.follow(nullptr);
        return;
    }
    if (!outbox_)
        outbox_ = std::make_unique<CountedOutbox>();
    // outbox_ only ever holds a CountedOutbox, which is made just above.
    auto &outbox = static_cast<CountedOutbox &>(*outbox_);
    outbox.setCount(count);
    controller.follow(&outbox);
}

// Adds or drops a temporary SQLite trigger named "refuse_" plus the collection, which aborts any
// insert of a row for that collection. Both statements use IF (NOT) EXISTS, so turning it on or
// off twice is harmless.
void QmlTestGame::refuseWrites(const QString &collection, bool refuse)
{
    // The name becomes part of the trigger's SQL.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z]+$"));
    // Only letters may pass, because the name is pasted into the SQL text unquoted as part of the
    // trigger name and inside quotes in the WHEN clause.
    if (!plainName.match(collection).hasMatch())
        qFatal("refuseWrites: not a collection name");
    const QString trigger = QStringLiteral("refuse_") + collection;
    const QString sql = refuse ? QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 BEFORE INSERT ON documents "
                                                "WHEN NEW.collection = '%2' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                     .arg(trigger, collection)
                               : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger);
    game_->store().connection().exec(sql.toUtf8().constData());
}

QString QmlTestGame::putAnswer(const QString &uid, const QString &emailId, int level, double score)
{
    AnswerModel answer;
    answer.answerId = newUuid();
    answer.emailId = emailId;
    answer.userId = uid;
    answer.score = score;
    answer.level = level;
    answer.duration = 10;
    answer.answer = Answer { true, {}, {}, {} };
    game_->store().put(QStringLiteral("answers"), answer.answerId, answer.toMap());
    settle();
    return answer.answerId;
}

int QmlTestGame::documentCount(const QString &collection) const
{
    return int(game_->store().documents(collection).size());
}

QVariantList QmlTestGame::documents(const QString &collection) const
{
    QVariantList out;
    for (const auto &[key, doc] : game_->store().documents(collection))
        out << mapOf(doc);
    return out;
}

QVariantList QmlTestGame::notices() const
{
    QVariantList out;
    for (const Notice &n : service<NoticeQueue>().history())
        out << QVariantMap { { "title", n.title }, { "message", n.message }, { "seconds", n.seconds } };
    return out;
}

// Returns an empty string when the outbox file cannot be opened or holds no code line.
QString QmlTestGame::lastResetCode() const
{
    QFile outbox(resetOutboxPath());
    if (!outbox.open(QIODevice::ReadOnly))
        return {};
    QString code;
    // Goes through every match and keeps the last, so the newest message in the file wins.
    for (auto it = QRegularExpression(QStringLiteral("Code: (\\S+)")).globalMatch(QString::fromUtf8(outbox.readAll()));
         it.hasNext();)
        code = it.next().captured(1);
    return code;
}

QString QmlTestGame::preference(const QString &key) const
{
    return localstore::value(key).toString();
}

// Emits by hand, because the counter is a plain atomic with no signal of its own.
void QmlTestGame::resetNetworkCount()
{
    network_.requests = 0;
    emit networkRequestsChanged();
}

void QmlTestGame::startReminders()
{
    service<NotificationService>().init(std::make_unique<InProcessNotificationFacility>());
}

// Emits after every settle, since settling is when pages send their requests, so QML bindings on
// networkRequests read the count again.
void QmlTestGame::settle()
{
    GameFixture::settle();
    emit networkRequestsChanged();
}

} // namespace hw::test
