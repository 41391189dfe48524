// The back-end check plays a throwaway account through the back end and leaves nothing of it
// behind; a back end that fails a step fails the check with a line that says which and why.
// The cloud runs use the real accounts emulator and the Firestore REST fake, as an
// organisation's project would be reached.
#include "auth_emulator.h"
#include "core/app_paths.h"
#include "data/catalogue_import.h"
#include "data/local_firestore_db.h"
#include "data/write_queue.h"
#include "firestore_rest_fake.h"
#include "startup/backend_check.h"
#include "startup/startup.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using namespace std::chrono_literals;

namespace {

// An outbox that never gets its writes through, as with a project that cannot be reached.
class StuckOutbox : public WriteQueue {
public:
    bool enqueue(QueuedWrite) override { return true; }
    void setSender(WriteSender) override { }
    [[nodiscard]] int pendingAnswers() const override { return 1; }
    void onPendingAnswersChanged(std::function<void()>) override { }
};

enum class Fault { None, AnswersRefused, OutboxStuck };

// What the cloud project refuses: nothing, the answer the outbox sends after the user
// document was written, or every document request (rules that let no player in).
enum class CloudFault { None, AnswerRefused, EverythingRefused };

struct CheckRun {
    bool passed = false;
    QStringList lines;
    QStringList outcomes; // the first word of each line
};

// afterLine sees each line as it is printed, while the check goes on.
CheckRun runCheck(const std::shared_ptr<Backend> &backend, std::chrono::milliseconds wait = 200ms,
    const std::function<void(const QString &)> &afterLine = {})
{
    CheckRun run;
    BackendCheckOptions options;
    options.wait = wait;
    run.passed = QCoro::waitFor(runBackendCheck(backend, options, [&](const QString &line) {
        run.lines << line;
        run.outcomes << line.section(' ', 0, 0);
        if (afterLine)
            afterLine(line);
    }));
    return run;
}

int count(LocalFirestoreDB &store, const char *sql)
{
    return store.connection().scalar(sql).toInt();
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(CloudFault)

class TestBackendCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The accounts remember who signed in among the preferences: a folder of the test's.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }

    void check_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("failure");

        const QStringList skipped(7, "SKIP");
        QTest::newRow("the embedded store") << Fault::None << QStringList(14, "PASS") << QString();
        QTest::newRow("a store that refuses answers")
            << Fault::AnswersRefused
            << QStringList { "PASS", "PASS", "FAIL" } + skipped + QStringList { "PASS", "PASS" }
            << "submit an answer answers/";
        QTest::newRow("an outbox that never sends")
            << Fault::OutboxStuck
            << QStringList { "PASS", "PASS", "PASS", "FAIL" } + skipped + QStringList { "PASS", "PASS", "PASS" }
            << "the outbox sends it: the outbox still holds 1 writes after 0.2 s";
    }

    void check()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, failure);

        QTemporaryDir dir;
        auto backend
            = Backend::embedded(EmbeddedStoreLocation { dir.filePath("store.sqlite"), bundledCatalogueFolder() });
        LocalFirestoreDB &store = *backend->embeddedStore();
        if (fault == Fault::AnswersRefused)
            store.connection().exec("CREATE TEMP TRIGGER refuse_answers BEFORE INSERT ON documents "
                                    "WHEN NEW.collection = 'answers' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        if (fault == Fault::OutboxStuck)
            backend->setWriteQueue(std::make_unique<StuckOutbox>());

        const CheckRun run = runCheck(backend);
        QCOMPARE(run.outcomes, outcomes);
        QCOMPARE(run.passed, failure.isEmpty());
        if (!failure.isEmpty()) {
            const QString failed = run.lines.filter(QRegularExpression("^FAIL")).value(0);
            QVERIFY2(failed.contains(failure), qPrintable(failed));
        } else {
            QVERIFY(run.lines.at(6).contains("read the e-mails in en ("));
        }
        // Nothing of the throwaway account stays behind, whatever failed.
        QCOMPARE(
            count(store, "SELECT count(*) FROM documents WHERE collection IN ('users', 'answers', 'feedbacks')"), 0);
        QCOMPARE(count(store, "SELECT count(*) FROM auth_accounts"), 0);
        QVERIFY(count(store, "SELECT count(*) FROM documents WHERE collection = 'emails'") > 0);
    }

    void checkOnTheCloud_data()
    {
        QTest::addColumn<CloudFault>("fault");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("failure");

        QTest::newRow("a cloud project") << CloudFault::None << QStringList(16, "PASS") << QString();
        QTest::newRow("a project that refuses the answer") << CloudFault::AnswerRefused
                                                           << QStringList { "PASS", "PASS", "PASS", "FAIL" }
                + QStringList(7, "SKIP") + QStringList { "PASS", "PASS", "PASS" }
                                                           << "the outbox sends it: Dropped the write to answers/";
        QTest::newRow("a project that refuses every player")
            << CloudFault::EverythingRefused
            << QStringList { "PASS", "FAIL" } + QStringList(8, "SKIP") + QStringList { "PASS" }
            << "create its user document users/";
    }

    void checkOnTheCloud()
    {
        QFETCH(CloudFault, fault);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, failure);

        if (!emulator_) {
            emulator_ = std::make_unique<hw::test::AuthEmulator>();
            if (!emulator_->start())
                QFAIL(qPrintable(emulator_->why()));
        }
        QVERIFY(emulator_->clearAccounts());
        hw::testing::FirestoreRestFake fake(emulator_->projectId());
        for (const CatalogueDocument &doc : loadCatalogue(bundledCatalogueFolder()).documents)
            fake.put(doc.collection, doc.key, doc.body);
        qputenv("FIRESTORE_EMULATOR_HOST", fake.hostAndPort().toLatin1());
        qputenv("FIREBASE_AUTH_EMULATOR_HOST", emulator_->host().toLatin1());
        if (fault == CloudFault::EverythingRefused)
            fake.failNext(1000, 403);

        StartupServices services;
        auto backend = openConfiguredBackend(CloudConfig { "demo-api-key", emulator_->projectId() }, services);
        QCOMPARE(backend->kind(), StoreBackend::Cloud);
        const CheckRun run = runCheck(backend, 20s, [&](const QString &line) {
            // The next request the project gets is the outbox sending the answer.
            if (fault == CloudFault::AnswerRefused && line.contains("create its user document"))
                fake.failNext(1, 403);
        });
        backend.reset();
        qunsetenv("FIRESTORE_EMULATOR_HOST");
        qunsetenv("FIREBASE_AUTH_EMULATOR_HOST");

        QVERIFY2(run.outcomes == outcomes, qPrintable(run.lines.join('\n')));
        QCOMPARE(run.passed, failure.isEmpty());
        if (!failure.isEmpty()) {
            const QString failed = run.lines.filter(QRegularExpression("^FAIL")).value(0);
            QVERIFY2(failed.contains(failure), qPrintable(failed));
        }
        // Nothing of the throwaway account stays behind, whatever failed: neither its
        // documents nor the account (its address can be signed up again).
        for (const char *collection : { "users", "answers", "feedbacks" })
            QVERIFY2(fake.keys(collection).isEmpty(), collection);
        QVERIFY(!fake.keys("emails").isEmpty());
        const QString email = run.lines.value(0).section(' ', -1);
        QVERIFY2(email.startsWith("hookwarden-check-"), qPrintable(run.lines.value(0)));
        const QJsonObject again = emulator_->call(
            "signUp", { { "email", email }, { "password", "Another-Check-7" }, { "returnSecureToken", true } });
        QVERIFY2(again.contains("localId"), QJsonDocument(again).toJson().constData());
    }

    void cleanupTestCase()
    {
        if (emulator_)
            emulator_->stop();
    }

private:
    QTemporaryDir config_;
    std::unique_ptr<hw::test::AuthEmulator> emulator_;
};

QTEST_GUILESS_MAIN(TestBackendCheck)
#include "tst_backend_check.moc"
