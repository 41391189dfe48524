// The local error reporter: reports land in the file, also from a process that dies of an
// uncaught exception or a Qt fatal message.
#include "core/debug_log.h"
#include "core/error_reporter.h"
#include "core/utils.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;

namespace {

// In a child run, the test binary starts a reporter and dies the way it is told to.
int runCrashingChild(const QByteArray &mode, const QString &reportFile)
{
    // The child sets up logging and package information the way the program does, so the report is
    // written as it would be in real use.
    debuglog::installQtHandler();
    // Reports carry the version, which depends on the package information read here.
    readPackageInfo();
    LocalErrorReporter reporter(reportFile);
    // Starts with default settings, since the child only needs the local file.
    reporter.start({});
    // The exception leaves main uncaught. Any other mode takes the qFatal path below.
    if (mode == "exception")
        throw std::runtime_error("boom from the child");
    qFatal("fatal boom from the child");
}

} // namespace

class TestErrorReporter : public QObject {
    Q_OBJECT
private slots:
    void reportAppendsEntries()
    {
        // The temporary directory and the report file inside it are removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath("reports.log");
        readPackageInfo();
        LocalErrorReporter reporter(file);
        reporter.start({ "https://reports.example.invalid/1", 1.0 });
        // The settings given to start are kept as passed.
        QCOMPARE(reporter.settings().sampleRate, 1.0);
        reporter.report("first failure", "frame one");
        // An entry without frames still gets written.
        reporter.report("second failure", {});

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // The frames follow the message on the next line.
        QVERIFY(text.contains("first failure\nframe one"));
        QVERIFY(text.contains("second failure"));
        // Each of the two entries carries the version line.
        QCOMPARE(text.count("version " + getVersion()), 2);
    }

    void dyingProcessLeavesAReport_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("uncaught exception") << QByteArray("exception") << "uncaught exception: boom from the child";
        QTest::newRow("qt fatal message") << QByteArray("fatal") << "fatal: fatal boom from the child";
    }

    void dyingProcessLeavesAReport()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath("reports.log");

        QProcess child;
        auto env = QProcessEnvironment::systemEnvironment();
        // These two variables switch main into child mode and tell the child where to write.
        env.insert("HW_CRASH_MODE", QString::fromLatin1(mode));
        env.insert("HW_CRASH_FILE", file);
        child.setProcessEnvironment(env);
        // Runs this same test binary again, which in child mode dies instead of running the tests.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        // Depending on the platform, dying may show up as a crash exit or only as a nonzero exit
        // code, so either is accepted.
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The report must have been written before the process ended. On failure the file path is
        // printed.
        QVERIFY2(QString::fromUtf8(f.readAll()).contains(expected), qPrintable(file));
    }
};

// NOLINTNEXTLINE(bugprone-exception-escape): the crashing child lets exceptions escape on purpose
int main(int argc, char *argv[])
{
    // Child mode is chosen before any QCoreApplication exists, so the child dies without running
    // the test object.
    const QByteArray mode = qgetenv("HW_CRASH_MODE");
    if (!mode.isEmpty())
        return runCrashingChild(mode, QString::fromLocal8Bit(qgetenv("HW_CRASH_FILE")));
    QCoreApplication app(argc, argv);
    TestErrorReporter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_error_reporter.moc"
