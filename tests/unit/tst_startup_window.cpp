// The game itself, started on data folders that cannot keep a game: it shows the player why
// (and exits 1 once that window has drawn, as --quit-after-first-frame asks), leaves an
// error report, and never starts a game.
//
// The folders and files are read-only by their modes. Root ignores modes, so when the test
// runs as root (as CI does) the game runs as the unprivileged user "nobody", for whom the
// modes hold, exactly as for a player. A full disk is a tiny tmpfs mounted over the data
// folder in a mount namespace of the game's own; where that is not allowed the case is
// skipped (the injected full disk of tst_startup_failure still runs).
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

enum class Setup { ReadOnlyFolder, ReadOnlyStore, DamagedStoreInReadOnlyFolder, DiskFullAtOnce, DiskFullWhileSeeding };

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool canMountTmpfs()
{
    if (::geteuid() != 0)
        return false;
    QProcess probe;
    probe.start(QStringLiteral("unshare"), { "-m", "sh", "-c", "mount -t tmpfs -o size=16k tmpfs /mnt" });
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Hands the tree to the user the game runs as.
void giveAway(const QString &path)
{
    if (::geteuid() != 0)
        return;
    QVERIFY(::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0);
    if (!QFileInfo(path).isDir())
        return;
    for (const QFileInfo &entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        giveAway(entry.filePath());
}

} // namespace

class TestStartupWindow : public QObject {
    Q_OBJECT
private slots:
    void failureWindow_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reportInDataFolder");
        QTest::newRow("read-only data folder") << int(Setup::ReadOnlyFolder) << "data-folder-not-writable" << false;
        QTest::newRow("read-only store file") << int(Setup::ReadOnlyStore) << "store-not-writable" << true;
        QTest::newRow("damaged store in a read-only folder")
            << int(Setup::DamagedStoreInReadOnlyFolder) << "damaged-store-not-moved" << false;
        QTest::newRow("disk full before the store is made") << int(Setup::DiskFullAtOnce) << "disk-full" << false;
        QTest::newRow("disk full while the catalogue goes in")
            << int(Setup::DiskFullWhileSeeding) << "disk-full" << false;
    }

    void failureWindow()
    {
        QFETCH(int, setup);
        QFETCH(QString, kind);
        QFETCH(bool, reportInDataFolder);
        const bool fullDisk = Setup(setup) == Setup::DiskFullAtOnce || Setup(setup) == Setup::DiskFullWhileSeeding;
        if (fullDisk && !canMountTmpfs())
            QSKIP("a tmpfs cannot be mounted here (not root, or no mount namespace)");

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath("data/Quellmark/Hookwarden");
        const QString cache = home.filePath("cache/Quellmark/Hookwarden");
        const QString store = QDir(data).filePath("store.sqlite");
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QDir().mkpath(home.filePath("config/Quellmark/Hookwarden")));
        {
            // The player chose French: the window speaks it.
            QFile preferences(home.filePath("config/Quellmark/Hookwarden/preferences.ini"));
            QVERIFY(preferences.open(QIODevice::WriteOnly));
            preferences.write("[General]\nlanguage=fr\n");
        }
        if (Setup(setup) == Setup::DamagedStoreInReadOnlyFolder) {
            QFile damaged(store);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(8192, 'x'));
        }
        QProcess game;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.remove("XDG_RUNTIME_DIR");
        game.setProcessEnvironment(env);
        // HOOKWARDEN_GAME in the environment checks another build of the game.
        const QStringList gameCommand { qEnvironmentVariable("HOOKWARDEN_GAME", QStringLiteral(HOOKWARDEN_GAME)),
            QStringLiteral("--quit-after-first-frame") };
        if (Setup(setup) == Setup::ReadOnlyStore) {
            // The store of a game that was played here, catalogue and all.
            game.start(gameCommand.first(), gameCommand.mid(1));
            QVERIFY(game.waitForFinished(60000) && game.exitCode() == 0);
            QVERIFY(QFileInfo::exists(store));
        }
        const QByteArray storeBefore = bytesOf(store);
        giveAway(home.path());
        if (fullDisk) {
            // 16 KiB takes no store at all; 512 KiB takes the store and not the catalogue.
            const QString size = Setup(setup) == Setup::DiskFullAtOnce ? "16k" : "512k";
            game.start("unshare",
                QStringList { "-m", "sh", "-c",
                    "mount -t tmpfs -o size=\"$1\",mode=0700 tmpfs \"$2\" && shift 2 && exec \"$@\"", "sh", size, data }
                    + gameCommand);
        } else {
            const bool storeReadOnly = Setup(setup) == Setup::ReadOnlyStore;
            QVERIFY(QFile::setPermissions(data,
                storeReadOnly ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                              : QFile::ReadOwner | QFile::ExeOwner));
            if (storeReadOnly)
                QVERIFY(QFile::setPermissions(store, QFile::ReadOwner));
            if (::geteuid() == 0)
                game.start(
                    "setpriv", QStringList { "--reuid=65534", "--regid=65534", "--clear-groups", "--" } + gameCommand);
            else
                game.start(gameCommand.first(), gameCommand.mid(1));
        }
        QVERIFY2(game.waitForFinished(60000), "the game neither showed why it stopped nor exited");
        const QString log = QString::fromUtf8(game.readAllStandardError());
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 1, qPrintable(log));
        QVERIFY2(log.contains("Start-up failure shown to the player (fr): " + kind + "\n"), qPrintable(log));
        QVERIFY2(!log.contains("First frame drawn; quitting as asked"), qPrintable(log));

        const QString report = QDir(reportInDataFolder ? data : cache).filePath("error-reports.log");
        const QString reported = QString::fromUtf8(bytesOf(report));
        QVERIFY2(reported.contains("Start-up stopped: " + kind + ": "), qPrintable(report + "\n" + log));
        // What was there is as it was; nothing was set aside.
        if (!fullDisk)
            QCOMPARE(bytesOf(store), storeBefore);
        QCOMPARE(QDir(data).entryList({ "store.sqlite.*" }, QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStartupWindow)
#include "tst_startup_window.moc"
