// The cloud document store over Firestore's REST interface, against an in-test fake of the
// service on 127.0.0.1: the document store contract, then what only the desktop does.
#include "adapter_contract.h"
#include "core/debug_log.h"
#include "data/desktop_firestore_db.h"
#include "data/write_outbox.h"
#include "firestore_rest_fake.h"
#include "store_test_support.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using namespace hw::testing;
using namespace std::chrono_literals;

namespace {

using Documents = QList<QPair<QString, DocMap>>;
using FakeFault = std::function<void(hw::testing::FirestoreRestFake &)>;

// Every request carries this fixed text as its token, and requestsCarryThePlayersToken compares
// the fake's recorded tokens against this exact string, so the two must change together.
QCoro::Task<QString> playerToken()
{
    co_return QStringLiteral("player-id-token");
}

// The store, its queue and the fake it talks to, with short waits so the tests run fast.
struct DesktopRig {
    // Members are built in declaration order and destroyed in reverse. The fake comes first
    // because the store below reads its project id and host when it is built, and it is destroyed
    // only after the store and the outbox.
    FirestoreRestFake fake;
    QNetworkAccessManager network;
    QTemporaryDir folder;
    // The outbox file lives in the temporary folder declared just above, so the folder exists when
    // the path is taken and is removed only after the outbox is gone; each rig has its own file,
    // so no queued write carries over between tests.
    WriteOutbox queue { folder.filePath(QStringLiteral("outbox.sqlite")), OutboxBackoff { 20ms, 200ms } };
    // Declared last because its constructor takes the fake's endpoint, the network manager, the
    // token coroutine and the outbox, all of which must already exist; the tests that count
    // requests over a few hundred milliseconds depend on the Options value given here.
    DesktopFirestoreDB db { FirestoreEndpoint { fake.projectId(), fake.hostAndPort() }, network, playerToken, queue,
        DesktopFirestoreDB::Options { 50ms } };

    // Until every write that returned at once was sent or dropped.
    [[nodiscard]] bool settled(int ms = 5000)
    {
        // qWaitFor keeps processing events while it checks, which lets the outbox send; it returns
        // false once ms pass with writes still pending, so callers wrap it in QVERIFY instead of
        // hanging.
        return QTest::qWaitFor([&] { return queue.pendingWrites() == 0; }, ms);
    }
};

// Plugs the rig into the shared adapter contract: the contract drives the store through adapter(),
// while putDocument and document reach the fake directly, so seeded and inspected data bypass the
// code under test.
class DesktopBackend : public ContractBackend {
public:
    FirestoreAdapter &adapter() override { return rig_.db; }
    void putDocument(const QString &collection, const QString &key, const DocMap &body) override
    {
        rig_.fake.put(collection, key, body);
    }
    std::optional<DocMap> document(const QString &collection, const QString &key) override
    {
        return rig_.fake.document(collection, key);
    }
    // The service's refusals are the desktop cases below; there is no disk to fill.
    bool refuseWrites(WriteFault) override { return false; }
    [[nodiscard]] bool keepsWriteOrder() const override { return false; }
    [[nodiscard]] Semantics semantics() const override
    {
        // liveLists is false because a list is read by one query and never polled, as
        // listsAreReadOnceInTheDesktopOrder checks; writesConfirmLater is true because a write
        // returns at once and reaches the fake only when the outbox sends it, which is why settle
        // has to wait.
        return { .liveLists = false, .emailsNewestFirst = false, .writesConfirmLater = true };
    }
    // QVERIFY in a void function records the failure and returns from settle only.
    void settle() override { QVERIFY(rig_.settled()); }

private:
    // Held by value, so every backend the contract's factory makes has its own fake, network
    // manager, folder and outbox.
    DesktopRig rig_;
};

} // namespace

class TstDesktopFirestoreDB : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each run of a test function, each data row
    // included, so no fake documents, recorded requests or queued writes carry over between cases.
    void init() { rig_ = std::make_unique<DesktopRig>(); }
    void cleanup() { rig_.reset(); }

    void requestsCarryThePlayersToken();
    void listsAreReadOnceInTheDesktopOrder_data();
    void listsAreReadOnceInTheDesktopOrder();
    void oneUnreadableDocumentFailsTheWholeList();
    void failedReadsDeliverAnErrorWithTheirLine_data();
    void failedReadsDeliverAnErrorWithTheirLine();
    void queuedWritesSurviveDroppedConnectionsInOrder();
    void refusedWriteIsDroppedAndTheNextGoesOn();
    void sendingIsClassified_data();
    void sendingIsClassified();
    void currentUserIsPolledAndDeliveredOnlyOnChange();
    void pollingPausesAndResumes();
    void answerListLogsItsCount();
    void deletingAMissingUserSucceeds();
    void fakeRefusesWhatTheServiceRefuses_data();
    void fakeRefusesWhatTheServiceRefuses();
    void boardAsksForItsRowsAndCountsOnlyPastThem();
    void boardWithoutCountStillShowsItsRows_data();
    void boardWithoutCountStillShowsItsRows();

private:
    DesktopFirestoreDB &db() { return rig_->db; }
    FirestoreRestFake &fake() { return rig_->fake; }
    // Owned through a pointer so that init can build a whole new rig, whose QObject members cannot
    // be reassigned, and cleanup can destroy it before the next case.
    std::unique_ptr<DesktopRig> rig_;
};

// One read and one write each go out with the player's token; the recorded list holding exactly
// two entries also shows that no other request reached the fake.
void TstDesktopFirestoreDB::requestsCarryThePlayersToken()
{
    fake().put("users", "u1", userDoc("u1", 0, 0.0));
    Deliveries<std::vector<UserModel>> d;
    Subscription s = db().usersStream(d.handlers());
    QVERIFY(d.waitFor(1));
    QVERIFY(db().submitAnAnswer(answer("a1", "u1", 0)));
    // submitAnAnswer returns before the write is sent; without waiting for the outbox, the second
    // token and the answers/a1 document would not be there yet.
    QVERIFY(rig_->settled());
    QCOMPARE(fake().tokens(), (QStringList { "player-id-token", "player-id-token" }));
    QVERIFY(fake().document("answers", "a1"));
}

// QTest::addColumn and QFETCH carry only registered metatypes, hence these declarations for the
// two std::function column types.
Q_DECLARE_METATYPE(std::function<QStringList(DesktopFirestoreDB &)>)
Q_DECLARE_METATYPE(FakeFault)

void TstDesktopFirestoreDB::listsAreReadOnceInTheDesktopOrder_data()
{
    // Reads one list and says its ids in the order delivered.
    using Read = std::function<QStringList(DesktopFirestoreDB &)>;
    QTest::addColumn<QString>("collection");
    QTest::addColumn<Documents>("documents");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QStringList>("expected");

    // Builds a verified e-mail keyed by id, with its time given as ISO text; the rows below vary
    // only the language and the time.
    auto email = [](const char *id, const char *language, const char *at) {
        return QPair<QString, DocMap>(id, emailDoc(id, language, DocValue(at), true));
    };
    auto named = [](DocMap m, const char *name) {
        m.insert("name", name);
        return m;
    };
    // Generic over the model type, which is deduced from the member pointer. It subscribes, waits
    // for the first delivery, and returns the single entry "error" on a timeout or on any
    // delivered error, so a failing read never matches an expected id list. The subscription lives
    // only inside the read.
    auto listOf = []<typename Model>(auto subscribe, QString Model::*id) {
        return Read([subscribe, id](DesktopFirestoreDB &db) {
            Deliveries<std::vector<Model>> d;
            Subscription s = subscribe(db, d.handlers());
            if (!d.waitFor(1) || !d.errors.isEmpty())
                return QStringList { "error" };
            return idsOf(d.last(), id);
        });
    };
    // The e-mails are stored newest first, yet delivered old then new, so the order is ascending
    // by time; the French e-mail is left out by the language filter.
    QTest::newRow("e-mails, oldest lastUpdated first, one language, verified")
        << "emails"
        << Documents { email("new", "en", "2026-03-01T00:00:00.000"), email("old", "en", "2026-01-01T00:00:00.000"),
               email("fr", "fr", "2026-02-01T00:00:00.000") }
        << listOf([](DesktopFirestoreDB &db, auto h) { return db.emailsStream("en", h); }, &EmailModel::emailId)
        << QStringList { "old", "new" };
    // Names Zebra, Apple and Mango under keys a, b and c sort to Apple, Mango, Zebra, giving b, c,
    // a rather than the key order.
    QTest::newRow("reasons by name, not by key")
        << "phishingReasons"
        << Documents { { "a", named(reasonDoc("a"), "Zebra") }, { "b", named(reasonDoc("b"), "Apple") },
               { "c", named(reasonDoc("c"), "Mango") } }
        << listOf([](DesktopFirestoreDB &db, auto h) { return db.phishingReasonStream(h); },
               &PhishingReason::phishingReasonId)
        << QStringList { "b", "c", "a" };
    QTest::newRow("types by name, not by key")
        << "phishingTypes"
        << Documents { { "a", named(typeDoc("a"), "Whaling") }, { "b", named(typeDoc("b"), "Bait") } }
        << listOf(
               [](DesktopFirestoreDB &db, auto h) { return db.phishingTypeStream(h); }, &PhishingType::phishingTypeId)
        << QStringList { "b", "a" };
    // b has the highest level (3) and comes first. a and c share level 2, and c's whole-number 95
    // sorts before a's 90.0, so levels and scores both sort descending and an integer score
    // compares as a number.
    QTest::newRow("users by level, then score, a whole-number score among them")
        << "users"
        << Documents { { "a", userDoc("a", 2, 90.0) }, { "b", userDoc("b", 3, 10.0) },
               { "c",
                   [] {
                       DocMap m = userDoc("c", 2, 0.0);
                       m.insert("score", 95);
                       return m;
                   }() } }
        << listOf([](DesktopFirestoreDB &db, auto h) { return db.usersStream(h); }, &UserModel::uid)
        << QStringList { "b", "c", "a" };
}

void TstDesktopFirestoreDB::listsAreReadOnceInTheDesktopOrder()
{
    using Read = std::function<QStringList(DesktopFirestoreDB &)>;
    QFETCH(QString, collection);
    QFETCH(Documents, documents);
    QFETCH(Read, read);
    QFETCH(QStringList, expected);
    // The documents are seeded through the fake directly and its request log is then cleared, so
    // only the store's own requests are counted below.
    for (const auto &[key, doc] : documents)
        fake().put(collection, key, doc);
    fake().clearRequests();
    QCOMPARE(read(db()), expected);
    QCOMPARE(fake().requests().size(), 1); // one query, no polling afterwards
    // Waiting 200 ms and counting again shows that no later poll follows the first query.
    QTest::qWait(200);
    QCOMPARE(fake().requests().size(), 1);
}

void TstDesktopFirestoreDB::oneUnreadableDocumentFailsTheWholeList()
{
    // Two answers for p1 at level 1; one of them has a whole-number score, which the answer reader
    // refuses.
    fake().put("answers", "good", answer("good", "p1", 1).toMap());
    DocMap bad = answer("bad", "p1", 1).toMap();
    bad.insert("score", 100); // whole number where the reader wants floating point
    fake().put("answers", "bad", bad);
    LogCapture log;
    Deliveries<std::vector<AnswerModel>> d;
    Subscription s = db().answersStream("p1", 1, d.handlers());
    QVERIFY(d.waitFor(1));
    // The readable answer is not delivered on its own: the whole list fails as one error, whose
    // text names the offending document as collection/key.
    QCOMPARE(d.values.size(), 0u);
    QCOMPARE(d.errors.size(), 1);
    QVERIFY(d.errors.front().contains("answers/bad"));
    QVERIFY(log.contains("Failed to stream answers"));
}

void TstDesktopFirestoreDB::failedReadsDeliverAnErrorWithTheirLine_data()
{
    // The other rows answer the request with that HTTP status.
    QTest::addColumn<int>("status"); // 0: the connection is dropped
    QTest::newRow("dropped connection") << 0;
    QTest::newRow("permission denied") << 403;
    QTest::newRow("index missing") << 400;
    QTest::newRow("unavailable") << 503;
}

void TstDesktopFirestoreDB::failedReadsDeliverAnErrorWithTheirLine()
{
    QFETCH(int, status);
    fake().put("emails", "e1", emailDoc("e1", "en", DocValue("2026-01-01T00:00:00.000"), true));
    // Qt sends a request again by itself once when a kept connection closes: drop them all.
    if (status == 0)
        fake().dropNext(-1);
    else
        fake().failNext(1, status);
    LogCapture log;
    Deliveries<std::vector<EmailModel>> d;
    Subscription s = db().emailsStream("en", d.handlers());
    QVERIFY(d.waitFor(1));
    QCOMPARE(d.errors.size(), 1);
    const QStringList lines = log.lines("store");
    const qsizetype at = lines.indexOf("Failed to stream emails");
    // The error log line is followed by a detail line. For HTTP failures that detail must include
    // the status number; for a dropped connection it is not checked.
    QVERIFY2(at >= 0 && at + 1 < lines.size(), qPrintable(lines.join('\n')));
    if (status != 0)
        QVERIFY(lines[at + 1].contains(QString::number(status)));
    // Asked again once the service is back, the list arrives.
    fake().dropNone();
    Deliveries<std::vector<EmailModel>> again;
    // The second subscription replaces s, and its successful read shows that a failed read leaves
    // the store able to query again.
    s = db().emailsStream("en", again.handlers());
    QVERIFY(again.waitFor(1));
    QCOMPARE(idsOf(again.last(), &EmailModel::emailId), QStringList { "e1" });
}

void TstDesktopFirestoreDB::queuedWritesSurviveDroppedConnectionsInOrder()
{
    fake().put("users", "p1", userDoc("p1", 0, 0.0));
    // Four writes are queued while every request is dropped: two answers, a feedback and a user
    // update. pendingAnswers counts only the answers, hence 2.
    fake().dropNext(-1);
    QVERIFY(db().submitAnAnswer(answer("a1", "p1", 0)));
    QVERIFY(db().sendFeedback("fb1", "Offline feedback"));
    db().updateUser("p1", DocMap { { "score", 10.0 } });
    QVERIFY(db().submitAnAnswer(answer("a2", "p1", 0)));
    QCOMPARE(rig_->queue.pendingAnswers(), 2);
    // At least three dropped requests show that sending goes on while the connection is gone, yet
    // no answer has been stored.
    QVERIFY(QTest::qWaitFor([&] { return fake().requests().size() >= 3; }, 5000));
    QCOMPARE(fake().keys("answers"), QStringList {});

    fake().dropNone();
    // Clearing the log once dropping stops keeps only the requests that succeed, so the PATCH list
    // below is the order of delivery.
    fake().clearRequests();
    QVERIFY(rig_->settled());
    QCOMPARE(fake().keys("answers"), (QStringList { "a1", "a2" }));
    QVERIFY(fake().document("feedbacks", "fb1"));
    QCOMPARE(*fake().document("users", "p1")->find(u"score"), DocValue(10.0));
    QStringList writes = fake().requests().filter("PATCH");
    for (QString &w : writes)
        w = w.section(u'?', 0, 0);
    // The sends follow the call order, with the user update between the feedback and the second
    // answer, even though each of them failed at first.
    QCOMPARE(
        writes, (QStringList { "PATCH /answers/a1", "PATCH /feedbacks/fb1", "PATCH /users/p1", "PATCH /answers/a2" }));
    QCOMPARE(rig_->queue.pendingAnswers(), 0);
}

void TstDesktopFirestoreDB::refusedWriteIsDroppedAndTheNextGoesOn()
{
    // The player's document is gone: the update must not make a half document of it.
    LogCapture log;
    // The player's document was never put in the fake, so this update must be refused with
    // NOT_FOUND rather than create users/gone.
    db().updateUser("gone", DocMap { { "theme", "dark" } });
    QVERIFY(db().submitAnAnswer(answer("a1", "gone", 0)));
    QVERIFY(rig_->settled());
    QCOMPARE(fake().document("users", "gone"), std::nullopt);
    QVERIFY(fake().document("answers", "a1"));
    // Exactly one log line names both users/gone and NOT_FOUND; QVERIFY2 prints the captured lines
    // when the count differs.
    QVERIFY2(log.lines().filter("users/gone").filter("NOT_FOUND").size() == 1, qPrintable(log.lines().join('\n')));
}

// Status 0 is a dropped connection. A lost connection, 401, 429 and the 5xx statuses are retried
// later, while 400, 403 and 404 are refused. 409 means the document is already stored, for example
// by an earlier send whose reply was lost, so it counts as sent.
void TstDesktopFirestoreDB::sendingIsClassified_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("outcome");
    const int sent = int(WriteResult::Outcome::Sent);
    const int retry = int(WriteResult::Outcome::RetryLater);
    const int refused = int(WriteResult::Outcome::Refused);
    QTest::newRow("stored") << 200 << sent;
    QTest::newRow("no network") << 0 << retry;
    QTest::newRow("token expired") << 401 << retry;
    QTest::newRow("too many requests") << 429 << retry;
    QTest::newRow("server error") << 500 << retry;
    QTest::newRow("unavailable") << 503 << retry;
    QTest::newRow("bad request") << 400 << refused;
    QTest::newRow("permission denied") << 403 << refused;
    QTest::newRow("not found") << 404 << refused;
    QTest::newRow("already there from a lost answer") << 409 << sent;
}

void TstDesktopFirestoreDB::sendingIsClassified()
{
    QFETCH(int, status);
    QFETCH(int, outcome);
    // The write is sent here, by hand, rather than by a queue.
    QTemporaryDir folder;
    // A separate outbox and store, built without Options and sharing only the rig's fake and
    // network manager, so the call below is the only send of this write.
    WriteOutbox idle(folder.filePath(QStringLiteral("outbox.sqlite")));
    DesktopFirestoreDB store(
        FirestoreEndpoint { fake().projectId(), fake().hostAndPort() }, rig_->network, playerToken, idle);
    if (status == 0)
        fake().dropNext(-1);
    else if (status != 200)
        fake().failNext(1, status);
    // A hand-built queued answer: the target collection and key, the fields in the service's typed
    // form (one stringValue here), an empty mask and update false.
    const QueuedWrite write { QueuedWrite::Kind::Answer, "answers/a1",
        QByteArray("{\"collection\":\"answers\",\"key\":\"a1\",\"fields\":{\"userId\":{\"stringValue\":\"p1\"}},"
                   "\"mask\":[],\"update\":false}") };
    const WriteResult result = await(store.sendQueued(write));
    QCOMPARE(int(result.outcome), outcome);
    // reason is empty exactly when the outcome is Sent, the 409 row included, and filled for every
    // retry or refusal.
    QCOMPARE(result.reason.isEmpty(), outcome == int(WriteResult::Outcome::Sent));
}

void TstDesktopFirestoreDB::currentUserIsPolledAndDeliveredOnlyOnChange()
{
    fake().put("users", "u1", userDoc("u1", 0, 0.0));
    Deliveries<UserModel> d;
    // The second argument maps each user that is read before delivery; here it is the identity, so
    // each delivery is the stored document.
    Subscription s = db().currentUserStream(
        "u1", [](UserModel u) { return u; }, d.handlers());
    QVERIFY(d.waitFor(1));
    fake().clearRequests();
    // Nothing arrives for 300 ms although at least two GETs of users/u1 went out, so an unchanged
    // poll is not delivered.
    QVERIFY(d.staysQuiet(300)); // polled, unchanged: nothing delivered
    QVERIFY(fake().requests().filter("GET /users/u1").size() >= 2);

    // A change made elsewhere arrives with the next poll.
    DocMap renamed = userDoc("u1", 0, 0.0);
    renamed.insert("name", "Elsewhere");
    // A write made directly in the fake, not through the store, stands for another client's
    // change.
    fake().put("users", "u1", renamed);
    QVERIFY(d.waitFor(2));
    QCOMPARE(d.last().name, QStringLiteral("Elsewhere"));

    // A dropped poll is said once, then the document arrives again when it changes.
    fake().dropNext(-1);
    // The third delivery is the error, so the count covers errors as well as values; staysQuiet
    // then shows that further dropped polls add no more errors.
    QVERIFY(d.waitFor(3));
    QCOMPARE(d.errors.size(), 1);
    QVERIFY(d.staysQuiet(200));
    fake().dropNone();
    // The fourth delivery carries the same name as before the error even though the fake's
    // document did not change, so the first good poll after a failure is delivered whether or not
    // the document changed.
    QVERIFY(d.waitFor(4));
    QCOMPARE(d.last().name, QStringLiteral("Elsewhere"));
}

void TstDesktopFirestoreDB::pollingPausesAndResumes()
{
    QTemporaryDir folder;
    WriteOutbox queue(folder.filePath(QStringLiteral("outbox.sqlite")));
    DesktopFirestoreDB slow(FirestoreEndpoint { fake().projectId(), fake().hostAndPort() }, rig_->network, playerToken,
        queue, DesktopFirestoreDB::Options { 50ms });
    fake().put("users", "u1", userDoc("u1", 0, 0.0));
    // Polling is switched off before subscribing. The first read still goes out, but no request
    // reaches the fake during the next 250 ms although the document changed, and only one delivery
    // is made.
    slow.setPollingAllowed(false);
    Deliveries<UserModel> d;
    Subscription s = slow.currentUserStream(
        "u1", [](UserModel u) { return u; }, d.handlers());
    QVERIFY(d.waitFor(1)); // the first reading still happens
    fake().clearRequests();
    DocMap renamed = userDoc("u1", 0, 0.0);
    renamed.insert("name", "While hidden");
    fake().put("users", "u1", renamed);
    QTest::qWait(250);
    QCOMPARE(fake().requests().size(), 0);
    QCOMPARE(d.count, 1);

    // Shown again: read at once.
    slow.setPollingAllowed(true);
    // The second delivery carries the name written while polling was off, so the change was held
    // back, not lost.
    QVERIFY(d.waitFor(2));
    QCOMPARE(d.last().name, QStringLiteral("While hidden"));
}

void TstDesktopFirestoreDB::answerListLogsItsCount()
{
    fake().put("answers", "a1", answer("a1", "p1", 2).toMap());
    fake().put("answers", "a2", answer("a2", "p1", 2).toMap());
    LogCapture log;
    Deliveries<std::vector<AnswerModel>> d;
    Subscription s = db().answersStream("p1", 2, d.handlers());
    QVERIFY(d.waitFor(1));
    // The expected text is the player p1, then level 2, then the number of answers read, here the
    // two that were seeded.
    QVERIFY2(log.contains("New answer list for p1 at level 2 2"), qPrintable(log.lines().join('\n')));
}

void TstDesktopFirestoreDB::deletingAMissingUserSucceeds()
{
    // Whether the service answers a delete of nothing with NOT_FOUND is not settled.
    fake().failNext(1, 404);
    QCOMPARE(await(db().deleteUser("nobody")), QStringLiteral("nobody"));
    fake().put("users", "u1", userDoc("u1", 0, 0.0));
    // A 403 is not excused: the delete throws StoreError, the failure is logged, and the fake
    // keeps users/u1.
    fake().failNext(1, 403);
    LogCapture log;
    QVERIFY_THROWS_EXCEPTION(StoreError, await(db().deleteUser("u1")));
    QVERIFY(log.contains("Failed to delete a user"));
    QVERIFY(fake().document("users", "u1"));
}

// Yields an empty token; the no-token row expects a request made with it to be refused with 403
// PERMISSION_DENIED.
QCoro::Task<QString> noToken()
{
    co_return QString();
}

// Each row is a raw request that the fake must refuse with this HTTP status and with the status
// name from its error body. The requests go through FirestoreRestClient, not the store, so the
// fake's own checks are what is tested.
void TstDesktopFirestoreDB::fakeRefusesWhatTheServiceRefuses_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusName");
    auto fields = [](const char *json) { return QByteArray("{\"fields\":") + json + '}'; };
    QTest::newRow("no token") << false << QByteArray("GET") << "/users/u1" << QByteArray() << 403
                              << "PERMISSION_DENIED";
    QTest::newRow("integer with a fraction")
        << true << QByteArray("PATCH") << "/users/u2" << fields(R"({"level":{"integerValue":"1.5"}})") << 400
        << "INVALID_ARGUMENT";
    QTest::newRow("two kinds in one value")
        << true << QByteArray("PATCH") << "/users/u2" << fields(R"({"level":{"integerValue":"1","doubleValue":1}})")
        << 400 << "INVALID_ARGUMENT";
    QTest::newRow("list directly in a list")
        << true << QByteArray("PATCH") << "/users/u2"
        << fields(R"({"l":{"arrayValue":{"values":[{"arrayValue":{}}]}}})") << 400 << "INVALID_ARGUMENT";
    QTest::newRow("unknown member") << true << QByteArray("PATCH") << "/users/u2"
                                    << QByteArray(R"({"fields":{},"extra":1})") << 400 << "INVALID_ARGUMENT";
    // The mask lists only name, while the body sets theme, a field outside the mask.
    QTest::newRow("field outside the mask")
        << true << QByteArray("PATCH") << "/users/u1?updateMask.fieldPaths=name"
        << fields(R"({"theme":{"stringValue":"dark"}})") << 400 << "INVALID_ARGUMENT";
    // currentDocument.exists=true on the missing u2 turns the update into NOT_FOUND instead of a
    // create; in the next row, exists=false on the existing u1 gives ALREADY_EXISTS.
    QTest::newRow("update of a missing document")
        << true << QByteArray("PATCH") << "/users/u2?currentDocument.exists=true&updateMask.fieldPaths=theme"
        << fields(R"({"theme":{"stringValue":"dark"}})") << 404 << "NOT_FOUND";
    QTest::newRow("create over an existing document")
        << true << QByteArray("PATCH") << "/users/u1?currentDocument.exists=false" << fields("{}") << 409
        << "ALREADY_EXISTS";
    QTest::newRow("missing document") << true << QByteArray("GET") << "/users/nobody" << QByteArray() << 404
                                      << "NOT_FOUND";
    QTest::newRow("query with an unsupported operator")
        << true << QByteArray("POST") << ":runQuery"
        << QByteArray(R"({"structuredQuery":{"from":[{"collectionId":"users"}],"where":{"fieldFilter":)"
                      R"({"field":{"fieldPath":"level"},"op":"GREATER_THAN","value":{"integerValue":"1"}}}}})")
        << 400 << "INVALID_ARGUMENT";
    QTest::newRow("query with a bad value")
        << true << QByteArray("POST") << ":runQuery"
        << QByteArray(R"({"structuredQuery":{"from":[{"collectionId":"users"}],"where":{"fieldFilter":)"
                      R"({"field":{"fieldPath":"level"},"op":"EQUAL","value":{"integerValue":"one"}}}}})")
        << 400 << "INVALID_ARGUMENT";
    // A shared query body that orders by level and then by document name, two orders, which the
    // cursor rows below overrun or contradict.
    const QByteArray users = R"("from":[{"collectionId":"users"}],"orderBy":[{"field":{"fieldPath":"level"}},)"
                             R"({"field":{"fieldPath":"__name__"}}])";
    QTest::newRow("negative limit") << true << QByteArray("POST") << ":runQuery"
                                    << QByteArray(R"({"structuredQuery":{)" + users + R"(,"limit":-1}})") << 400
                                    << "INVALID_ARGUMENT";
    // Three cursor values against the two orders above.
    QTest::newRow("cursor with more values than orders")
        << true << QByteArray("POST") << ":runQuery"
        << QByteArray(R"({"structuredQuery":{)" + users
               + R"(,"endAt":{"values":[{"integerValue":"1"},{"integerValue":"1"},{"integerValue":"1"}]}}})")
        << 400 << "INVALID_ARGUMENT";
    // The second cursor value names a document under answers, while the query reads users.
    QTest::newRow("cursor naming a document of another collection")
        << true << QByteArray("POST") << ":runQuery"
        << QByteArray(R"({"structuredQuery":{)" + users
               + R"(,"endAt":{"values":[{"integerValue":"1"},{"referenceValue":)"
                 R"("projects/demo-hookwarden/databases/(default)/documents/answers/a1"}]}}})")
        << 400 << "INVALID_ARGUMENT";
    QTest::newRow("aggregation other than a count")
        << true << QByteArray("POST") << ":runAggregationQuery"
        << QByteArray(R"({"structuredAggregationQuery":{"structuredQuery":{)" + users
               + R"(},"aggregations":[{"alias":"s","sum":{"field":{"fieldPath":"score"}}}]}})")
        << 400 << "INVALID_ARGUMENT";
    QTest::newRow("aggregation without aggregations")
        << true << QByteArray("POST") << ":runAggregationQuery"
        << QByteArray(R"({"structuredAggregationQuery":{"structuredQuery":{)" + users + R"(},"aggregations":[]}})")
        << 400 << "INVALID_ARGUMENT";
}

void TstDesktopFirestoreDB::fakeRefusesWhatTheServiceRefuses()
{
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, statusName);
    fake().put("users", "u1", userDoc("u1", 1, 0.0));
    FirestoreRestClient client(FirestoreEndpoint { fake().projectId(), fake().hostAndPort() }, rig_->network,
        signedIn ? playerToken : noToken);
    const RestReply reply = await(client.send(verb, path, body));
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.statusName(), statusName); // the service's error shape: {"error": {code, message, status}}
    // After every refusal u1 is still the seeded document and u2 does not exist, so a refused
    // request writes nothing.
    QCOMPARE(fake().document("users", "u1"), std::optional<DocMap>(userDoc("u1", 1, 0.0)));
    QCOMPARE(fake().document("users", "u2"), std::nullopt);
}

namespace {

// Seeds each player with communitySharing set, so that all of them show on the community board.
void putPlayers(FirestoreRestFake &fake, std::initializer_list<std::tuple<const char *, int, double>> players)
{
    for (const auto &[key, level, score] : players) {
        DocMap doc = userDoc(key, level, score);
        doc.insert("communitySharing", true);
        fake.put("users", key, doc);
    }
}

} // namespace

// The rows come from one bounded query; the count runs only for a viewer past them, and a
// board that nobody writes to is read once.
void TstDesktopFirestoreDB::boardAsksForItsRowsAndCountsOnlyPastThem()
{
    putPlayers(fake(), { { "a", 3, 10.0 }, { "b", 2, 5.0 }, { "c", 1, 0.0 } });
    Deliveries<BoardDelivery> shown, past;
    // Levels 3, 2 and 1 give the board order a, b, c. The request asks for two rows with viewer b,
    // who is among them, so rank 2 comes from the rows alone and one runQuery is the only request.
    Subscription s = db().leaderboardStream({ BoardKind::Community, {}, "b", 2 }, shown.handlers());
    QVERIFY(shown.waitFor(1));
    QCOMPARE(fake().requests(), QStringList { "POST :runQuery" });
    QCOMPARE(shown.last().viewerRank, std::optional<qint64>(2));

    fake().clearRequests();
    // With one row, only a is shown. c is past it, so the store reads c's document and runs a
    // count aggregation, which gives rank 3.
    Subscription t = db().leaderboardStream({ BoardKind::Community, {}, "c", 1 }, past.handlers());
    QVERIFY(past.waitFor(1));
    QCOMPARE(fake().requests(), (QStringList { "POST :runQuery", "GET /users/c", "POST :runAggregationQuery" }));
    QCOMPARE(past.last().viewerRank, std::optional<qint64>(3));

    // A write straight into the fake; neither board delivers again afterwards.
    fake().put("users", "b", userDoc("b", 9, 0.0)); // another client's write
    QVERIFY(shown.staysQuiet(200));
    // Zero is enough here, because the 200 ms just spent waiting on shown covered this board too.
    QVERIFY(past.staysQuiet(0));
}

void TstDesktopFirestoreDB::boardWithoutCountStillShowsItsRows_data()
{
    // Each fault is applied after the players are seeded: either aggregations are refused, or c is
    // rewritten with communitySharing kept but with a numeric name, which its reader refuses.
    QTest::addColumn<FakeFault>("fault");
    QTest::addColumn<QString>("logged");
    QTest::newRow("count refused") << FakeFault([](FirestoreRestFake &f) { f.refuseAggregations(true); })
                                   << "FAILED_PRECONDITION";
    QTest::newRow("viewer's document damaged") << FakeFault([](FirestoreRestFake &f) {
        DocMap doc = userDoc("c", 1, 0.0);
        doc.insert("communitySharing", true);
        doc.insert("name", 7);
        f.put("users", "c", doc);
    }) << "users/c";
}

// The rank is worth less than the board: when it cannot be counted, the rows still come,
// without a rank, and the reason is logged.
void TstDesktopFirestoreDB::boardWithoutCountStillShowsItsRows()
{
    QFETCH(FakeFault, fault);
    QFETCH(QString, logged);
    putPlayers(fake(), { { "a", 3, 10.0 }, { "b", 2, 5.0 }, { "c", 1, 0.0 } });
    fault(fake());
    LogCapture log;
    Deliveries<BoardDelivery> d;
    Subscription s = db().leaderboardStream({ BoardKind::Community, {}, "c", 1 }, d.handlers());
    QVERIFY(d.waitFor(1));
    QVERIFY(d.errors.isEmpty());
    // With one row the board holds only a, and hasMore is set because b and c follow. The rank is
    // empty, no error is delivered, and the log holds exactly one line with the fault's text.
    QCOMPARE(d.last().order, std::vector<QString> { "a" });
    QVERIFY(d.last().hasMore);
    QCOMPARE(d.last().viewerRank, std::nullopt);
    QVERIFY2(log.lines().filter(logged).size() == 1, qPrintable(log.lines().join('\n')));
}

// Runs the shared contract against fresh DesktopBackends, then the desktop cases, each with the
// same arguments; the exit code is the sum of the failure counts of both suites.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    AdapterContract contract([] { return std::make_unique<DesktopBackend>(); });
    TstDesktopFirestoreDB desktop;
    int failures = QTest::qExec(&contract, argc, argv);
    failures += QTest::qExec(&desktop, argc, argv);
    return failures;
}

#include "tst_desktop_firestore_db.moc"
