// hookwarden-admin's catalogue import and stats on a cloud project: pushed to the Firestore
// fake in commits, read back with the game's e-mail query, counted as the folder is.
#include "admin_tool_run.h"
#include "catalogue_fixture.h"
#include "firestore_rest_fake.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace hw;
using namespace hw::testing;

namespace {

// The path is built from the HOOKWARDEN_SOURCE_DIR macro at compile time, so the tests import the
// catalogue in the source tree.
const QString bundled = QStringLiteral(HOOKWARDEN_SOURCE_DIR "/content/catalogue");

// The process environment the tool reads its project from, restored afterwards.
class CloudEnvironment {
public:
    // Each variable's earlier state is saved before it is set. An empty argument unsets the
    // variable, so a test can run with no emulator or with no token.
    CloudEnvironment(const QString &projectId, const QString &emulatorHost, const QString &token = {})
    {
        set("FIREBASE_PROJECT_ID", projectId);
        set("FIRESTORE_EMULATOR_HOST", emulatorHost);
        set("HOOKWARDEN_FIRESTORE_TOKEN", token);
    }
    ~CloudEnvironment()
    {
        // Restores every saved variable, and unsets those that were unset before rather than
        // leaving them set to an empty value.
        for (const auto &[name, value] : saved_)
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
    }
    // Copying is deleted so that one destructor alone restores the environment.
    CloudEnvironment(const CloudEnvironment &) = delete;
    CloudEnvironment &operator=(const CloudEnvironment &) = delete;

private:
    void set(const char *name, const QString &value)
    {
        // std::optional separates a variable that was unset from one that was set to an empty
        // value, and the destructor restores either state.
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved_;
};

DocList bundledDocuments(const QString &file)
{
    // Reads the bundled JSON file and returns the list under its top-level "documents" key.
    return docjson::parse(bytesOf(bundled + "/knowledge_base/" + file)).toMap().find(u"documents")->toList();
}

DocMap email(const QString &id, const QString &language, const QString &type)
{
    // Only the id, language and type vary, and every other field is fixed. Two calls with equal
    // arguments therefore give equal documents, and a changed type alone makes an e-mail count as
    // changed.
    return DocMap { { "emailId", id }, { "language", language }, { "isVerified", true },
        { "lastUpdated", "2026-01-01T00:00:00.000Z" }, { "subject", "About " + id },
        { "problemZones", DocList { "Subject" } }, { "reasons", DocList { "reason-urgent-subject" } },
        { "phishingTypes", DocList { type } }, { "difficulty", 2 } };
}

// The bundled knowledge base, its types in an order of their own (names would sort them
// otherwise), and e-mails in two languages.
void writeSmall(const CatalogueFolder &f, std::int64_t version, const DocList &english)
{
    f.setVersion(version);
    DocList types = bundledDocuments("phishing_types.json");
    // Reversing the bundled order gives a sequence that sorting by name would not produce.
    std::reverse(types.begin(), types.end());
    f.writeKind("knowledge_base/phishing_types.json", "phishingTypes", types);
    f.writeKind("knowledge_base/phishing_reasons.json", "phishingReasons", bundledDocuments("phishing_reasons.json"));
    f.writeKind("emails/en.json", "emails", english);
    // Every version carries the same single French e-mail, so it counts as unchanged between
    // imports.
    f.writeKind("emails/fr.json", "emails", { email("fr-1", "fr", "type-banking-scams") });
}

QString statsOfFolder(const QString &path)
{
    const ToolOutcome o = runTool({ "catalogue", "stats", path });
    // A failed run returns its error text with a prefix, so a comparison against it fails and
    // shows the error instead of matching empty output.
    return o.status == 0 ? o.out : QStringLiteral("failed: ") + o.err;
}

} // namespace

class TestAdminCloudCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode points QStandardPaths at test locations, which keeps the tool away from the
    // user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The bundled catalogue needs two commits; stats then print what they print for the folder.
    void bundledCatalogueReadsBackAsItsFolderCounts()
    {
        FirestoreRestFake fake;
        const CloudEnvironment env(fake.projectId(), fake.hostAndPort());

        // The error stream is marked as a terminal, so the progress bar is drawn on it with
        // carriage returns.
        const ToolOutcome pushed = runTool({ "catalogue", "import", "--firestore", bundled }, {}, true);
        QVERIFY2(pushed.status == 0, qPrintable(pushed.err));
        QVERIFY2(pushed.out.startsWith("Imported catalogue version "), qPrintable(pushed.out));
        QVERIFY2(pushed.out.contains("into the cloud project demo-hookwarden on the emulator at " + fake.hostAndPort()
                     + ", which held no catalogue."),
            qPrintable(pushed.out));
        // The bundled catalogue has 575 documents and a commit holds at most 500. Batch 1 writes
        // 500 and batch 2 the remaining 75, hence the two commits checked next.
        QVERIFY2(pushed.err.contains("\rImporting [##############################] 100 % (575 of 575)"),
            qPrintable(pushed.err));
        // The count must be exactly two. Below, the negative lookahead keeps every token that is
        // not exactly "owner", so an empty result means each request carried that one token.
        QCOMPARE(fake.requests().filter(QRegularExpression("^POST :commit$")).size(), 2);
        // The emulator's owner, never a player's token.
        QCOMPARE(QStringList(fake.tokens()).filter(QRegularExpression("^(?!owner$)")), QStringList {});

        const ToolOutcome stats = runTool({ "catalogue", "stats", "--firestore" });
        QVERIFY2(stats.status == 0, qPrintable(stats.err));
        // The cloud stats must print exactly what stats print for the bundled folder itself.
        QCOMPARE(stats.out, statsOfFolder(bundled));
        // Read with the game's query: each language's verified e-mails by their last change.
        QVERIFY2(fake.requests().contains("POST :runQuery"), qPrintable(fake.requests().join(u'\n')));
    }

    // A newer catalogue changes, adds and removes what differs; the same version again writes nothing.
    void aNewerCatalogueReplacesTheOldOne()
    {
        FirestoreRestFake fake;
        const CloudEnvironment env(fake.projectId(), fake.hostAndPort());
        CatalogueFolder folder;
        // Version 1 holds en-1, en-2 and en-3, plus fr-1.
        writeSmall(folder, 1,
            { email("en-1", "en", "type-banking-scams"), email("en-2", "en", "type-banking-scams"),
                email("en-3", "en", "type-banking-scams") });
        QCOMPARE(runTool({ "catalogue", "import", "--firestore", folder.path() }).status, 0);

        // Version 2 keeps en-1, switches en-2 to another type, drops en-3 and adds en-4. That
        // gives one add (en-4), one change (en-2), one removal (en-3), and two unchanged (en-1 and
        // fr-1).
        writeSmall(folder, 2,
            { email("en-1", "en", "type-banking-scams"), email("en-2", "en", "type-delivery-scams"),
                email("en-4", "en", "type-banking-scams") });
        const ToolOutcome dry = runTool({ "catalogue", "import", "--firestore", "--dry-run", folder.path() });
        QVERIFY2(dry.status == 0, qPrintable(dry.err));
        QVERIFY2(dry.out.contains("E-mails: 1 to add, 1 to change, 1 to remove, 2 unchanged"), qPrintable(dry.out));
        // The dry run leaves the store as it was, so en-3 is still there.
        QVERIFY(fake.document("emails", "en-3"));

        // Clearing the log lets the checks below count only this import's requests.
        fake.clearRequests();
        const ToolOutcome real = runTool({ "catalogue", "import", "--firestore", folder.path() });
        QVERIFY2(real.status == 0, qPrintable(real.err));
        QVERIFY2(real.out.contains("which held catalogue version 1."), qPrintable(real.out));
        QVERIFY2(real.out.contains("E-mails: 1 added, 1 changed, 1 removed, 2 unchanged"), qPrintable(real.out));
        QCOMPARE(fake.keys("emails"), (QStringList { "en-1", "en-2", "en-4", "fr-1" }));
        QCOMPARE(fake.document("emails", "en-2"), std::optional(email("en-2", "en", "type-delivery-scams")));
        // All changes of the second import fit in one commit.
        QCOMPARE(fake.requests().filter(QRegularExpression("^POST :commit$")).size(), 1);
        QCOMPARE(runTool({ "catalogue", "stats", "--firestore" }).out, statsOfFolder(folder.path()));

        fake.clearRequests();
        const ToolOutcome again = runTool({ "catalogue", "import", "--firestore", folder.path() });
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains("already holds catalogue version 2"), qPrintable(again.out));
        // Importing the same version again sends no commit at all.
        QCOMPARE(fake.requests().filter(QRegularExpression(":commit")), QStringList {});
    }

    void refusedImportsSendNothing_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after "catalogue import --firestore"; %1 the folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // The misspelled problem zone written by the test function makes this folder invalid.
        QTest::newRow("invalid catalogue") << QStringList { "%1" } << 1 << "problem(s). Nothing was imported.";
        QTest::newRow("one file, not a catalogue")
            << QStringList { "%1/emails/en.json" } << 1 << "not a catalogue folder";
        // Naming a store alongside --firestore is a usage error, so the status is 2 rather than 1.
        QTest::newRow("two stores named")
            << QStringList { "%1", "--store", "x.sqlite" } << 2 << "--firestore and --store name two different stores";
    }

    void refusedImportsSendNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        FirestoreRestFake fake;
        const CloudEnvironment env(fake.projectId(), fake.hostAndPort());
        CatalogueFolder folder;
        DocMap misplaced = email("en-1", "en", "type-banking-scams");
        // "Subjet" is not a known problem zone, so the catalogue fails validation before anything
        // is sent.
        misplaced.insert("problemZones", DocList { "Subjet" });
        writeSmall(folder, 1, { misplaced });
        // Every "%1" in a row's arguments is replaced by the folder's path.
        for (QString &a : arguments)
            a.replace(QStringLiteral("%1"), folder.path());

        const ToolOutcome o = runTool(QStringList { "catalogue", "import", "--firestore" } + arguments);
        QCOMPARE(o.status, status);
        QVERIFY2(o.err.contains(says), qPrintable(o.err));
        // No request reaches the fake, not even a read.
        QCOMPARE(fake.requests(), QStringList {});
    }

    // A refused batch ends the import with what was written; running it again finishes it.
    void aRefusedBatchIsReportedAndTheNextImportFinishes_data()
    {
        QTest::addColumn<int>("failingCommit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusName");
        QTest::addColumn<QString>("says");
        // Here the second batch fails after the first 500 documents went in.
        QTest::newRow("second batch, no permission")
            << 2 << 403 << QString() << "refused batch 2 of 2 (403 PERMISSION_DENIED: Failing on request of the test.)";
        // Here the first batch fails, so nothing has been written.
        QTest::newRow("first batch, missing index") << 1 << 400 << "FAILED_PRECONDITION"
                                                    << "refused batch 1 of 2 (400 FAILED_PRECONDITION";
    }

    void aRefusedBatchIsReportedAndTheNextImportFinishes()
    {
        QFETCH(int, failingCommit);
        QFETCH(int, status);
        QFETCH(QString, statusName);
        QFETCH(QString, says);
        FirestoreRestFake fake;
        const CloudEnvironment env(fake.projectId(), fake.hostAndPort());
        // Makes the fake reject the commit with this number, using the given HTTP status and
        // status name.
        fake.failCommit(failingCommit, status, statusName);

        const ToolOutcome o = runTool({ "catalogue", "import", "--firestore", bundled });
        QCOMPARE(o.status, 1);
        QVERIFY2(
            o.err.contains("the cloud project demo-hookwarden on the emulator at " + fake.hostAndPort() + ' ' + says),
            qPrintable(o.err));
        // Batches hold 500 documents, so a failure at commit 2 leaves 500 written and a failure at
        // commit 1 leaves 0.
        const int written = (failingCommit - 1) * 500;
        QVERIFY2(
            o.err.contains(QString::number(written) + " of 575 documents were written before it"), qPrintable(o.err));
        // After a failed batch there is no manifest. The e-mails, types and reasons written so far
        // add up to exactly the count above.
        QVERIFY(!fake.document("catalogue", "manifest"));
        QCOMPARE(fake.keys("emails").size() + fake.keys("phishingTypes").size() + fake.keys("phishingReasons").size(),
            written);

        // Run again, the import completes and the cloud stats match the folder.
        const ToolOutcome again = runTool({ "catalogue", "import", "--firestore", bundled });
        QVERIFY2(again.status == 0, qPrintable(again.err));
        QCOMPARE(runTool({ "catalogue", "stats", "--firestore" }).out, statsOfFolder(bundled));
    }

    void anUnreachableServiceEndsTheCommands()
    {
        // The emulator host points at port 1 on the loopback address. Both commands are expected
        // to fail there with status 1 and to say what they could not do.
        const CloudEnvironment env(QStringLiteral("demo-hookwarden"), QStringLiteral("127.0.0.1:1"));
        const ToolOutcome import = runTool({ "catalogue", "import", "--firestore", bundled });
        QCOMPARE(import.status, 1);
        QVERIFY2(import.err.contains("Cannot import into the cloud project demo-hookwarden")
                && import.err.contains("Nothing was imported."),
            qPrintable(import.err));
        const ToolOutcome stats = runTool({ "catalogue", "stats", "--firestore" });
        QCOMPARE(stats.status, 1);
        QVERIFY2(stats.err.contains("Cannot read the cloud project demo-hookwarden"), qPrintable(stats.err));
    }

    // Without the emulator a token is needed; without a project nothing is known to send to.
    void missingConfigurationIsRefusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("projectId");
        QTest::addColumn<QString>("says");
        // Each case is listed for both commands, which gives four rows in all.
        for (const char *command : { "import", "stats" }) {
            // These rows set a project but no emulator host and no token.
            QTest::addRow("%s without a token", command)
                << command << "hookwarden-prod"
                << "needs a service bearer token: set HOOKWARDEN_FIRESTORE_TOKEN";
            // An empty project id unsets FIREBASE_PROJECT_ID, so the tool has no project to
            // address.
            QTest::addRow("%s without a project", command)
                << command << QString() << "No cloud project is configured: set FIREBASE_PROJECT_ID";
        }
    }

    void missingConfigurationIsRefusedBeforeAnyRequest()
    {
        QFETCH(QString, command);
        QFETCH(QString, projectId);
        QFETCH(QString, says);
        // The emulator host and the token are both left unset for every row.
        const CloudEnvironment env(projectId, {});
        const ToolOutcome o
            = runTool(command == u"import" ? QStringList { "catalogue", "import", "--firestore", bundled }
                                           : QStringList { "catalogue", "stats", "--firestore" });
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(says) && o.err.contains("Nothing was sent."), qPrintable(o.err));
        // Nothing at all reaches standard output.
        QCOMPARE(o.out, QString());
    }

    // What the game's query does not serve is counted out, and said.
    void statsSayWhatPlayersAreNotServed()
    {
        FirestoreRestFake fake;
        const CloudEnvironment env(fake.projectId(), fake.hostAndPort());
        // An empty fake holds no catalogue, so stats fail and hint at pushing one.
        const ToolOutcome empty = runTool({ "catalogue", "stats", "--firestore" });
        QCOMPARE(empty.status, 1);
        QVERIFY2(empty.err.contains("holds no catalogue; push one with"), qPrintable(empty.err));

        CatalogueFolder folder;
        // Two English e-mails plus the French one make three pushed e-mails.
        writeSmall(folder, 1, { email("en-1", "en", "type-banking-scams"), email("en-2", "en", "type-banking-scams") });
        QCOMPARE(runTool({ "catalogue", "import", "--firestore", folder.path() }).status, 0);
        DocMap unverified = email("en-2", "en", "type-banking-scams");
        unverified.insert("isVerified", false);
        // This write goes straight into the fake, bypassing the tool. The pushed catalogue still
        // counts three e-mails, while the game's query, which takes only verified e-mails, now
        // serves two.
        fake.put("emails", "en-2", unverified);

        const ToolOutcome o = runTool({ "catalogue", "stats", "--firestore" });
        // The shortfall makes stats exit with status 1, although they still print their table.
        QCOMPARE(o.status, 1);
        QVERIFY2(o.out.contains(QRegularExpression("\nen  English +1 +1 +0 ")), qPrintable(o.out));
        QVERIFY2(
            o.err.contains("serves 2 e-mails to players, but the catalogue pushed to it had 3."), qPrintable(o.err));
    }
};

QTEST_GUILESS_MAIN(TestAdminCloudCatalogue)
#include "tst_admin_cloud_catalogue.moc"
