// A write that returned is in the store, whenever the process dies afterwards.
#include "core/number_text.h"
#include "data/local_firestore_db.h"
#include "store_test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace hw;
using namespace hw::testing;

namespace {

const char *const writerFlag = "--write-burst";

// Writes answers and progress updates as fast as it can, and after each write that
// returned, says so on stdout: "answer <id>" or "score <n>". Runs until it is killed.
int writeBurst(const QString &path)
{
    LocalFirestoreDB db(path);
    UserModel player = UserModel::fromMap(userDoc("p1", 0, 0.0));
    await(db.createUser("p1", player));
    auto say = [](const QByteArray &line) {
        const QByteArray out = line + '\n';
        // Unbuffered: a line on the pipe is a write that had returned.
        return ::write(STDOUT_FILENO, out.constData(), size_t(out.size())) == out.size();
    };
    for (int i = 1; i < 1'000'000; ++i) {
        const QByteArray n = numberText(double(i), 0).toLatin1();
        const QString id = QStringLiteral("answer-") + QString::fromLatin1(n);
        if (!db.submitAnAnswer(answer(id, "p1", 0, 50.0)) || !say("answer " + id.toLatin1()))
            return 1;
        db.updateUser("p1", DocMap { { "score", double(i) }, { "lastAnsweringTime", DocDateTime::now().toIsoText() } });
        if (!say("score " + n))
            return 1;
    }
    return 0;
}

} // namespace

class TestStoreCrash : public QObject {
    Q_OBJECT
private slots:
    void killedMidBurstKeepsEveryReturnedWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), { writerFlag, path });
        QVERIFY(writer.waitForStarted());

        // Let it get well into the burst, then kill it with no chance to tidy up.
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += writer.readAllStandardOutput();
                return said.count('\n') >= 400;
            },
            30000));
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        said += writer.readAllStandardOutput();

        QStringList answers;
        double lastScore = 0;
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("answer "))
                answers << QString::fromLatin1(line.mid(7));
            else if (line.startsWith("score "))
                lastScore = line.mid(6).toDouble();
        }
        QVERIFY(answers.size() >= 200);

        LocalFirestoreDB db(path);
        QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Opened);
        QCOMPARE(db.connection().scalar("PRAGMA integrity_check"), QStringLiteral("ok"));
        for (const QString &id : answers)
            QVERIFY2(db.document("answers", id), qPrintable(id + " was acknowledged but is missing"));
        const auto user = db.document("users", "p1");
        QVERIFY(user);
        // The update after the last acknowledged one may have landed too, never one before it.
        QVERIFY(user->find(u"score")->toDouble() >= lastScore);
    }
};

// A writer child that fails may end by an exception; the test judges by what the store holds.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], writerFlag) == 0)
        return writeBurst(QString::fromLocal8Bit(argv[2]));
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_crash.moc"
