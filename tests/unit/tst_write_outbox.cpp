// The outbox keeps the writes that return at once until the store has them: in order, across
// failures, restarts and kills, without ever retrying a refused write forever.
#include "core/debug_log.h"
#include "core/number_text.h"
#include "data/write_outbox.h"

#include <qcoro/qcorotimer.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

#include <map>

using namespace hw;
using namespace std::chrono_literals;

using Failures = std::map<QString, int>;

namespace {

const char *const keeperFlag = "--keep-writes";
const OutboxBackoff quick { 5ms, 40ms };

QueuedWrite answerWrite(const QString &id)
{
    return { QueuedWrite::Kind::Answer, QStringLiteral("answers/") + id, "{\"answerId\":\"" + id.toUtf8() + "\"}" };
}

QueuedWrite feedbackWrite(const QString &id)
{
    return { QueuedWrite::Kind::Feedback, QStringLiteral("feedbacks/") + id, "{\"content\":\"" + id.toUtf8() + "\"}" };
}

// A store that answers as the test says: it fails a path with RetryLater a given number of
// times, refuses the paths it is told to, and records what it took, in order.
struct ScriptedStore {
    Failures failuresLeft;
    QStringList refused;
    int failEverything = 0; // the next N attempts fail, whatever they carry
    QStringList sent;
    QStringList attempts;

    WriteSender sender()
    {
        return [this](QueuedWrite write) -> QCoro::Task<WriteResult> {
            // Answers come later, as from a network.
            co_await QCoro::sleepFor(1ms);
            attempts << write.documentPath;
            if (failEverything > 0) {
                --failEverything;
                co_return WriteResult { WriteResult::Outcome::RetryLater, QStringLiteral("no network") };
            }
            if (int &left = failuresLeft[write.documentPath]; left > 0) {
                --left;
                co_return WriteResult { WriteResult::Outcome::RetryLater, QStringLiteral("503 UNAVAILABLE") };
            }
            if (refused.contains(write.documentPath))
                co_return WriteResult { WriteResult::Outcome::Refused, QStringLiteral("403 PERMISSION_DENIED") };
            sent << write.documentPath + QLatin1Char(' ') + QString::fromUtf8(write.payload);
            co_return WriteResult {};
        };
    }
};

QString sentLine(const QueuedWrite &write)
{
    return write.documentPath + QLatin1Char(' ') + QString::fromUtf8(write.payload);
}

// Keeps answers and feedback in the outbox at path while every send fails, and after each
// write the outbox kept says so on stdout: "kept <path>". Runs until it is killed.
int keepWrites(const QString &path)
{
    WriteOutbox outbox(path, quick);
    ScriptedStore offline;
    offline.failEverything = 1'000'000;
    outbox.setSender(offline.sender());
    for (int i = 1; i < 1'000'000; ++i) {
        const QString id = numberText(double(i), 0);
        const QueuedWrite write
            = i % 5 == 0 ? feedbackWrite(QStringLiteral("f") + id) : answerWrite(QStringLiteral("a") + id);
        if (!outbox.enqueue(write))
            return 1;
        const QByteArray line = "kept " + write.documentPath.toUtf8() + '\n';
        // Unbuffered: a line on the pipe is a write the outbox had kept.
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
        // Let the failing sends and their back-off run between the writes.
        QCoreApplication::processEvents();
    }
    return 0;
}

} // namespace

class TestWriteOutbox : public QObject {
    Q_OBJECT
private slots:
    void sendsInOrderThroughFailuresAndRefusals_data()
    {
        QTest::addColumn<Failures>("failures");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("arrives");
        QTest::addColumn<QStringList>("logged");

        QTest::newRow("all go through") << Failures {} << QStringList {}
                                        << QStringList { "answers/a1", "feedbacks/f1", "answers/a2" } << QStringList {};
        // The write after a failing one waits for it: the order is kept.
        QTest::newRow("one fails three times")
            << Failures { { "answers/a1", 3 } } << QStringList {}
            << QStringList { "answers/a1", "feedbacks/f1", "answers/a2" }
            << QStringList { "Could not send the write to answers/a1 (503 UNAVAILABLE); trying again in 0.005 s",
                   "Could not send the write to answers/a1 (503 UNAVAILABLE); trying again in 0.01 s",
                   "Could not send the write to answers/a1 (503 UNAVAILABLE); trying again in 0.02 s" };
        QTest::newRow("a refused write is dropped, the rest go on")
            << Failures {} << QStringList { "feedbacks/f1" } << QStringList { "answers/a1", "answers/a2" }
            << QStringList { "Dropped the write to feedbacks/f1: the store refused it: 403 PERMISSION_DENIED" };
        QTest::newRow("failing, then refused")
            << Failures { { "answers/a2", 1 } } << QStringList { "answers/a2" }
            << QStringList { "answers/a1", "feedbacks/f1" }
            << QStringList { "Could not send the write to answers/a2 (503 UNAVAILABLE); trying again in 0.005 s",
                   "Dropped the write to answers/a2: the store refused it: 403 PERMISSION_DENIED" };
    }

    void sendsInOrderThroughFailuresAndRefusals()
    {
        QFETCH(Failures, failures);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, arrives);
        QFETCH(QStringList, logged);

        QTemporaryDir dir;
        WriteOutbox outbox(dir.filePath("outbox.sqlite"), quick);
        std::vector<int> counts;
        outbox.onPendingAnswersChanged([&] { counts.push_back(outbox.pendingAnswers()); });
        LogCapture log;

        // Kept before there is a sender, as at start-up.
        const std::vector<QueuedWrite> writes { answerWrite("a1"), feedbackWrite("f1"), answerWrite("a2") };
        for (const QueuedWrite &write : writes)
            QVERIFY(outbox.enqueue(write));
        QCOMPARE(outbox.pendingAnswers(), 2);
        QCOMPARE(outbox.pendingWrites(), 3);

        ScriptedStore store;
        store.failuresLeft = failures;
        store.refused = refused;
        outbox.setSender(store.sender());
        QTRY_COMPARE_WITH_TIMEOUT(outbox.pendingWrites(), 0, 5000);

        QStringList arrived;
        for (const QString &line : store.sent)
            arrived << line.section(' ', 0, 0);
        QCOMPARE(arrived, arrives);
        for (const QueuedWrite &write : writes) {
            if (arrives.contains(write.documentPath))
                QVERIFY(store.sent.contains(sentLine(write))); // the payload as it was given
        }
        QCOMPARE(log.lines("outbox"), logged);
        QCOMPARE(counts, (std::vector<int> { 1, 2, 1, 0 }));
        QCOMPARE(outbox.currentBackoff(), 0ms);
    }

    void backoffGrowsToItsLongestAndResetsOnSuccess()
    {
        QTemporaryDir dir;
        WriteOutbox outbox(dir.filePath("outbox.sqlite"), quick);
        ScriptedStore store;
        store.failEverything = 6;
        outbox.setSender(store.sender());
        LogCapture log;
        QVERIFY(outbox.enqueue(answerWrite("a1")));
        QTRY_COMPARE_WITH_TIMEOUT(store.attempts.size(), 6, 5000);
        QCOMPARE(outbox.currentBackoff(), 40ms); // 5, 10, 20, 40, 40, 40
        QCOMPARE(log.lines("outbox").last(),
            QStringLiteral("Could not send the write to answers/a1 (no network); trying again in 0.04 s"));
        QTRY_COMPARE_WITH_TIMEOUT(outbox.pendingWrites(), 0, 5000);
        QCOMPARE(outbox.currentBackoff(), 0ms);
        QCOMPARE(store.attempts.size(), 7);
    }

    void unreadableRecordIsDroppedAndDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("outbox.sqlite");
        {
            WriteOutbox outbox(path, quick);
            QVERIFY(outbox.enqueue(answerWrite("a1")));
        }
        // Records as a damaged file or another program could leave them.
        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                     "INSERT INTO outbox (kind, path, payload) VALUES (7, 'answers/x', x'00');"
                     "INSERT INTO outbox (kind, path, payload) VALUES (0, NULL, x'00');"
                     "INSERT INTO outbox (kind, path, payload) VALUES (0, 'answers/y', NULL);",
                     nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(raw);

        WriteOutbox outbox(path, quick);
        LogCapture log;
        QVERIFY(outbox.enqueue(answerWrite("a2")));
        ScriptedStore store;
        outbox.setSender(store.sender());
        QTRY_COMPARE_WITH_TIMEOUT(outbox.pendingWrites(), 0, 5000);
        QCOMPARE(store.sent, (QStringList { sentLine(answerWrite("a1")), sentLine(answerWrite("a2")) }));
        QCOMPARE(log.lines("outbox"),
            (QStringList { "Dropped a record of the outbox that cannot be read (record 2)",
                "Dropped a record of the outbox that cannot be read (record 3)",
                "Dropped a record of the outbox that cannot be read (record 4)" }));
    }

    void fileIsPrivate()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("data");
        auto outbox = openWriteOutbox(folder);
        QVERIFY(outbox->enqueue(answerWrite("a1")));
        const QString path = folder + "/outbox.sqlite";
        QVERIFY(QFile::exists(path));
        for (const QString &file : { path, path + "-wal" }) {
            if (QFile::exists(file))
                QCOMPARE(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser),
                    QFile::ReadOwner | QFile::WriteOwner);
        }
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // Written offline, the game killed, started again and the store back: every write the
    // outbox had kept arrives exactly once, in the order it was made.
    void killedWhileOfflineLosesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("outbox.sqlite");
        QProcess keeper;
        keeper.start(QCoreApplication::applicationFilePath(), { keeperFlag, path });
        QVERIFY(keeper.waitForStarted());
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += keeper.readAllStandardOutput();
                return said.count('\n') >= 60;
            },
            30000));
        keeper.kill(); // SIGKILL
        QVERIFY(keeper.waitForFinished());
        QCOMPARE(keeper.exitStatus(), QProcess::CrashExit);
        said += keeper.readAllStandardOutput();
        QStringList kept;
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("kept "))
                kept << QString::fromUtf8(line.mid(5));
        }
        QVERIFY(kept.size() >= 60);

        WriteOutbox outbox(path, quick);
        QVERIFY(outbox.pendingWrites() >= kept.size());
        ScriptedStore store;
        // One of them the store refuses for good: logged and dropped, the rest still arrive.
        const QString refused = kept.at(9);
        QVERIFY(refused.startsWith("feedbacks/"));
        store.refused << refused;
        // Still offline for a moment after the restart.
        store.failEverything = 2;
        LogCapture log;
        outbox.setSender(store.sender());
        QTRY_COMPARE_WITH_TIMEOUT(outbox.pendingWrites(), 0, 10000);
        QCOMPARE(outbox.pendingAnswers(), 0);

        QStringList arrived;
        for (const QString &line : store.sent)
            arrived << line.section(' ', 0, 0);
        QStringList expected = kept;
        expected.removeOne(refused);
        // The kill may have come after a write was kept and before it was announced: it
        // arrives too, after the others.
        QVERIFY(arrived.size() == expected.size() || arrived.size() == expected.size() + 1);
        QCOMPARE(arrived.mid(0, expected.size()), expected);
        QCOMPARE(arrived.removeDuplicates(), 0);
        QVERIFY(log.contains("Dropped the write to " + refused + ": the store refused it: 403 PERMISSION_DENIED"));
    }
};

// A keeper child that fails may end by an exception; the test judges by what the file holds.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], keeperFlag) == 0)
        return keepWrites(QString::fromLocal8Bit(argv[2]));
    TestWriteOutbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_write_outbox.moc"
