// The database facade: which back end it makes, what it fills in for its callers, what it
// logs, and what every delivery of the player's document does to the running game.
#include "catalogue_fixture.h"
#include "core/debug_log.h"
#include "data/desktop_firestore_db.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "store_test_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace hw;
using namespace hw::testing;

namespace {

using Call = std::function<void(FirebaseDB &)>;

// Every test reaches the same process-wide facade through this, so state one test leaves behind
// survives into the next unless cleanup resets it.
FirebaseDB &db()
{
    return FirebaseDB::instance();
}

// Builds the player from the shared userDoc fixture and then overrides only the language. The
// answers and emails traces read uid, level and language from what this returns.
UserModel player(const QString &uid, std::int64_t level, const QString &language)
{
    UserModel u = UserModel::fromMap(userDoc(uid, level, 0.0));
    u.language = language;
    return u;
}

} // namespace

// Registers the std::function alias with Qt's meta-type system, which QTest::addColumn and QFETCH
// need in order to carry one lambda per data row.
Q_DECLARE_METATYPE(Call)

class TestFirebaseDB : public QObject {
    Q_OBJECT
private slots:
    // Test mode points Qt's standard locations at test folders, so nothing the facade writes there
    // lands among the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test. It writes the standard catalogue and points the embedded store at
    // store.sqlite inside the one temporary folder kept for the whole run.
    void init()
    {
        QVERIFY(dir_.isValid());
        catalogue_.writeStandard();
        location_ = { dir_.filePath("store.sqlite"), catalogue_.path() };
    }

    // Runs after each test. Resetting the singleton returns it to the uninitialised state, and
    // removing the store file makes the next test start with no store, which the seeding and
    // damaged-store tests rely on.
    void cleanup()
    {
        db().reset();
        QFile::remove(location_.storePath);
    }

    // One row per public operation, each called on a facade that has not been initialised; return
    // values are discarded because only the throw matters.
    void everyOperationNeedsInit_data()
    {
        QTest::addColumn<Call>("call");
        QTest::newRow("createUser") << Call([](FirebaseDB &f) { (void)f.createUser("u", UserModel {}); });
        QTest::newRow("deleteUser") << Call([](FirebaseDB &f) { (void)f.deleteUser("u"); });
        QTest::newRow("currentUserStream") << Call([](FirebaseDB &f) { (void)f.currentUserStream("u", {}); });
        QTest::newRow("usersStream") << Call([](FirebaseDB &f) { (void)f.usersStream({}); });
        QTest::newRow("answersStream") << Call([](FirebaseDB &f) { (void)f.answersStream({}); });
        QTest::newRow("emailsStream") << Call([](FirebaseDB &f) { (void)f.emailsStream(QString("en"), {}); });
        QTest::newRow("phishingReasonStream") << Call([](FirebaseDB &f) { (void)f.phishingReasonStream({}); });
        QTest::newRow("phishingTypeStream") << Call([](FirebaseDB &f) { (void)f.phishingTypeStream({}); });
        QTest::newRow("sendFeedback") << Call([](FirebaseDB &f) { (void)f.sendFeedback("hi"); });
        QTest::newRow("submitAnAnswer") << Call([](FirebaseDB &f) { (void)f.submitAnAnswer(answer("a", "u", 0)); });
        QTest::newRow("updateUser") << Call([](FirebaseDB &f) { (void)f.updateUser("u", {}); });
    }

    void everyOperationNeedsInit()
    {
        QFETCH(Call, call);
        LogCapture log;
        // Every row must throw NullValueError, and the capture then proves that no "database" line
        // was written before the refusal.
        QVERIFY_THROWS_EXCEPTION(NullValueError, call(db()));
        QCOMPARE(log.lines("database"), QStringList()); // nothing traced for a call that never ran
    }

    void embeddedStoreIsMadeAndSeeded()
    {
        // Initialising with the embedded back end creates the file at the given path and seeds it
        // from the catalogue.
        db().init(Backend::embedded(location_));
        QVERIFY(db().isInitialised());
        QVERIFY(QFile::exists(location_.storePath));
        Deliveries<std::vector<PhishingType>> types;
        Subscription s = db().phishingTypeStream(types.handlers());
        QVERIFY(types.waitFor(1));
        // The seeded types arrive as t-b then t-a, so the comparison fixes the delivery order and
        // not just the set.
        QCOMPARE(idsOf(types.last(), &PhishingType::phishingTypeId), (QStringList { "t-b", "t-a" }));
        // A store that opened cleanly leaves no notice for the player.
        QCOMPARE(db().takeStoreNotice(), std::nullopt);
    }

    void cloudBackEndMakesTheRestDocumentStore()
    {
        // With the second argument false, building the cloud back end throws, and the facade stays
        // uninitialised because init is never reached.
        QVERIFY_THROWS_EXCEPTION(NotInitialisedError, Backend::cloud({ "key", "project" }, false));
        QVERIFY(!db().isInitialised());
        const auto cloud = Backend::cloud({ "key", "project" }, true);
        // The cloud back end's document store is the REST-based desktop implementation, and it
        // carries a write queue and a network object of its own.
        QVERIFY(dynamic_cast<DesktopFirestoreDB *>(cloud->documents()));
        QVERIFY(cloud->writeQueue());
        QVERIFY(cloud->network());
        db().init(cloud);
        QVERIFY(db().isInitialised());
        QCOMPARE(db().backend(), StoreBackend::Cloud);
        QVERIFY(!QFile::exists(location_.storePath)); // no embedded store made on the side
    }

    void tracesTheDataTraffic_data()
    {
        // Each row pairs a call with the exact "database" lines it must write, in order; each
        // Subscription lives only for the lambda's scope.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("users") << Call([](FirebaseDB &f) { Subscription s = f.usersStream({}); })
                               << QStringList { "Going to streaming users" };
        QTest::newRow("answers") << Call([](FirebaseDB &f) { Subscription s = f.answersStream({}); })
                                 << QStringList { "Going to streaming answers of u1 at level 2" };
        // With no language given, the emails query takes "fr" from the player bound in
        // tracesTheDataTraffic and logs that language before the query line.
        QTest::newRow("emails in the player's language")
            << Call([](FirebaseDB &f) { Subscription s = f.emailsStream(std::nullopt, {}); })
            << QStringList { "Language: fr", "Going to streaming emails with language fr" };
        QTest::newRow("emails in a language given")
            << Call([](FirebaseDB &f) { Subscription s = f.emailsStream(QString("de"), {}); })
            << QStringList { "Language: de", "Going to streaming emails with language de" };
        QTest::newRow("reasons") << Call([](FirebaseDB &f) { Subscription s = f.phishingReasonStream({}); })
                                 << QStringList { "Going to streaming phishing reason" };
        QTest::newRow("types") << Call([](FirebaseDB &f) { Subscription s = f.phishingTypeStream({}); })
                               << QStringList { "Going to streaming phishing type" };
        QTest::newRow("answer") << Call([](FirebaseDB &f) { QVERIFY(f.submitAnAnswer(answer("a1", "u1", 2))); })
                                << QStringList { "Going to submit an answer" };
        // Sending feedback succeeds but writes no trace line, so the expected list is empty.
        QTest::newRow("feedback") << Call([](FirebaseDB &f) { QVERIFY(f.sendFeedback("hi")); }) << QStringList();
    }

    void tracesTheDataTraffic()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, lines);
        db().init(Backend::embedded(location_));
        // The answers and emails rows take uid u1, level 2 and language fr from this source;
        // without it, those calls throw, as playerQueriesNeedThePlayersDocument shows.
        db().setCurrentUserSource([] { return std::optional<UserModel>(player("u1", 2, "fr")); });
        // The capture starts after init and after the source is bound, so only the lines written
        // by the row's own call are compared.
        LogCapture log;
        call(db());
        QCOMPARE(log.lines("database"), lines);
    }

    void playerQueriesNeedThePlayersDocument()
    {
        db().init(Backend::embedded(location_));
        // Before any current-user source is bound, both queries that depend on the player throw
        // NullValueError.
        QVERIFY_THROWS_EXCEPTION(NullValueError, db().answersStream({}));
        QVERIFY_THROWS_EXCEPTION(NullValueError, db().emailsStream(std::nullopt, {}));
        db().setCurrentUserSource([] { return std::optional<UserModel>(); }); // bound, nothing delivered yet
        // Binding a source is not enough: while it yields no document, the answers query still
        // throws.
        QVERIFY_THROWS_EXCEPTION(NullValueError, db().answersStream({}));
        Subscription s = db().emailsStream(QString("en"), {}); // a language given needs no player
    }

    void answersFollowThePlayersLevel()
    {
        db().init(Backend::embedded(location_));
        db().setCurrentUserSource([] { return std::optional<UserModel>(player("u1", 2, "en")); });
        // Three answers are stored: u1 at level 1, u1 at level 2 and u2 at level 2. With the
        // player at level 2, only at-2 matches both the uid and the level.
        QVERIFY(db().submitAnAnswer(answer("at-1", "u1", 1)));
        QVERIFY(db().submitAnAnswer(answer("at-2", "u1", 2)));
        QVERIFY(db().submitAnAnswer(answer("other", "u2", 2)));
        Deliveries<std::vector<AnswerModel>> d;
        Subscription s = db().answersStream(d.handlers());
        QVERIFY(d.waitFor(1));
        QCOMPARE(idsOf(d.last(), &AnswerModel::answerId), QStringList { "at-2" });
    }

    void eachPlayerDocumentIsAnnounced()
    {
        db().init(Backend::embedded(location_));
        // The spy counts currentUserDocumentArrived from here on, so a second count can only come
        // from the update below.
        QSignalSpy arrived(&db(), &FirebaseDB::currentUserDocumentArrived);
        // Awaiting the write makes sure the document exists before the stream starts.
        await(db().createUser("u1", player("u1", 0, "en")));

        LogCapture log;
        Deliveries<UserModel> d;
        Subscription s = db().currentUserStream("u1", d.handlers());
        QVERIFY(d.waitFor(1));
        // The first delivery for u1 logs "New user: u1".
        QCOMPARE(log.lines("database"), QStringList { "New user: u1" });
        QCOMPARE(d.last(), player("u1", 0, "en")); // delivered unchanged
        QCOMPARE(arrived.size(), 1);
        // The signal carries the same document the stream handler received.
        QCOMPARE(arrived.last().at(0).value<UserModel>(), d.last());

        // Changing one field causes a second delivery of the whole document, and that delivery
        // must raise the signal again.
        db().updateUser("u1", DocMap { { "language", "fr" } });
        QVERIFY(d.waitFor(2));
        QCOMPARE(arrived.size(), 2); // every delivery, not only the first
        QCOMPARE(arrived.last().at(0).value<UserModel>().language, QStringLiteral("fr"));
    }

    void toolboxSharingThatFailsIsSwitchedOff()
    {
        db().init(Backend::embedded(location_));
        UserModel sharing = player("u1", 1, "en");
        // Sharing turned on in the stored document is what makes joinToolboxIfShared attempt a
        // join at all.
        sharing.tolvexSharing = true;
        await(db().createUser("u1", sharing));

        int joins = 0;
        // The join hook counts its calls and invokes the failure callback at once.
        db().setToolboxJoin([&](const std::function<void()> &onFailure) {
            ++joins;
            onFailure(); // the toolbox is not there
        });
        // Wiring the signal to joinToolboxIfShared makes every delivered document attempt a join
        // while sharing is on.
        QObject::connect(&db(), &FirebaseDB::currentUserDocumentArrived, &db(),
            [](const UserModel &user) { db().joinToolboxIfShared(user); });
        Deliveries<UserModel> d;
        Subscription s = db().currentUserStream("u1", d.handlers());
        // The failure turns sharing off in the stored document, which comes back as the second
        // delivery. That document has sharing off, so no further join follows: joins stays at 1
        // and no third delivery arrives.
        QVERIFY(d.waitFor(2)); // the document, then the document with sharing off
        QCOMPARE(joins, 1);
        QVERIFY(!d.last().tolvexSharing);
        QVERIFY(d.staysQuiet());
    }

    void feedbackGetsAFreshIdentifierEachTime()
    {
        db().init(Backend::embedded(location_));
        // The same text sent twice must still give two separate documents with different
        // identifiers.
        const auto first = db().sendFeedback("Same words");
        const auto second = db().sendFeedback("Same words");
        QVERIFY(first && second && *first != *second);
        // Each identifier must parse as a random (version 4) UUID.
        for (const QString &id : { *first, *second })
            QCOMPARE(QUuid(id).version(), QUuid::Random);
        db().reset();

        // Reading through a separate LocalFirestoreDB after the reset shows that both feedback
        // documents reached the file itself.
        LocalFirestoreDB store(location_.storePath);
        QCOMPARE(store.documents("feedbacks").size(), size_t(2));
    }

    void damagedStoreIsReplacedAndThePlayerTold()
    {
        QFile garbage(location_.storePath);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // 4096 question marks make a file that exists but is not a usable store.
        garbage.write(QByteArray(4096, '?'));
        garbage.close();

        // Init does not throw on the damaged file. It moves the file aside, creates a fresh store
        // and leaves a notice for the player.
        db().init(Backend::embedded(location_));
        const auto notice = db().takeStoreNotice();
        QVERIFY(notice);
        // The title is a translation key, not displayed text.
        QCOMPARE(notice->title, QStringLiteral("snackbar_failed.title"));
        // takeStoreNotice hands the notice over once and returns nothing after that.
        QCOMPARE(db().takeStoreNotice(), std::nullopt); // told once
        // The damaged file is renamed with an "unusable-" suffix in the same folder, and exactly
        // one such file must exist.
        const QStringList aside = QDir(dir_.path()).entryList({ "store.sqlite.unusable-*" });
        QCOMPARE(aside.size(), 1);
        QVERIFY(notice->message.contains(aside.front())); // the player learns where it went

        // The fresh store took the catalogue.
        Deliveries<std::vector<PhishingType>> types;
        Subscription s = db().phishingTypeStream(types.handlers());
        QVERIFY(types.waitFor(1));
        // The fresh store is seeded with the catalogue's two types, just like a new one.
        QCOMPARE(types.last().size(), size_t(2));
    }

private:
    // Created once for the whole run; it holds the catalogue and the store, and the store file
    // inside it is removed after each test.
    QTemporaryDir dir_;
    CatalogueFolder catalogue_;
    // Store and catalogue paths, rebuilt in init before each test.
    EmbeddedStoreLocation location_;
};

QTEST_GUILESS_MAIN(TestFirebaseDB)
#include "tst_firebase_db.moc"
