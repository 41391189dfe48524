/*
 * Checks that every storage back end behind FirestoreAdapter behaves the same: the same documents
 * selected, ordered and read, the same live deliveries, and the same write results and failures.
 * init asks factory_ for a fresh ContractBackend before each test, and cleanup drops it, so no
 * test sees another's documents. Where back ends may differ by design, the tests branch on the
 * backend's semantics flags (emailsNewestFirst, liveLists, writesConfirmLater) or on
 * keepsWriteOrder, and check each branch's own outcome. Data-driven tests pass streams as
 * Subscribe closures and writes as Action closures; each delivery becomes one text event, so one
 * test body can check many streams.
 */
#include "adapter_contract.h"

#include "core/debug_log.h"
#include "models/date_time.h"
#include "store_test_support.h"

#include <qcoro/qcorotask.h>

#include <algorithm>

#include <QTest>

using namespace hw;
using namespace hw::testing;

namespace {

using Action = std::function<void(ContractBackend &)>;
// Subscribes to one stream and writes each delivery into events as text: the ids
// delivered (sorted where the order is the back end's own), "uid:name" for the current
// user, or "error".
using Subscribe = std::function<Subscription(FirestoreAdapter &, QStringList &events)>;

const QString users = QStringLiteral("users");
const QString emails = QStringLiteral("emails");
const QString answers = QStringLiteral("answers");
const QString types = QStringLiteral("phishingTypes");
const QString reasons = QStringLiteral("phishingReasons");

// Wraps date text as a plain string value, as the stores hold dates.
DocValue at(const char *isoText)
{
    return DocValue(QString::fromLatin1(isoText));
}

// Returns handlers that keep a reference to events, so the list must outlive the subscription that
// uses them; the tests declare events before the subscription for that reason. A failed delivery
// is recorded as "error".
template<typename Model> StreamHandlers<std::vector<Model>> record(QStringList &events, QString Model::*id, bool sorted)
{
    return { [&events, id, sorted](std::vector<Model> list) {
                QStringList ids = idsOf(list, id);
                if (sorted)
                    ids.sort();
                events << ids.join(u',');
            },
        [&events](const std::exception &) { events << QStringLiteral("error"); } };
}

// Kept unsorted, because the users stream's order is part of what is checked.
Subscribe usersList()
{
    return [](FirestoreAdapter &a, QStringList &ev) { return a.usersStream(record(ev, &UserModel::uid, false)); };
}

// Passes the user through unchanged, so the event shows exactly what the store held.
Subscribe currentUser(const QString &uid)
{
    return [uid](FirestoreAdapter &a, QStringList &ev) {
        return a.currentUserStream(uid, [](UserModel u) { return u; },
            { [&ev](const UserModel &u) { ev << u.uid + u':' + u.name; },
                [&ev](const std::exception &) { ev << QStringLiteral("error"); } });
    };
}

// Sorted, because back ends differ in the order in which they return answers.
Subscribe answersOf(const QString &uid, std::int64_t level)
{
    return [uid, level](FirestoreAdapter &a, QStringList &ev) {
        return a.answersStream(uid, level, record(ev, &AnswerModel::answerId, true));
    };
}

// Sorted ids where a case is about which e-mails, not their order.
Subscribe emailsIn(const QString &language, bool sorted = false)
{
    return [language, sorted](FirestoreAdapter &a, QStringList &ev) {
        return a.emailsStream(language, record(ev, &EmailModel::emailId, sorted));
    };
}

Subscribe typesList()
{
    return [](FirestoreAdapter &a, QStringList &ev) {
        return a.phishingTypeStream(record(ev, &PhishingType::phishingTypeId, true));
    };
}

Subscribe reasonsList()
{
    return [](FirestoreAdapter &a, QStringList &ev) {
        return a.phishingReasonStream(record(ev, &PhishingReason::phishingReasonId, true));
    };
}

// Waits up to 5000 ms; the result tells whether the count was reached, so a missing delivery fails
// the test instead of hanging it.
bool waitForEvents(const QStringList &events, qsizetype n)
{
    return QTest::qWaitFor([&] { return events.size() >= n; }, 5000);
}

// One document in each collection that the live-query cases watch.
bool fillEveryQueriedCollection(ContractBackend &b)
{
    // Two players with the same level, so a change in score or level can reorder them.
    b.putDocument(users, "u-a", userDoc("u-a", 2, 90.0));
    b.putDocument(users, "u-b", userDoc("u-b", 2, 95.0));
    // The answer goes through the adapter rather than putDocument; a refused submit stops the
    // fill.
    if (!b.adapter().submitAnAnswer(answer("a1", "p1", 0)))
        return false;
    b.putDocument(emails, "e1", emailDoc("e1", "en", at("2026-01-01T00:00:00.000Z"), true));
    b.putDocument(types, "t1", typeDoc("t1"));
    b.settle();
    return true;
}

// Starts from userDoc with score 0.0, so the level alone decides where the player ranks.
UserModel player(const QString &uid, const QString &name, std::int64_t level = 0)
{
    UserModel u = UserModel::fromMap(userDoc(uid, level, 0.0));
    u.name = name;
    return u;
}

// The players of the leaderboard cases: ties on level and score (b, c: the later key
// first, as the users query orders them), one who shares with the community only (b), one
// who shares with the organisation only (e), one whose organisation differs only in case (f),
// one without level and score (g: never listed).
struct BoardPlayer {
    const char *key;
    std::int64_t level;
    double score;
    bool community;
    bool organisation;
    const char *organisationName;
};

// Community board ranked by level then score: a(3,10), c(2,90), b(2,90), d(2,50), f(1,20), h(0,0),
// with e left out. The "Acme" organisation board is a, c, e, h; d has another organisation, b
// shares only with the community and f's differs in case.
const BoardPlayer boardField[] = {
    { "a", 3, 10.0, true, true, "Acme" },
    { "b", 2, 90.0, true, false, "Acme" },
    { "c", 2, 90.0, true, true, "Acme" },
    { "d", 2, 50.0, true, true, "Other" },
    { "e", 1, 99.0, false, true, "Acme" },
    { "f", 1, 20.0, true, true, "acme" },
    { "h", 0, 0.0, true, true, "Acme" },
};

// g is written after the table, with its level and score removed, so it has the sharing flag but
// nothing to rank by.
void fillBoards(ContractBackend &b)
{
    for (const BoardPlayer &p : boardField) {
        DocMap m = userDoc(p.key, p.level, p.score);
        m.insert("communitySharing", p.community);
        m.insert("organisationSharing", p.organisation);
        m.insert("organisation", p.organisationName);
        b.putDocument(users, p.key, m);
    }
    DocMap unlisted = userDoc("g", 0, 0.0);
    unlisted.insert("communitySharing", true);
    unlisted.remove(u"level");
    unlisted.remove(u"score");
    b.putDocument(users, "g", unlisted);
}

QStringList boardKeys(const std::vector<QString> &keys)
{
    return QStringList(keys.begin(), keys.end());
}

// Keys of the rows that the delivery says are new or changed, in the order they were delivered.
QStringList changedKeys(const BoardDelivery &d)
{
    QStringList out;
    for (const BoardRow &r : d.changed)
        out << r.key;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Subscribe)
Q_DECLARE_METATYPE(hw::DocMap)
Q_DECLARE_METATYPE(hw::BoardKind)

namespace hw::testing {

// Every test starts on an empty backend.
void AdapterContract::init()
{
    backend_ = factory_();
}

void AdapterContract::cleanup()
{
    backend_.reset();
}

// Only English, verified e-mails with a date and a real boolean flag are listed. Of the eight
// documents, that leaves e1, e2 and e3 for "en", and f1 for "fr".
void AdapterContract::emailsSelectedAndOrdered()
{
    auto &b = *backend_;
    b.putDocument(emails, "e1", emailDoc("e1", "en", at("2026-01-01T00:00:00.000Z"), true));
    b.putDocument(emails, "e2", emailDoc("e2", "en", at("2026-03-01T00:00:00.000Z"), true));
    b.putDocument(emails, "e3", emailDoc("e3", "en", at("2026-02-01T00:00:00.000Z"), true));
    b.putDocument(emails, "unverified", emailDoc("unverified", "en", at("2026-04-01T00:00:00.000Z"), false));
    b.putDocument(emails, "no-date", emailDoc("no-date", "en", DocValue(), true));
    b.putDocument(emails, "no-flag", emailDoc("no-flag", "en", at("2026-05-01T00:00:00.000Z"), DocValue()));
    b.putDocument(emails, "flag-as-text", emailDoc("flag-as-text", "en", at("2026-06-01T00:00:00.000Z"), "true"));
    b.putDocument(emails, "f1", emailDoc("f1", "fr", at("2026-01-05T00:00:00.000Z"), true));

    Deliveries<std::vector<EmailModel>> en, fr;
    Subscription s1 = adapter().emailsStream("en", en.handlers());
    Subscription s2 = adapter().emailsStream("fr", fr.handlers());
    QCOMPARE(en.count, 0); // deliveries come from the event loop, never from inside the call
    // Both streams are open at once, so each language's stream must filter on its own.
    QVERIFY(en.waitFor(1) && fr.waitFor(1));
    const bool newestFirst = backend_->semantics().emailsNewestFirst;
    // Ordered by the date field, e2 being the newest and e1 the oldest; a back end that lists
    // oldest first gives the reverse.
    QCOMPARE(idsOf(en.last(), &EmailModel::emailId),
        (newestFirst ? QStringList { "e2", "e3", "e1" } : QStringList { "e1", "e3", "e2" }));
    QCOMPARE(idsOf(fr.last(), &EmailModel::emailId), QStringList { "f1" });
    QCOMPARE(en.last().front().subject, std::optional<QString>(newestFirst ? "Subject of e2" : "Subject of e1"));
}

// An e-mail with a bad field is dropped from the list without failing the delivery. The reader's
// error is only logged.
void AdapterContract::unreadableEmailIsLeftOut()
{
    auto &b = *backend_;
    DocMap bad = emailDoc("bad", "en", at("2026-02-01T00:00:00.000Z"), true);
    // A number among the zone names makes this document unreadable.
    bad.insert("problemZones", DocList { "Subject", 3 });
    b.putDocument(emails, "ok1", emailDoc("ok1", "en", at("2026-01-01T00:00:00.000Z"), true));
    b.putDocument(emails, "bad", bad);
    b.putDocument(emails, "ok2", emailDoc("ok2", "en", at("2026-03-01T00:00:00.000Z"), true));

    LogCapture log;
    Deliveries<std::vector<EmailModel>> d;
    Subscription s = adapter().emailsStream("en", d.handlers());
    QVERIFY(d.waitFor(1));
    QVERIFY(d.errors.isEmpty());
    QCOMPARE(idsOf(d.last(), &EmailModel::emailId),
        (backend_->semantics().emailsNewestFirst ? QStringList { "ok2", "ok1" } : QStringList { "ok1", "ok2" }));
    QVERIFY(log.lines().join('\n').contains("problemZones")); // the reader's error, printed
}

// A document without level and score is left out. The other four are ordered by level first, then
// by score: b(3), c(2,95), a(2,90), d(0).
void AdapterContract::usersOrderedByLevelThenScore()
{
    auto &b = *backend_;
    DocMap wholeScore = userDoc("c", 2, 0.0);
    wholeScore.insert("score", 95); // an older writer's whole number still ranks as a number
    b.putDocument(users, "a", userDoc("a", 2, 90.0));
    b.putDocument(users, "b", userDoc("b", 3, 10.0));
    b.putDocument(users, "c", wholeScore);
    b.putDocument(users, "d", userDoc("d", 0, 0.0));
    b.putDocument(users, "no-rank", DocMap { { "uid", "no-rank" }, { "name", "Half made" } });

    Deliveries<std::vector<UserModel>> d;
    Subscription s = adapter().usersStream(d.handlers());
    QVERIFY(d.waitFor(1));
    // c's whole-number 95 comes back as the double 95.0.
    QCOMPARE(idsOf(d.last(), &UserModel::uid), (QStringList { "b", "c", "a", "d" }));
    QCOMPARE(d.last()[1].score, 95.0);
}

// Answers a1 and a0 are p1's at level 1. a2 belongs to another player and a3 to another level, so
// neither may appear.
void AdapterContract::answersOfOnePlayerAtOneLevel()
{
    QVERIFY(adapter().submitAnAnswer(answer("a1", "p1", 1)));
    QVERIFY(adapter().submitAnAnswer(answer("a2", "p2", 1)));
    QVERIFY(adapter().submitAnAnswer(answer("a3", "p1", 2)));
    QVERIFY(adapter().submitAnAnswer(answer("a0", "p1", 1)));
    backend_->settle();

    Deliveries<std::vector<AnswerModel>> d;
    Subscription s = adapter().answersStream("p1", 1, d.handlers());
    QVERIFY(d.waitFor(1));
    QStringList ids = idsOf(d.last(), &AnswerModel::answerId);
    // A back end that does not keep the write order is compared after sorting; one that does must
    // return a1 before a0, even though a0 sorts first.
    if (!backend_->keepsWriteOrder())
        ids.sort();
    QCOMPARE(ids, (backend_->keepsWriteOrder() ? QStringList { "a1", "a0" } : QStringList { "a0", "a1" }));
    const auto a1
        = std::find_if(d.last().begin(), d.last().end(), [](const AnswerModel &a) { return a.answerId == u"a1"; });
    QVERIFY(a1 != d.last().end());
    QCOMPARE(*a1, answer("a1", "p1", 1));
}

// Types are written as c, a, b so that the store order differs from both key order and sorted
// order.
void AdapterContract::knowledgeBaseInStoreOrder()
{
    auto &b = *backend_;
    for (const char *id : { "t-c", "t-a", "t-b" })
        b.putDocument(types, id, typeDoc(id));
    for (const char *id : { "r-2", "r-1" })
        b.putDocument(reasons, id, reasonDoc(id));

    Deliveries<std::vector<PhishingType>> t;
    Deliveries<std::vector<PhishingReason>> r;
    Subscription s1 = adapter().phishingTypeStream(t.handlers());
    Subscription s2 = adapter().phishingReasonStream(r.handlers());
    QVERIFY(t.waitFor(1) && r.waitFor(1));
    QStringList typeIds = idsOf(t.last(), &PhishingType::phishingTypeId);
    QStringList reasonIds = idsOf(r.last(), &PhishingReason::phishingReasonId);
    if (backend_->keepsWriteOrder()) {
        QCOMPARE(typeIds, (QStringList { "t-c", "t-a", "t-b" }));
        QCOMPARE(reasonIds, (QStringList { "r-2", "r-1" }));
    } else {
        typeIds.sort();
        reasonIds.sort();
        QCOMPARE(typeIds, (QStringList { "t-a", "t-b", "t-c" }));
        QCOMPARE(reasonIds, (QStringList { "r-1", "r-2" }));
    }
    const auto tc = std::find_if(
        t.last().begin(), t.last().end(), [](const PhishingType &type) { return type.phishingTypeId == u"t-c"; });
    QVERIFY(tc != t.last().end());
    QCOMPARE(tc->references, QStringList { "https://example.com/t-c" });
}

// The callback runs only for a document that exists. The missing document counts as a failed
// delivery; it does not reach the callback, and the stream keeps running until the document
// appears.
void AdapterContract::currentUserPassesThroughCallback()
{
    int calls = 0;
    Deliveries<UserModel> d;
    Subscription s = adapter().currentUserStream(
        "u1",
        [&calls](UserModel u) {
            ++calls;
            u.name = "seen " + u.name;
            return u;
        },
        d.handlers());
    QVERIFY(d.waitFor(1));
    QCOMPARE(d.errors.size(), 1); // no document yet: a failed delivery, and the stream stays
    QCOMPARE(calls, 0);

    QCOMPARE(await(adapter().createUser("u1", player("u1", "Ada"))), QStringLiteral("u1"));
    QVERIFY(d.waitFor(2));
    QCOMPARE(calls, 1);
    QCOMPARE(d.last().name, QStringLiteral("seen Ada"));
    QCOMPARE(d.last().uid, QStringLiteral("u1"));
}

// Each row pairs a stream with a document that its reader must reject and a readable version of
// the same document. list tells whether the stream is a list that some back ends read only once.
void AdapterContract::unreadableDocumentFailsDelivery_data()
{
    QTest::addColumn<Subscribe>("subscribe");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("key");
    QTest::addColumn<DocMap>("bad");
    QTest::addColumn<DocMap>("good");
    QTest::addColumn<bool>("list");

    auto with = [](DocMap m, const char *key, DocValue v) {
        m.insert(QString::fromLatin1(key), std::move(v));
        return m;
    };
    auto without = [](DocMap m, const char *key) {
        m.remove(QString::fromLatin1(key));
        return m;
    };
    const DocMap user = userDoc("u1", 1, 50.0);
    const DocMap answerDoc = answer("a1", "p1", 1).toMap();
    QTest::newRow("users list, score as text")
        << usersList() << users << "u1" << with(user, "score", "high") << user << true;
    QTest::newRow("current user, theme as a number")
        << currentUser("u1") << users << "u1" << with(user, "theme", 7) << user << false;
    // A whole-number answer score is unreadable, unlike a whole-number user score, so answers must
    // store a floating score.
    QTest::newRow("answers, whole-number score")
        << answersOf("p1", 1) << answers << "a1" << with(answerDoc, "score", 100) << answerDoc << true;
    QTest::newRow("types, references missing")
        << typesList() << types << "t1" << without(typeDoc("t1"), "references") << typeDoc("t1") << true;
    QTest::newRow("reasons, scope as a number")
        << reasonsList() << reasons << "r1" << with(reasonDoc("r1"), "scope", 5) << reasonDoc("r1") << true;
}

// The first delivery must be an error that was logged. After the readable document is written, the
// next event must be a real delivery.
void AdapterContract::unreadableDocumentFailsDelivery()
{
    QFETCH(Subscribe, subscribe);
    QFETCH(QString, collection);
    QFETCH(QString, key);
    QFETCH(DocMap, bad);
    QFETCH(DocMap, good);
    QFETCH(bool, list);

    backend_->putDocument(collection, key, bad);
    LogCapture log;
    // Declared before the subscription, so the subscription is destroyed first and its handlers
    // never write into a list that is gone.
    QStringList events;
    Subscription s = subscribe(adapter(), events);
    QVERIFY(waitForEvents(events, 1));
    QCOMPARE(events.front(), QStringLiteral("error"));
    QVERIFY(!log.lines().isEmpty()); // printed before it reaches the subscriber

    // A live stream stays open: a readable document is delivered when it arrives. A list
    // read once reads it when it is asked for again.
    backend_->putDocument(collection, key, good);
    // A list read only once is subscribed again; assigning to s drops the earlier subscription.
    if (list && !backend_->semantics().liveLists)
        s = subscribe(adapter(), events);
    QVERIFY(waitForEvents(events, 2));
    QVERIFY(events.back() != QStringLiteral("error"));
}

// Each row gives a stream, a write and the text of the delivery that the write must cause, built
// from the collections that fillEveryQueriedCollection fills.
void AdapterContract::liveQueriesDeliverAgain_data()
{
    QTest::addColumn<Subscribe>("subscribe");
    QTest::addColumn<Action>("write");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("list");

    auto update = [](const char *uid, const DocMap &fields) {
        return Action([uid, fields](ContractBackend &b) { b.adapter().updateUser(uid, fields); });
    };
    QTest::newRow("answers after the player's own answer") << answersOf("p1", 0) << Action([](ContractBackend &b) {
        QVERIFY(b.adapter().submitAnAnswer(answer("a2", "p1", 0)));
    }) << "a1,a2" << true;
    // u-a moves to level 3 and passes u-b at level 2, so it now comes first.
    QTest::newRow("users after another player's progress")
        << usersList() << update("u-a", DocMap { { "level", 3 }, { "score", 20.0 } }) << "u-a,u-b" << true;
    // u-c at level 3 with score 0 ranks above u-b (2,95) and u-a (2,90).
    QTest::newRow("users after a new player") << usersList() << Action([](ContractBackend &b) {
        await(b.adapter().createUser("u-c", player("u-c", "Cy", 3)));
    }) << "u-c,u-b,u-a" << true;
    QTest::newRow("current user after its own update")
        << currentUser("u-a") << update("u-a", DocMap { { "name", "Renamed" } }) << "u-a:Renamed" << false;
    QTest::newRow("current user after a whole new document") << currentUser("u-a") << Action([](ContractBackend &b) {
        await(b.adapter().createUser("u-a", player("u-a", "Fresh")));
    }) << "u-a:Fresh" << false;
    // Deleting the watched document turns the next delivery into an error.
    QTest::newRow("current user after deletion")
        << currentUser("u-a") << Action([](ContractBackend &b) { await(b.adapter().deleteUser("u-a")); }) << "error"
        << false;
    QTest::newRow("emails after a newer e-mail") << emailsIn("en", true) << Action([](ContractBackend &b) {
        b.putDocument(emails, "e2", emailDoc("e2", "en", at("2026-09-01T00:00:00.000Z"), true));
    }) << "e1,e2" << true;
    // Unverifying the only English e-mail leaves an empty list, which joins to "".
    QTest::newRow("emails after an e-mail is withdrawn") << emailsIn("en") << Action([](ContractBackend &b) {
        b.putDocument(emails, "e1", emailDoc("e1", "en", at("2026-01-01T00:00:00.000Z"), false));
    }) << "" << true;
    QTest::newRow("types after a new type")
        << typesList() << Action([](ContractBackend &b) { b.putDocument(types, "t2", typeDoc("t2")); }) << "t1,t2"
        << true;
}

// The first delivery must not be an error. After the write, the second event must match the
// expected text.
void AdapterContract::liveQueriesDeliverAgain()
{
    QFETCH(Subscribe, subscribe);
    QFETCH(Action, write);
    QFETCH(QString, expected);
    QFETCH(bool, list);

    auto &b = *backend_;
    QVERIFY(fillEveryQueriedCollection(b));

    QStringList events;
    Subscription s = subscribe(adapter(), events);
    QVERIFY(waitForEvents(events, 1));
    QVERIFY(events.front() != QStringLiteral("error"));
    write(b);
    // For lists read once, waits 150 ms to prove that no second delivery came, then reads again.
    if (list && !b.semantics().liveLists) {
        // Read once: the write shows only in the next reading.
        b.settle();
        QTest::qWait(150);
        QCOMPARE(events.size(), 1);
        s = subscribe(adapter(), events);
    }
    QVERIFY(waitForEvents(events, 2));
    QCOMPARE(events.back(), expected);
}

// Each row is a write that the stream's query does not cover, so it must cause no delivery.
void AdapterContract::unrelatedWritesDeliverNothing_data()
{
    QTest::addColumn<Subscribe>("subscribe");
    QTest::addColumn<Action>("write");

    auto submit = [](const char *id, const char *uid, int level) {
        return Action([=](ContractBackend &b) { QVERIFY(b.adapter().submitAnAnswer(answer(id, uid, level))); });
    };
    auto putEmail = [](const char *id, const char *language, bool verified) {
        return Action([=](ContractBackend &b) {
            b.putDocument(emails, id, emailDoc(id, language, at("2026-09-01T00:00:00.000Z"), verified));
        });
    };
    QTest::newRow("answers, another player's answer") << answersOf("p1", 0) << submit("x1", "p2", 0);
    QTest::newRow("answers, the same player at another level") << answersOf("p1", 0) << submit("x2", "p1", 1);
    QTest::newRow("current user, another player's update") << currentUser("u-a") << Action([](ContractBackend &b) {
        b.adapter().updateUser("u-b", DocMap { { "name", "Other" } });
    });
    QTest::newRow("emails, another language") << emailsIn("en") << putEmail("f1", "fr", true);
    QTest::newRow("emails, an unverified e-mail") << emailsIn("en") << putEmail("draft", "en", false);
    QTest::newRow("users, feedback") << usersList() << Action([](ContractBackend &b) {
        QVERIFY(b.adapter().sendFeedback("fb1", "Nice"));
    });
    QTest::newRow("types, a reason") << typesList() << Action([](ContractBackend &b) {
        b.putDocument(reasons, "r1", reasonDoc("r1"));
    });
}

void AdapterContract::unrelatedWritesDeliverNothing()
{
    QFETCH(Subscribe, subscribe);
    QFETCH(Action, write);

    auto &b = *backend_;
    QVERIFY(fillEveryQueriedCollection(b));

    QStringList events;
    Subscription s = subscribe(adapter(), events);
    QVERIFY(waitForEvents(events, 1));
    write(b);
    // Waits 150 ms, the time the tests allow a wrong delivery to show up.
    QTest::qWait(150);
    QCOMPARE(events.size(), 1);
}

// A subscription cancelled before its first delivery gets none. One that is destroyed after a
// delivery gets no more, even when the watched document changes.
void AdapterContract::cancelledStreamsDeliverNothing()
{
    backend_->putDocument(users, "u1", userDoc("u1", 0, 0.0));

    Deliveries<std::vector<UserModel>> beforeFirst;
    Subscription s = adapter().usersStream(beforeFirst.handlers());
    QVERIFY(s.isActive());
    s.cancel();
    QVERIFY(!s.isActive());

    // The inner scope ends the subscription by destroying it, with no call to cancel.
    Deliveries<std::vector<UserModel>> destroyed;
    {
        Subscription scoped = adapter().usersStream(destroyed.handlers());
        QVERIFY(destroyed.waitFor(1));
    }
    adapter().updateUser("u1", DocMap { { "score", 40.0 } });
    QVERIFY(beforeFirst.staysQuiet());
    QCOMPARE(beforeFirst.count, 0);
    QCOMPARE(destroyed.count, 1);
}

// Assigning a new subscription to the same variable ends the old one, so a new English e-mail
// reaches neither stream.
void AdapterContract::newBindingReplacesOld()
{
    backend_->putDocument(emails, "e1", emailDoc("e1", "en", at("2026-01-01T00:00:00.000Z"), true));
    backend_->putDocument(emails, "f1", emailDoc("f1", "fr", at("2026-01-01T00:00:00.000Z"), true));

    Deliveries<std::vector<EmailModel>> en, fr;
    Subscription binding = adapter().emailsStream("en", en.handlers());
    QVERIFY(en.waitFor(1));
    binding = adapter().emailsStream("fr", fr.handlers());
    QVERIFY(fr.waitFor(1));
    backend_->putDocument(emails, "e2", emailDoc("e2", "en", at("2026-02-01T00:00:00.000Z"), true));
    QVERIFY(en.staysQuiet());
    QCOMPARE(en.count, 1);
    QCOMPARE(idsOf(fr.last(), &EmailModel::emailId), QStringList { "f1" });
}

void AdapterContract::cancellingInsideDelivery()
{
    backend_->putDocument(users, "u1", userDoc("u1", 0, 0.0));
    int deliveries = 0;
    // Declared before the assignment, so the handler can capture it by reference and cancel from
    // inside its own delivery.
    Subscription s;
    s = adapter().currentUserStream("u1", [](UserModel u) { return u; },
        { [&](const UserModel &) {
             ++deliveries;
             s.cancel();
         },
            {} });
    // Waits for the first delivery; the handler cancels during it, and the score update below must
    // then stay unseen.
    QVERIFY(QTest::qWaitFor([&] { return deliveries == 1; }, 5000));
    adapter().updateUser("u1", DocMap { { "score", 10.0 } });
    QTest::qWait(100);
    QCOMPARE(deliveries, 1);
}

// createUser replaces the whole document, updateUser changes only the named keys, and an answer's
// floating score and the feedback's three fields are stored as given.
void AdapterContract::writesStoreWhatTheySay()
{
    auto &b = *backend_;
    // The legacy key must disappear once createUser replaces the document.
    b.putDocument(users, "u1", DocMap { { "uid", "u1" }, { "legacy", 1 } });
    const UserModel ada = player("u1", "Ada", 1);
    QCOMPARE(await(adapter().createUser("u1", ada)), QStringLiteral("u1"));
    QCOMPARE(b.document(users, "u1"), std::optional<DocMap>(ada.toMap())); // replaced whole

    QCOMPARE(adapter().updateUser("u1", DocMap { { "theme", "dark" }, { "allLevelScores", DocList { 100.0 } } }),
        QStringLiteral("u1"));
    b.settle();
    UserModel expected = ada;
    expected.theme = "dark";
    expected.allLevelScores = { 100.0 };
    QCOMPARE(b.document(users, "u1"), std::optional<DocMap>(expected.toMap())); // only the named keys

    const AnswerModel perfect = answer("a1", "u1", 1, 100.0);
    QCOMPARE(adapter().submitAnAnswer(perfect), std::optional<QString>("a1"));
    b.settle();
    const auto storedAnswer = b.document(answers, "a1");
    QVERIFY(storedAnswer);
    QVERIFY(storedAnswer->find(u"score")->isDouble()); // 100.0 stays floating point, so it reads back
    QCOMPARE(AnswerModel::fromMap(*storedAnswer), perfect);

    QCOMPARE(adapter().sendFeedback("fb1", "Great game"), std::optional<QString>("fb1"));
    b.settle();
    const auto feedback = b.document("feedbacks", "fb1");
    QVERIFY(feedback);
    // Exactly these three keys, in this order.
    QCOMPARE(feedback->keys(), (QStringList { "feedbackId", "content", "createdDate" }));
    QCOMPARE(feedback->find(u"content")->toText(), QStringLiteral("Great game"));
    QVERIFY(DocDateTime::parse(feedback->find(u"createdDate")->toText()));

    QCOMPARE(await(adapter().deleteUser("u1")), QStringLiteral("u1"));
    QCOMPARE(b.document(users, "u1"), std::nullopt);
}

// Some back ends accept the call and refuse later, when the store applies it; the others throw at
// once. Either way the failure is logged and no document is made.
void AdapterContract::updateUserOfMissingDocumentFails()
{
    LogCapture log;
    if (backend_->semantics().writesConfirmLater) {
        // The refusal comes from the store once the write arrives; it is logged then.
        QCOMPARE(adapter().updateUser("ghost", DocMap { { "theme", "dark" } }), QStringLiteral("ghost"));
        backend_->settle();
    } else {
        QVERIFY_THROWS_EXCEPTION(std::exception, adapter().updateUser("ghost", DocMap { { "theme", "dark" } }));
    }
    QVERIFY(!log.lines().isEmpty());
    QCOMPARE(backend_->document(users, "ghost"), std::nullopt);
}

// Rows are named "<fault>, <operation>": five operations under read-only, and four under a full
// disk.
void AdapterContract::failedWrites_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("operation");
    for (auto fault : { ContractBackend::WriteFault::DiskFull, ContractBackend::WriteFault::ReadOnly }) {
        const char *faultName = fault == ContractBackend::WriteFault::DiskFull ? "disk full" : "read-only";
        for (const char *op : { "submitAnAnswer", "sendFeedback", "updateUser", "createUser", "deleteUser" }) {
            // Removing a document needs no room; a full disk says nothing about it.
            if (fault == ContractBackend::WriteFault::DiskFull && QByteArray(op) == "deleteUser")
                continue;
            QTest::addRow("%s, %s", faultName, op) << int(fault) << QString::fromLatin1(op);
        }
    }
}

// After a refusing store fails each write, the adapter must report the failure and log it, and the
// stored documents must stay as they were.
void AdapterContract::failedWrites()
{
    QFETCH(int, fault);
    QFETCH(QString, operation);

    auto &b = *backend_;
    b.putDocument(users, "u1", userDoc("u1", 0, 0.0));
    const auto before = b.document(users, "u1");
    // Skips a fault that the backend cannot refuse on demand.
    if (!b.refuseWrites(ContractBackend::WriteFault(fault)))
        QSKIP("This back end cannot refuse writes on demand");

    // Large enough that no write fits into room the store has left.
    const QString big(64 * 1024, u'x');
    LogCapture log;
    // Failed submits and feedback return nullopt; failed user writes throw instead.
    if (operation == u"submitAnAnswer") {
        AnswerModel a = answer("a1", "u1", 0);
        a.emailId = big;
        QCOMPARE(adapter().submitAnAnswer(a), std::nullopt);
        QCOMPARE(b.document(answers, "a1"), std::nullopt);
    } else if (operation == u"sendFeedback") {
        QCOMPARE(adapter().sendFeedback("fb1", big), std::nullopt);
        QCOMPARE(b.document("feedbacks", "fb1"), std::nullopt);
    } else if (operation == u"updateUser") {
        QVERIFY_THROWS_EXCEPTION(std::exception, adapter().updateUser("u1", DocMap { { "name", big } }));
        QCOMPARE(b.document(users, "u1"), before);
    } else if (operation == u"createUser") {
        QVERIFY_THROWS_EXCEPTION(std::exception, await(adapter().createUser("u2", player("u2", big))));
        QCOMPARE(b.document(users, "u2"), std::nullopt);
    } else {
        QVERIFY_THROWS_EXCEPTION(std::exception, await(adapter().deleteUser("u1")));
        QCOMPARE(b.document(users, "u1"), before);
    }
    QVERIFY(!log.lines().isEmpty()); // the failure was printed
}

// Each row gives a board, an organisation, a viewer and a row limit, and what comes back: the
// rows, whether more exist, and the viewer's rank over the whole board.
void AdapterContract::boardsFilterBoundAndRank_data()
{
    QTest::addColumn<BoardKind>("board");
    QTest::addColumn<QString>("organisation");
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("hasMore");
    QTest::addColumn<int>("rank"); // 0: none

    const auto community = BoardKind::Community;
    const auto organisation = BoardKind::Organisation;
    // h is the sixth and last of the six community players, so all fit under 10 with nothing more.
    QTest::newRow("community, ties by key, viewer among the rows")
        << community << QString() << "h" << 10 << QStringList { "a", "c", "b", "d", "f", "h" } << false << 6;
    // f ranks fifth overall (a, c, b, d, f) though only two rows are shown.
    QTest::newRow("community, first rows, viewer counted past them")
        << community << QString() << "f" << 2 << QStringList { "a", "c" } << true << 5;
    QTest::newRow("a tie on level and score, past the rows")
        << community << QString() << "b" << 1 << QStringList { "a" } << true << 3;
    QTest::newRow("the viewer is the first row left out")
        << community << QString() << "b" << 2 << QStringList { "a", "c" } << true << 3;
    QTest::newRow("exactly the limit: nothing more")
        << community << QString() << "a" << 6 << QStringList { "a", "c", "b", "d", "f", "h" } << false << 1;
    // f's organisation differs only in case, so it stays out of the exact-text match.
    QTest::newRow("organisation in exact text") << organisation << "Acme"
                                                << "h" << 10 << QStringList { "a", "c", "e", "h" } << false << 4;
    QTest::newRow("organisation past the first row") << organisation << "Acme"
                                                     << "h" << 1 << QStringList { "a" } << true << 4;
    QTest::newRow("a viewer who does not share with it, past the rows") << organisation << "Acme"
                                                                        << "b" << 1 << QStringList { "a" } << true << 0;
    QTest::newRow("a viewer who shares with the organisation only")
        << community << QString() << "e" << 1 << QStringList { "a" } << true << 0;
    // Only f has "acme" in these exact letters; viewer a belongs to "Acme", so it has no rank.
    QTest::newRow("a viewer of another organisation") << organisation << "acme"
                                                      << "a" << 10 << QStringList { "f" } << false << 0;
    QTest::newRow("a viewer without a document")
        << community << QString() << "nobody" << 1 << QStringList { "a" } << true << 0;
    // An empty viewer asks for no rank.
    QTest::newRow("no viewer") << community << QString() << "" << 1 << QStringList { "a" } << true << 0;
    QTest::newRow("an organisation nobody is in") << organisation << "Nowhere"
                                                  << "a" << 10 << QStringList {} << false << 0;
}

// A board is its filter, its first rows and where the viewer stands, on every back end.
void AdapterContract::boardsFilterBoundAndRank()
{
    QFETCH(BoardKind, board);
    QFETCH(QString, organisation);
    QFETCH(QString, viewer);
    QFETCH(int, limit);
    QFETCH(QStringList, rows);
    QFETCH(bool, hasMore);
    QFETCH(int, rank);

    // Logs are captured, so any "Failed" line from the backend fails the case.
    fillBoards(*backend_);
    LogCapture log;
    Deliveries<BoardDelivery> d;
    Subscription s = adapter().leaderboardStream({ board, organisation, viewer, limit }, d.handlers());
    QVERIFY(d.waitFor(1));
    QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join('\n')));
    QCOMPARE(boardKeys(d.last().order), rows);
    QCOMPARE(changedKeys(d.last()), rows); // a first delivery has every row
    QCOMPARE(d.last().hasMore, hasMore);
    QCOMPARE(d.last().viewerRank.value_or(0), rank);
    for (const BoardRow &row : d.last().changed) {
        // Each row carries the full user, named "Player <key>" as userDoc names them.
        QCOMPARE(row.user.uid, row.key);
        QCOMPARE(row.user.name, QStringLiteral("Player ") + row.key);
    }
    QVERIFY2(log.lines().filter("Failed").isEmpty(), qPrintable(log.lines().join('\n')));
}

// The viewer's own answer moves the viewer's row: the board is read again and the next
// delivery names only the rows that are new or changed.
void AdapterContract::boardFollowsTheViewersOwnWrites()
{
    // f starts at fifth with rows a, c, b shown; level 3 with score 50 puts f ahead of a(3,10) at
    // first place.
    fillBoards(*backend_);
    Deliveries<BoardDelivery> d;
    Subscription s = adapter().leaderboardStream({ BoardKind::Community, {}, "f", 3 }, d.handlers());
    QVERIFY(d.waitFor(1));
    QCOMPARE(boardKeys(d.last().order), (QStringList { "a", "c", "b" }));
    QCOMPARE(d.last().viewerRank, std::optional<qint64>(5));

    adapter().updateUser("f", DocMap { { "level", std::int64_t(3) }, { "score", 50.0 } });
    QVERIFY(d.waitFor(2));
    QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join('\n')));
    QCOMPARE(boardKeys(d.last().order), (QStringList { "f", "a", "c" }));
    // Only f's row is new, so a and c, which only moved down, are not named again.
    QCOMPARE(changedKeys(d.last()), QStringList { "f" });
    QCOMPARE(d.last().changed.front().user.score, 50.0);
    QCOMPARE(d.last().viewerRank, std::optional<qint64>(1));
    QVERIFY(d.last().hasMore);

    // Down past the rows shown again: the row that comes back in is the only one named.
    adapter().updateUser("f", DocMap { { "level", std::int64_t(0) }, { "score", 1.0 } });
    // At level 0 with score 1, f ranks above h(0,0) but falls back to fifth, so b returns to the
    // third row.
    QVERIFY(d.waitFor(3));
    QCOMPARE(boardKeys(d.last().order), (QStringList { "a", "c", "b" }));
    // b is named because it re-enters the rows; a and c kept their data.
    QCOMPARE(changedKeys(d.last()), QStringList { "b" });
    QCOMPARE(d.last().viewerRank, std::optional<qint64>(5));
    QVERIFY(d.errors.isEmpty());
}

} // namespace hw::testing
