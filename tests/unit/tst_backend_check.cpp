// The back-end check plays a throwaway account through the back end and leaves nothing of it
// behind; a back end that fails a step fails the check with a line that says which and why.
#include "core/app_paths.h"
#include "data/catalogue_import.h"
#include "data/local_firestore_db.h"
#include "data/write_queue.h"
#include "startup/backend_check.h"

#include <QCoreApplication>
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

struct CheckRun {
    bool passed = false;
    QStringList lines;
    QStringList outcomes; // the first word of each line
};

CheckRun runCheck(const std::shared_ptr<Backend> &backend)
{
    CheckRun run;
    BackendCheckOptions options;
    options.wait = 200ms;
    run.passed = QCoro::waitFor(runBackendCheck(backend, options, [&run](const QString &line) {
        run.lines << line;
        run.outcomes << line.section(' ', 0, 0);
    }));
    return run;
}

int count(LocalFirestoreDB &store, const char *sql)
{
    return store.connection().scalar(sql).toInt();
}

} // namespace

Q_DECLARE_METATYPE(Fault)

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

private:
    QTemporaryDir config_;
};

QTEST_GUILESS_MAIN(TestBackendCheck)
#include "tst_backend_check.moc"
