// A start-up that cannot give the player a game that saves: what stopped it, the report it
// leaves, the words the player is shown, and that no game starts.
#include "controllers/auth_controller.h"
#include "core/debug_log.h"
#include "core/error_reporter.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "core/utils.h"
#include "data/catalogue_import.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "i18n/languages.h"
#include "startup/startup.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>

using namespace hw;

namespace {

// The three opening failures FailingStore can throw; storeFailures_data pairs each with the
// failure kind start-up should sort it into.
enum class Injected { DiskFull, NewerStore, UnmovableStore };

// Opens no store: fails as a broken disk or file would.
class FailingStore : public StartupServices {
public:
    explicit FailingStore(Injected failure)
        : failure_(failure)
    {
    }
    // Never returns a store: each case throws the error type a real opening would, and the final
    // return is reached only for a value outside the three enumerators.
    std::shared_ptr<Backend> openEmbeddedStore(const EmbeddedStoreLocation &location) override
    {
        switch (failure_) {
        case Injected::DiskFull:
            throw SqliteError(SQLITE_FULL, QStringLiteral("Cannot apply a batch of writes: database or disk is full"));
        case Injected::NewerStore:
            // Only this message names the store file, matching namesTheFile for NewerStore.
            throw NewerStoreError(location.storePath + QStringLiteral(" was written by a newer version of the game"));
        case Injected::UnmovableStore:
            throw UnmovableStoreError(location.storePath + QStringLiteral(" cannot be used and cannot be moved aside"));
        }
        return {};
    }

private:
    Injected failure_;
};

// Returns the whole file as UTF-8, or an empty string when it cannot be opened, so a missing
// report makes the contains checks fail.
QString contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestStartupFailure : public QObject {
    Q_OBJECT
private:
    // A fresh temporary HOME per test, set in init, so data and cache folders start empty every
    // time.
    std::unique_ptr<QTemporaryDir> home_;

    static QString dataDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    static QString storePath() { return QDir(dataDir()).filePath(QStringLiteral("store.sqlite")); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        readPackageInfo();
    }

    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("HOME", home_->path().toLocal8Bit());
    }

    void cleanup()
    {
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
    }

    void storeFailures_data()
    {
        QTest::addColumn<int>("injected");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("namesTheFile");
        // A full disk (SQLITE_FULL) is reported against the data folder, not the store file.
        QTest::newRow("disk full") << int(Injected::DiskFull) << int(StartupFailure::Kind::DiskFull) << false;
        QTest::newRow("newer store") << int(Injected::NewerStore) << int(StartupFailure::Kind::NewerStore) << true;
        // A store that cannot be moved aside is classed as DamagedStore and, like the disk case,
        // names the folder.
        QTest::newRow("damaged store that cannot be moved aside")
            << int(Injected::UnmovableStore) << int(StartupFailure::Kind::DamagedStore) << false;
    }

    void storeFailures()
    {
        QFETCH(int, injected);
        QFETCH(int, kind);
        QFETCH(bool, namesTheFile);
        FailingStore services { Injected(injected) };
        // Default config and profile; only the store opening matters here.
        Startup startup({}, services);
        bool attached = false;
        QVERIFY(!startup.run([&] { attached = true; }));

        // No game: no window, no controllers.
        QVERIFY(!attached);
        // The store is opened before any controller is registered, so a failed opening leaves
        // none.
        QVERIFY(!ServiceRegistry::instance().isRegistered<AuthController>());
        QVERIFY(startup.failure());
        const StartupFailure &failure = *startup.failure();
        QCOMPARE(int(failure.kind), kind);
        // where is the store file only for NewerStore and the data folder otherwise.
        QCOMPARE(failure.where, namesTheFile ? storePath() : dataDir());

        const QString report = QDir(dataDir()).filePath(QStringLiteral("error-reports.log"));
        QCOMPARE(failure.reportFile, report);
        const QString text = contentOf(report);
        // The report holds "Start-up stopped: <kind name>: <where>" on one line, followed by the
        // error's detail.
        QVERIFY2(text.contains("Start-up stopped: " + failureKindName(failure.kind) + ": " + failure.where + "\n"
                     + failure.detail),
            qPrintable(text));
    }

    // Root too cannot make a folder under a file: the folder is refused for everyone.
    void aDataFolderThatCannotBeMade()
    {
        // A plain file placed at the data folder's parent path makes the data folder impossible to
        // create.
        const QString above = QFileInfo(dataDir()).path();
        QVERIFY(QDir().mkpath(QFileInfo(above).path()));
        QFile blocker(above);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // The real services, so the real folder creation is what fails.
        StartupServices services;
        Startup startup({}, services);
        QVERIFY(!startup.run([] {}));
        QVERIFY(startup.failure());
        QCOMPARE(startup.failure()->kind, StartupFailure::Kind::FolderNotWritable);
        QCOMPARE(startup.failure()->where, dataDir());
        // The report went where it could: the cache folder.
        const QString fallback = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                     .filePath(QStringLiteral("error-reports.log"));
        QCOMPARE(startup.failure()->reportFile, fallback);
        QVERIFY(contentOf(fallback).contains("Start-up stopped: data-folder-not-writable: " + dataDir()));
        // The fallback report may be read and written by its owner only; the user flags are masked
        // out because they mirror the owner bits for the current user.
        QCOMPARE(
            QFile::permissions(fallback) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    }

    // A full disk during the first seeding left a game with no e-mails; SQLite's own page
    // limit makes the same error as a full disk.
    void aStoreThatCannotTakeTheCatalogueStopsTheStart()
    {
        QVERIFY(QDir().mkpath(dataDir()));
        LocalFirestoreDB store(storePath());
        SqliteConnection &c = store.connection();
        // Two pages above the current count: room for an empty store, not for the catalogue.
        const QByteArray limit = QByteArray::number(c.scalar("PRAGMA page_count").toInt() + 2);
        c.exec(("PRAGMA max_page_count = " + limit).constData());
        try {
            // Seeding must throw on the full store instead of going on with a partial catalogue.
            seedFromCatalogue(store, bundledCatalogueFolder());
            QFAIL("the seeding hid a full disk");
        } catch (const SqliteError &e) {
            // The page limit raises the same disk-full code, so isDiskFull must accept it.
            QVERIFY2(e.isDiskFull(), qPrintable(e.text()));
        }
        // After the failure no e-mail document remains in the store.
        QVERIFY(store.documents(QStringLiteral("emails")).empty());
    }

    // The import of a first start runs while the window is built; a store that cannot take
    // it then (a disk that fills up) stops the game as a failure at its opening does.
    void aStoreThatCannotTakeTheCatalogueAfterTheWindowIsUpStopsTheGame()
    {
        StartupServices services;
        Startup startup({}, services);
        std::optional<StartupFailure> shown;
        // Failures after run has returned true reach this handler instead of run's result.
        startup.setLateFailureHandler([&](const StartupFailure &failure) { shown = failure; });
        // Files that may not grow past 256 KiB: enough for an empty store, not for the catalogue.
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
        // test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit shrinks; the hard limit stays so the old soft limit can be set back.
        rlimit small { 256 * 1024, before.rlim_max };
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        LogCapture log;
        bool attached = false;
        const bool started = startup.run([&] { attached = true; });
        // The import runs after run returns, so the test waits up to 20 s for the late failure.
        const bool stopped = QTest::qWaitFor([&] { return shown.has_value(); }, 20000);
        // Limits and handler are restored before any assertion, because a failing QVERIFY returns
        // at once and would leave them in place.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(started && attached);
        QVERIFY(stopped);
        // Either kind passes: which one is raised depends on which write hits the limit.
        QVERIFY2(shown->kind == StartupFailure::Kind::StoreNotWritable || shown->kind == StartupFailure::Kind::DiskFull,
            qPrintable(failureKindName(shown->kind)));
        QCOMPARE(startup.failure()->kind, shown->kind);
        QVERIFY(log.lines("startup").contains("Start-up stopped"));
        QVERIFY(contentOf(shown->reportFile).contains("Start-up stopped: " + failureKindName(shown->kind)));
    }

    void aStoreThatRefusesWritesIsFoundBeforePlay()
    {
        QVERIFY(QDir().mkpath(dataDir()));
        StoreOpening opening;
        const auto c = openStoreFile(storePath(), opening);
        // The probe writes lastStart into the meta table, which the next line reads back.
        probeStoreWrite(*c);
        QVERIFY(!c->scalar("SELECT value FROM meta WHERE key = 'lastStart'").isEmpty());
        // With query_only on, the next probe's write must fail as a storage failure instead of
        // passing silently.
        c->exec("PRAGMA query_only = ON");
        try {
            probeStoreWrite(*c);
            QFAIL("a store that takes no writes passed the probe");
        } catch (const SqliteError &e) {
            QVERIFY2(e.isStorageFailure(), qPrintable(e.text()));
        }
    }

    void theReportFallsBackWhenTheDataFolderRefusesIt()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString fallback = dir.filePath("fallback.log");
        // The primary path lies under a plain file and cannot be made; report returns the path it
        // actually wrote, here the fallback.
        LocalErrorReporter reporter(dir.filePath("not-a-folder/error-reports.log"), fallback);
        QCOMPARE(reporter.report("the first failure", {}), fallback);
        QVERIFY(contentOf(fallback).contains("the first failure"));
        LocalErrorReporter nowhere(dir.filePath("not-a-folder/a.log"), dir.filePath("not-a-folder/b.log"));
        // When neither path can be written, report returns an empty string.
        QCOMPARE(nowhere.report("lost", {}), QString());
    }

    // Every language says what is wrong and where in its own words; the path is kept as it is.
    void theWindowSpeaksThePlayersLanguage()
    {
        // The <%1> in the path makes any argument substitution or escaping of where break the
        // endsWith check.
        const QString where = QStringLiteral("/home/ana/.local/share/Quellmark/Hookwarden <%1>");
        for (auto kind : { StartupFailure::Kind::FolderNotWritable, StartupFailure::Kind::DiskFull,
                 StartupFailure::Kind::StoreNotWritable, StartupFailure::Kind::DamagedStore,
                 StartupFailure::Kind::NewerStore }) {
            // Fields in order: kind, where, detail, report file.
            const StartupFailure failure { kind, where, QStringLiteral("raw error"), QStringLiteral("/tmp/r.log") };
            const StartupFailureText english = startupFailureText(failure, QStringLiteral("en"));
            for (const QString &code : languageCodes()) {
                const StartupFailureText text = startupFailureText(failure, code);
                const QString tag = code + u' ' + failureKindName(kind);
                QVERIFY2(text.message.endsWith(where), qPrintable(tag + ": " + text.message));
                QVERIFY2(text.report.contains(QStringLiteral("/tmp/r.log")), qPrintable(tag));
                // A kind with its own message does not show the raw error text.
                QVERIFY2(text.detail.isEmpty(), qPrintable(tag));
                if (code != u"en")
                    QVERIFY2(text.message != english.message && text.title != english.title, qPrintable(tag));
            }
        }
        // A failure no message describes shows the error's own words.
        const StartupFailureText other
            = startupFailureText({ StartupFailure::Kind::Other, {}, QStringLiteral("raw error"), {} }, "fr");
        // For Other the raw error is the detail, and with no report file the report line is empty.
        QCOMPARE(other.detail, QStringLiteral("raw error"));
        QVERIFY(other.report.isEmpty());

        localstore::setValue(QStringLiteral("language"), QStringLiteral("ja"));
        // failureLanguage follows the language stored in the local preferences.
        QCOMPARE(failureLanguage(), QStringLiteral("ja"));
        localstore::setValue(QStringLiteral("language"), QStringLiteral("xx"));
        // An unknown stored code falls back to one of the supported languages.
        QVERIFY(languageCodes().contains(failureLanguage()));
    }
};

QTEST_GUILESS_MAIN(TestStartupFailure)
#include "tst_startup_failure.moc"
