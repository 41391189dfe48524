// Reading the bundled catalogue and bringing a store up to it.
#include "catalogue_fixture.h"
#include "core/debug_log.h"
#include "data/catalogue_import.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "i18n/localization.h"
#include "store_test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <semaphore>
#include <thread>

using namespace hw;
using namespace hw::testing;

namespace {

// Keys of one collection in the order loadCatalogue produced them, which the tests compare against
// the order of the files.
QStringList keysOf(const Catalogue &c, const QString &collection)
{
    QStringList out;
    for (const CatalogueDocument &d : c.documents)
        if (d.collection == collection)
            out << d.key;
    return out;
}

// Keys in the order the store lists them. The tests expect this to follow the order in which the
// import wrote them.
QStringList storedKeys(LocalFirestoreDB &db, const QString &collection)
{
    QStringList out;
    for (const auto &[key, body] : db.documents(collection))
        out << key;
    return out;
}

// Changes the folder of a standard catalogue into a broken one.
using Break = std::function<void(const CatalogueFolder &)>;

// Holds a background import inside its transaction after a few writes, until resumed.
class Pause {
public:
    // afterWrites is the done count at which the import is held.
    explicit Pause(qsizetype afterWrites)
        : afterWrites_(afterWrites)
    {
    }
    ImportProgress progress()
    {
        // Runs on the import's thread. Only the call whose done equals afterWrites blocks: it
        // signals reached, then waits for resume, which leaves the import inside its open
        // transaction. Every other count returns at once.
        return [this](qsizetype done, qsizetype) {
            if (done != afterWrites_)
                return;
            reached_.release();
            resume_.acquire();
        };
    }
    // The wait is bounded at 20 seconds, so an import that never reaches the pause fails the test
    // instead of hanging it.
    [[nodiscard]] bool reached() { return reached_.try_acquire_for(std::chrono::seconds(20)); }
    // Releasing resume lets the blocked callback return and the import go on.
    void resume() { resume_.release(); }

private:
    qsizetype afterWrites_;
    // Both semaphores start at 0. reached() waits until the callback arrives, and the callback
    // waits until resume().
    std::binary_semaphore reached_ { 0 };
    std::binary_semaphore resume_ { 0 };
};

// Opens a second connection to the same file, so the count is what another reader sees while the
// import's transaction is still open.
QString countIn(const QString &store, const char *sql)
{
    SqliteConnection other(store);
    return other.scalar(sql);
}

// How a background import ends before its commit.
enum class Interruption { GameCloses, WriteFails };

} // namespace

// Registers the types, so Break and Interruption can be used as QTest data columns.
Q_DECLARE_METATYPE(Break)
Q_DECLARE_METATYPE(Interruption)

class TestCatalogueImport : public QObject {
    Q_OBJECT
private slots:
    void loadsDocumentsInFileOrder()
    {
        CatalogueFolder folder;
        // The standard folder at version 3 holds e-mails en-1, en-2 and fr-1, types t-b then t-a,
        // and one reason.
        folder.writeStandard(3);
        const Catalogue c = loadCatalogue(folder.path());
        QVERIFY(c.isValid());
        QCOMPARE(c.version, 3);
        QCOMPARE(keysOf(c, "emails"), (QStringList { "en-1", "en-2", "fr-1" }));
        // The types keep file order, t-b before t-a; they are not sorted.
        QCOMPARE(keysOf(c, "phishingTypes"), (QStringList { "t-b", "t-a" }));
        QCOMPARE(c.count("phishingReasons"), 1);
    }

    void reportsWhatIsWrongFileByFile_data()
    {
        // Each row breaks one part of a standard folder. It names the file that must be blamed and
        // a phrase the message must contain.
        QTest::addColumn<Break>("breakIt");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("says");

        // Replaces emails/en.json with an "emails" file that holds exactly the given documents.
        auto writeEn = [](const DocList &docs) {
            return Break([docs](const CatalogueFolder &f) { f.writeKind("emails/en.json", "emails", docs); });
        };
        const DocMap ok = catalogueEmail("en-1", "en", "2026-01-01T00:00:00.000Z");
        DocMap badZones = catalogueEmail("en-2", "en", "2026-01-01T00:00:00.000Z");
        // problemZones holding a number instead of text makes an e-mail the game cannot read.
        badZones.insert("problemZones", DocList { 1 });
        DocMap noId = ok;
        noId.remove(u"emailId");

        QTest::newRow("no manifest") << Break([](const CatalogueFolder &f) { f.remove("manifest.json"); })
                                     << "manifest.json"
                                     << "cannot be read";
        // A version given as the JSON string "2" is refused; the message must mention "version".
        QTest::newRow("version as text") << Break([](const CatalogueFolder &f) {
            f.writeRaw("manifest.json", R"({"kind":"catalogue","version":"2"})");
        }) << "manifest.json"
                                         << "version";
        QTest::newRow("not JSON") << Break([](const CatalogueFolder &f) { f.writeRaw("emails/en.json", "{oops"); })
                                  << "emails/en.json"
                                  << "invalid JSON";
        QTest::newRow("kind of another folder")
            << Break([](const CatalogueFolder &f) { f.writeKind("emails/en.json", "phishingTypes", {}); })
            << "emails/en.json"
            << "kind";
        QTest::newRow("documents not a list") << Break([](const CatalogueFolder &f) {
            f.writeRaw("emails/en.json", R"({"kind":"emails","documents":{}})");
        }) << "emails/en.json"
                                              << "must be a list";
        // Documents are numbered from 1 in messages, so the number 5 in second place is "document
        // 2".
        QTest::newRow("document not an object") << writeEn({ ok, 5 }) << "emails/en.json"
                                                << "document 2 is not an object";
        QTest::newRow("e-mail the game cannot read") << writeEn({ ok, badZones }) << "emails/en.json"
                                                     << "problemZones";
        QTest::newRow("e-mail without identifier") << writeEn({ noId }) << "emails/en.json"
                                                   << "emailId";
        // The second use of en-1 is reported with the file of the first.
        QTest::newRow("identifier used twice") << writeEn({ ok, ok }) << "emails/en.json"
                                               << "already used in emails/en.json";
        QTest::newRow("e-mail in another language")
            << writeEn({ catalogueEmail("fr-9", "fr", "2026-01-01T00:00:00.000Z") }) << "emails/en.json"
            << "language";
        // With the reasons file gone, the error is blamed on the "knowledge_base" folder rather
        // than on a single file.
        QTest::newRow("no reasons at all")
            << Break([](const CatalogueFolder &f) { f.remove("knowledge_base/phishing_reasons.json"); })
            << "knowledge_base"
            << "phishingReasons";
    }

    void reportsWhatIsWrongFileByFile()
    {
        QFETCH(Break, breakIt);
        QFETCH(QString, file);
        QFETCH(QString, says);

        CatalogueFolder folder;
        folder.writeStandard();
        breakIt(folder);
        const Catalogue c = loadCatalogue(folder.path());
        QVERIFY(!c.isValid());
        QStringList found;
        for (const CatalogueFileError &e : c.errors)
            found << e.file + ": " + e.message;
        // A row passes if any error has the file and contains the phrase. On failure, every error
        // is printed.
        QVERIFY2(std::any_of(c.errors.begin(), c.errors.end(),
                     [&](const CatalogueFileError &e) { return e.file == file && e.message.contains(says); }),
            qPrintable(found.join('\n')));
    }

    void firstImportLeavesPlayersAlone()
    {
        CatalogueFolder folder;
        folder.writeStandard();
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        // A player and an answer are stored before any catalogue, to show that the import leaves
        // them alone.
        db.put("users", "p1", userDoc("p1", 1, 50.0));
        QVERIFY(db.submitAnAnswer(answer("a1", "p1", 1)));

        const ImportReport report = importCatalogue(db, loadCatalogue(folder.path()));
        QCOMPARE(report.outcome, ImportReport::Outcome::Imported);
        // No stored version means the store had no catalogue before.
        QCOMPARE(report.storeVersion, std::nullopt);
        QCOMPARE(report.changes.front().added, (QStringList { "en-1", "en-2", "fr-1" }));
        QCOMPARE(storedKeys(db, "phishingTypes"), (QStringList { "t-b", "t-a" })); // store order: the file's
        QCOMPARE(db.meta("catalogueVersion"), std::optional<QString>("1"));
        QCOMPARE(db.document("users", "p1"), std::optional<DocMap>(userDoc("p1", 1, 50.0)));
        QVERIFY(db.document("answers", "a1"));
    }

    void sameVersionAgainChangesNothing()
    {
        CatalogueFolder folder;
        folder.writeStandard();
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        const Catalogue c = loadCatalogue(folder.path());
        QCOMPARE(importCatalogue(db, c).outcome, ImportReport::Outcome::Imported);
        // A snapshot of every row's id and version. An identical string after the second import
        // shows that no row was rewritten.
        const QString rows = db.connection().scalar("SELECT group_concat(id || ':' || version) FROM documents");

        QCOMPARE(importCatalogue(db, c).outcome, ImportReport::Outcome::UpToDate);
        QCOMPARE(db.connection().scalar("SELECT group_concat(id || ':' || version) FROM documents"), rows);
    }

    void newerVersionReplacesTheCatalogueOnly()
    {
        CatalogueFolder folder;
        folder.writeStandard(1);
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        QCOMPARE(importCatalogue(db, loadCatalogue(folder.path())).outcome, ImportReport::Outcome::Imported);
        // Player data, an answer and feedback are added between the two versions; each must
        // survive the newer import unchanged.
        db.put("users", "p1", userDoc("p1", 2, 80.0));
        QVERIFY(db.submitAnAnswer(answer("a1", "p1", 2)));
        QVERIFY(db.sendFeedback("fb1", "More e-mails please"));
        const auto feedback = db.document("feedbacks", "fb1");

        Deliveries<std::vector<EmailModel>> en;
        // The mailbox is subscribed before the update and has its first delivery, so the test can
        // check that it follows the import.
        Subscription s = db.emailsStream("en", en.handlers());
        QVERIFY(en.waitFor(1));

        // Version 2: en-1 withdrawn, en-2 reworded, en-3 new, the types in a new order.
        folder.setVersion(2);
        folder.writeKind("emails/en.json", "emails",
            { catalogueEmail("en-2", "en", "2026-02-01T00:00:00.000Z", "Reworded"),
                catalogueEmail("en-3", "en", "2026-03-01T00:00:00.000Z") });
        folder.writeKind("knowledge_base/phishing_types.json", "phishingTypes",
            { DocMap {
                  { "phishingTypeId", "t-a" }, { "name", "A" }, { "description", "a" }, { "references", DocList {} } },
                DocMap { { "phishingTypeId", "t-b" }, { "name", "B" }, { "description", "b" },
                    { "references", DocList {} } } });
        const Catalogue v2 = loadCatalogue(folder.path());

        // By the uses here, the first flag is a dry run and the second allows an older version;
        // the third field is a progress callback.
        const ImportReport dry = importCatalogue(db, v2, ImportOptions { true, false, {} });
        QCOMPARE(dry.outcome, ImportReport::Outcome::WouldImport);
        QCOMPARE(dry.storeVersion, std::optional<std::int64_t>(1));
        const CatalogueChanges &emails = dry.changes.front();
        QCOMPARE(emails.added, QStringList { "en-3" });
        // en-2 is reported changed because its subject was reworded. fr-1 is untouched and appears
        // only in the unchanged count.
        QCOMPARE(emails.changed, QStringList { "en-2" });
        QCOMPARE(emails.removed, QStringList { "en-1" });
        QCOMPARE(emails.unchanged, 1); // fr-1
        QVERIFY(db.document("emails", "en-1")); // a dry run writes nothing
        QCOMPARE(db.meta("catalogueVersion"), std::optional<QString>("1"));

        QList<std::pair<qsizetype, qsizetype>> progress;
        const ImportReport real
            = importCatalogue(db, v2, ImportOptions { false, false, [&](qsizetype done, qsizetype total) {
                                                         progress.append({ done, total });
                                                     } });
        QCOMPARE(real.outcome, ImportReport::Outcome::Imported);
        QVERIFY(!progress.isEmpty());
        // The last progress call reports done equal to total.
        QCOMPARE(progress.back().first, progress.back().second);
        // en-1 is gone, and the types now follow the new file order, t-a before t-b.
        QCOMPARE(storedKeys(db, "emails"), (QStringList { "en-2", "en-3", "fr-1" }));
        QCOMPARE(storedKeys(db, "phishingTypes"), (QStringList { "t-a", "t-b" }));
        QCOMPARE(db.document("users", "p1"), std::optional<DocMap>(userDoc("p1", 2, 80.0)));
        QCOMPARE(db.document("answers", "a1"), std::optional<DocMap>(answer("a1", "p1", 2).toMap()));
        QCOMPARE(db.document("feedbacks", "fb1"), feedback);

        QVERIFY(en.waitFor(2)); // the open mailbox follows
        // In the new delivery, en-3, dated March, comes before en-2, dated February, and en-2
        // carries its new subject.
        QCOMPARE(idsOf(en.last(), &EmailModel::emailId), (QStringList { "en-3", "en-2" }));
        QCOMPARE(en.last()[1].subject, std::optional<QString>("Reworded"));
    }

    void olderOrBrokenCatalogueIsNotTaken()
    {
        CatalogueFolder folder;
        folder.writeStandard(5);
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        QCOMPARE(importCatalogue(db, loadCatalogue(folder.path())).outcome, ImportReport::Outcome::Imported);

        folder.setVersion(4);
        // Version 4 also empties the French file. Being older, it is refused as UpToDate, so fr-1
        // stays.
        folder.writeKind("emails/fr.json", "emails", {});
        const Catalogue older = loadCatalogue(folder.path());
        QCOMPARE(importCatalogue(db, older).outcome, ImportReport::Outcome::UpToDate);
        QVERIFY(db.document("emails", "fr-1"));

        folder.setVersion(6);
        folder.writeRaw("emails/en.json", "{oops");
        // A newer but broken catalogue is Invalid. The store keeps version 5's e-mails and its
        // stored version.
        QCOMPARE(importCatalogue(db, loadCatalogue(folder.path())).outcome, ImportReport::Outcome::Invalid);
        QCOMPARE(storedKeys(db, "emails"), (QStringList { "en-1", "en-2", "fr-1" }));
        QCOMPARE(db.meta("catalogueVersion"), std::optional<QString>("5"));

        // An operator may go back to an older catalogue on purpose.
        QCOMPARE(
            importCatalogue(db, older, ImportOptions { false, true, {} }).outcome, ImportReport::Outcome::Imported);
        // The forced import of version 4 removes fr-1, which its French file no longer lists.
        QCOMPARE(storedKeys(db, "emails"), (QStringList { "en-1", "en-2" }));
    }

    void seedingLogsAndNeverThrows()
    {
        CatalogueFolder folder;
        folder.writeStandard(1);
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        {
            LogCapture log;
            seedFromCatalogue(db, folder.path());
            // The summary line counts each collection of the standard folder: 3 e-mails, 2 types
            // and 1 reason.
            QCOMPARE(log.lines("catalogue"),
                QStringList { "Imported catalogue version 1: 3 e-mails, 2 phishing types, 1 phishing reasons" });
        }
        {
            LogCapture log;
            seedFromCatalogue(db, folder.path()); // up to date: quiet
            QCOMPARE(log.lines("catalogue"), QStringList());
        }
        {
            folder.setVersion(2);
            folder.writeRaw("emails/en.json", "{oops");
            LogCapture log;
            seedFromCatalogue(db, folder.path());
            const QStringList lines = log.lines("catalogue");
            // A broken newer catalogue logs two lines, the second starting with the broken file's
            // name, and the store stays at version 1.
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines[1].startsWith("emails/en.json: "));
            QCOMPARE(db.meta("catalogueVersion"), std::optional<QString>("1"));
        }
        {
            LogCapture log;
            // A folder that does not exist logs one line; nothing is thrown.
            seedFromCatalogue(db, dir.filePath("nowhere"));
            QCOMPARE(log.lines("catalogue").size(), 1);
        }
    }

    // At a game's start the import runs on a worker; what reads the catalogue meanwhile gets
    // all of it, once, never a part or an empty list.
    void readsDuringABackgroundImportGetTheImportedCatalogue()
    {
        QTemporaryDir dir;
        // A reference store seeded in the foreground gives the counts and e-mail order the
        // background import must match.
        LocalFirestoreDB seeded(dir.filePath("seeded.sqlite"));
        seedFromCatalogue(seeded, bundledCatalogueFolder());
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        // The import is held after its second write, while still inside its transaction.
        Pause pause(2);
        LogCapture log;
        // Returns true because an import started; at the next start it returns false when the
        // store is up to date.
        QVERIFY(seedFromCatalogueInBackground(db, bundledCatalogueFolder(), {}, pause.progress()));
        QVERIFY(pause.reached());
        // Inside the import's transaction: nobody else sees any of it yet.
        QCOMPARE(countIn(db.path(),
                     "SELECT count(*) FROM documents WHERE collection IN ('emails', "
                     "'phishingTypes', 'phishingReasons')"),
            QString("0"));

        Deliveries<std::vector<EmailModel>> en;
        Deliveries<std::vector<PhishingType>> types;
        Deliveries<std::vector<PhishingReason>> reasons;
        Deliveries<std::vector<UserModel>> users;
        Subscription s1 = db.emailsStream("en", en.handlers());
        Subscription s2 = db.phishingTypeStream(types.handlers());
        Subscription s3 = db.phishingReasonStream(reasons.handlers());
        Subscription s4 = db.usersStream(users.handlers());
        // The users stream is answered while the import is paused; the catalogue streams have
        // delivered nothing yet.
        QVERIFY(users.waitFor(1)); // what the import does not write is answered at once
        QVERIFY(en.staysQuiet() && types.count == 0 && reasons.count == 0);
        QVERIFY(db.isWritingInBackground());

        pause.resume();
        // A maintenance read waits for the import too.
        QCOMPARE(db.documents("phishingReasons").size(), seeded.documents("phishingReasons").size());
        QVERIFY(en.waitFor(1) && types.waitFor(1) && reasons.waitFor(1));
        Deliveries<std::vector<EmailModel>> expected;
        Subscription s5 = seeded.emailsStream("en", expected.handlers());
        QVERIFY(expected.waitFor(1));
        // More than 40 e-mails rules out a pass where both lists are empty.
        QVERIFY(expected.last().size() > 40);
        QCOMPARE(idsOf(en.last(), &EmailModel::emailId), idsOf(expected.last(), &EmailModel::emailId));
        QCOMPARE(types.last().size(), seeded.documents("phishingTypes").size());
        QCOMPARE(reasons.last().size(), seeded.documents("phishingReasons").size());
        QVERIFY(en.staysQuiet()); // one delivery, of the whole catalogue
        // Exactly one delivery reaches the mailbox, holding the whole catalogue.
        QCOMPARE(en.count, 1);
        QCOMPARE(db.meta("catalogueVersion"), seeded.meta("catalogueVersion"));
        QCOMPARE(log.lines("catalogue").size(), 1);
        QVERIFY(log.lines("catalogue")[0].startsWith("Imported catalogue version "));

        // Up to date at the next start: no import at all.
        QVERIFY(!seedFromCatalogueInBackground(db, bundledCatalogueFolder(), {}));
        QVERIFY(!db.isWritingInBackground());
    }

    void anInterruptedImportLeavesTheStoreAsItWasAndRunsAgain_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::addColumn<QString>("logged");
        QTest::newRow("the game closes")
            << Interruption::GameCloses
            << "The catalogue import stopped with the game; it runs again at the next start";
        QTest::newRow("a write fails") << Interruption::WriteFails << "Failed to import the catalogue";
    }

    void anInterruptedImportLeavesTheStoreAsItWasAndRunsAgain()
    {
        QFETCH(Interruption, interruption);
        QFETCH(QString, logged);
        CatalogueFolder folder;
        folder.writeStandard(1);
        QTemporaryDir dir;
        // The same file is opened in three separate blocks. Each LocalFirestoreDB ends with its
        // block, standing for a start of the game.
        const QString path = dir.filePath("store.sqlite");
        {
            LocalFirestoreDB db(path);
            // Version 1 is imported in the foreground first, as the state the interrupted import
            // must leave intact.
            seedFromCatalogue(db, folder.path());
        }
        folder.writeStandard(2);
        // Version 2's English file holds only en-3, so a finished import would remove en-1 and
        // en-2.
        folder.writeKind("emails/en.json", "emails", { catalogueEmail("en-3", "en", "2026-03-01T00:00:00.000Z") });
        {
            LocalFirestoreDB db(path);
            LogCapture log;
            if (interruption == Interruption::GameCloses) {
                Pause pause(3); // after the three collections were cleared, amid the e-mails
                QVERIFY(seedFromCatalogueInBackground(db, folder.path(), {}, pause.progress()));
                QVERIFY(pause.reached());
                // Closing asks the import to stop before the paused write goes on.
                std::thread resume([&pause] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    pause.resume();
                });
                db.stopBackgroundWrite();
                resume.join();
            } else {
                // Throwing at the fourth write stands for a failing write part way through the
                // import.
                QVERIFY(seedFromCatalogueInBackground(db, folder.path(), {}, [](qsizetype done, qsizetype) {
                    if (done == 4)
                        throw std::runtime_error("the power went");
                }));
                db.waitForBackgroundWrite();
            }
            // value(0) gives an empty string when nothing was logged, so a missing line fails the
            // comparison instead of reading out of range.
            QCOMPARE(log.lines("catalogue").value(0), logged);
        }
        {
            LocalFirestoreDB db(path);
            // After reopening, the store still holds version 1 with its keys in their first order.
            QCOMPARE(db.meta("catalogueVersion"), std::optional<QString>("1"));
            QCOMPARE(storedKeys(db, "emails"), (QStringList { "en-1", "en-2", "fr-1" }));
            QCOMPARE(storedKeys(db, "phishingTypes"), (QStringList { "t-b", "t-a" }));
            // The import starts again from the unchanged folder and this time finishes, leaving
            // en-3 and fr-1.
            QVERIFY(seedFromCatalogueInBackground(db, folder.path(), {}));
            QCOMPARE(storedKeys(db, "emails"), (QStringList { "en-3", "fr-1" }));
            QCOMPARE(db.meta("catalogueVersion"), std::optional<QString>("2"));
        }
    }

    // The game's first start on a fresh data folder: the built-in catalogue is imported and
    // every language's mailbox lists its e-mails.
    void firstStartFillsEveryMailbox()
    {
        QTemporaryDir dir;
        auto &db = FirebaseDB::instance();
        // An embedded store in a fresh folder, given the bundled catalogue, which the first start
        // imports.
        db.init(Backend::embedded({ dir.filePath("store.sqlite"), bundledCatalogueFolder() }));
        const Catalogue bundled = loadCatalogue(bundledCatalogueFolder());
        QVERIFY(bundled.isValid());
        for (const QString &language : Localization::languageCodes()) {
            Deliveries<std::vector<EmailModel>> mailbox;
            Subscription s = db.emailsStream(language, mailbox.handlers());
            QVERIFY(mailbox.waitFor(1));
            QVERIFY2(mailbox.errors.isEmpty(), qPrintable(mailbox.errors.join(u'\n')));
            // Each mailbox must list at least 40 e-mails for English and 15 for other languages,
            // and every e-mail must carry that language.
            QVERIFY2(mailbox.last().size() >= (language == u"en" ? 40u : 15u), qPrintable(language));
            for (const EmailModel &e : mailbox.last())
                QCOMPARE(e.language, std::optional<QString>(language));
        }
        // The shared instance is reset so its store does not outlive the temporary folder.
        db.reset();
    }
};

QTEST_GUILESS_MAIN(TestCatalogueImport)
#include "tst_catalogue_import.moc"
