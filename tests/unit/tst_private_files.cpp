// The data folder and what is in it (the store with its password hashes and journals, error
// reports, the reset outbox) are readable by their owner alone, also when an older game or
// a lax umask made them readable by all.
#include "core/app_paths.h"
#include "core/error_reporter.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "data/store_file.h"
#include "startup/startup.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace hw;

namespace {

// The mode bits as the system has them, so a failure shows 0644 rather than Qt's flags.
QString modeOf(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QString::number(info.st_mode & 07777, 8).rightJustified(4, u'0');
}

void writeFile(const QString &path, QFile::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("older game's file\n");
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

constexpr QFile::Permissions readableByAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> home_;
    mode_t umask_ = 0;

    // Starts the game's start-up on the embedded store, as the game does; keeps it open.
    void startGame(std::unique_ptr<Startup> &startup, StartupServices &services)
    {
        startup = std::make_unique<Startup>(StartupOptions {}, services);
        QVERIFY(startup->run([] {}));
    }

private slots:
    void initTestCase()
    {
        // The umask most systems give: without the fix every new file is readable by all.
        umask_ = ::umask(022);
        QStandardPaths::setTestModeEnabled(true);
    }

    void cleanupTestCase() { ::umask(umask_); }

    void init()
    {
        // Each case on a home of its own: the test-mode folders live under it.
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("HOME", home_->path().toLocal8Bit());
    }

    void cleanup()
    {
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
    }

    void aNewDataFolderIsPrivate()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(!QFileInfo::exists(data));
        StartupServices services;
        std::unique_ptr<Startup> startup;
        startGame(startup, services);
        QVERIFY(startup->errorReporter());
        startup->errorReporter()->report(QStringLiteral("a test failure"), {});

        QCOMPARE(modeOf(data), QStringLiteral("0700"));
        // The folders made above it are private as well; the journals exist while the store is open.
        QCOMPARE(modeOf(QFileInfo(data).path()), QStringLiteral("0700"));
        for (const char *name : { "store.sqlite", "store.sqlite-wal", "store.sqlite-shm", "error-reports.log" })
            QCOMPARE(modeOf(QDir(data).filePath(name)), QStringLiteral("0600"));
    }

    void anOlderGamesFolderIsTightenedAtStart()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::setPermissions(data, readableByAll | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        {
            // A store made as SQLite makes files, readable by all, with its journals.
            StoreOpening opening;
            const auto store = openStoreFile(QDir(data).filePath("store.sqlite"), opening);
        }
        const QStringList files { "store.sqlite", "error-reports.log", "password-reset-outbox.txt",
            "store.sqlite.unusable-20260101-120000", "store.sqlite.before-migration-1-20260101-120000" };
        for (const QString &name : files)
            if (name != u"store.sqlite")
                writeFile(QDir(data).filePath(name), readableByAll);
        QVERIFY(QFile::setPermissions(QDir(data).filePath("store.sqlite"), readableByAll));
        // What is not ours to decide stays as it is: a link is not followed.
        const QString outside = home_->filePath("outside.txt");
        writeFile(outside, readableByAll);
        QVERIFY(QFile::link(outside, QDir(data).filePath("link-to-outside")));

        StartupServices services;
        std::unique_ptr<Startup> startup;
        startGame(startup, services);

        QCOMPARE(modeOf(data), QStringLiteral("0700"));
        for (const QString &name : files)
            QVERIFY2(modeOf(QDir(data).filePath(name)) == u"0600",
                qPrintable(name + ": " + modeOf(QDir(data).filePath(name))));
        QCOMPARE(modeOf(outside), QStringLiteral("0644"));
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_private_files.moc"
