// Start-up order, the service registry and the log lines of start-up's failure branches.
#include "controllers/answers_controller.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/language_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "core/debug_log.h"
#include "core/env_file.h"
#include "core/service_registry.h"
#include "core/utils.h"
#include "data/firebase_db.h"
#include "startup/startup.h"

#include <QStandardPaths>
#include <QTest>

using namespace hw;

namespace {

// Records the lifecycle steps of every instance.
QStringList *events = nullptr;

// Every hook appends to the shared events list, so events must point at a live list before a Probe
// is made and until its last hook has run.
class Probe : public Controller {
public:
    explicit Probe(QString name)
        : name_(std::move(name))
    {
        *events << "make " + name_;
    }
    void onInit() override { *events << "init " + name_; }
    void onReady() override { *events << "ready " + name_; }
    void onClose() override { *events << "close " + name_; }

private:
    QString name_;
};
// Three separate subclasses because the registry tells instances apart by type: registering the
// same type twice throws, and find is keyed by type.
struct ProbeA : Probe {
    ProbeA()
        : Probe("A")
    {
    }
};
struct ProbeB : Probe {
    ProbeB()
        : Probe("B")
    {
    }
};
struct ProbeLazy : Probe {
    ProbeLazy()
        : Probe("Lazy")
    {
    }
};

// Stands in for notification and cloud set-up: an empty failure string lets the step pass, and a
// non-empty one is thrown as std::runtime_error, whose text then shows up in the start-up log
// lines that branches compares.
class FakeServices : public StartupServices {
public:
    QString notificationFailure;
    QString cloudFailure;
    // Counted before any throw, so branches can tell a failed cloud call apart from one that was
    // never made.
    int cloudInits = 0;

    void initNotifications() override
    {
        if (!notificationFailure.isEmpty())
            throw std::runtime_error(notificationFailure.toStdString());
    }
    void initCloudClients(const CloudConfig &) override
    {
        ++cloudInits;
        if (!cloudFailure.isEmpty())
            throw std::runtime_error(cloudFailure.toStdString());
    }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps QStandardPaths away from the real user's folders for every case below.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The registry and FirebaseDB are process-wide singletons, so each test resets them; otherwise
    // controllers and a cloud client made by one test would still exist in the next.
    void cleanup()
    {
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
    }

    void registryLifecycle()
    {
        QStringList log;
        events = &log;
        auto &r = ServiceRegistry::instance();
        r.registerEager(std::make_unique<ProbeA>());
        r.registerLazy<ProbeLazy>([] { return std::make_unique<ProbeLazy>(); });
        r.registerEager(std::make_unique<ProbeB>());
        // Eager registration makes and initialises each instance at once, in registration order;
        // the lazy registration between them adds nothing to the log.
        QCOMPARE(log, (QStringList { "make A", "init A", "make B", "init B" }));
        // A lazy registration only stores the factory; no instance exists yet.
        QVERIFY(!r.isMade<ProbeLazy>());

        // markReady readies only what is already made, in making order: A, then B.
        r.markReady();
        QCOMPARE(log.mid(4), (QStringList { "ready A", "ready B" }));

        // A lazy instance made after the first frame is initialised, then ready, at once.
        Probe &lazy = r.find<ProbeLazy>();
        // A second find returns the first instance, so the factory runs once.
        QCOMPARE(&r.find<ProbeLazy>(), &lazy);
        // Offset 6 skips the four make/init lines and the two ready lines.
        QCOMPARE(log.mid(6), (QStringList { "make Lazy", "init Lazy", "ready Lazy" }));

        r.closeAll();
        // Closing runs in reverse order of making, so Lazy (made last) closes first; offset 9 is 4
        // + 2 + 3 earlier lines.
        QCOMPARE(log.mid(9), (QStringList { "close Lazy", "close B", "close A" }));
        // closeAll above also drops the registrations (the next test finds no ProbeA), so
        // cleanup's closeAll calls no Probe hook after events is cleared.
        events = nullptr;
    }

    void registryRefusesUnknownAndDuplicateTypes()
    {
        QStringList log;
        events = &log;
        auto &r = ServiceRegistry::instance();
        // find on a type never registered throws rather than making one.
        QVERIFY_THROWS_EXCEPTION(RegistryError, r.find<ProbeA>());
        r.registerEager(std::make_unique<ProbeA>());
        QVERIFY_THROWS_EXCEPTION(RegistryError, r.registerEager(std::make_unique<ProbeA>()));
        // Closed here, while events still points at log, because ProbeA's onClose writes to it.
        r.closeAll();
        events = nullptr;
    }

    void controllersBeforeTheRoot()
    {
        FakeServices services;
        // An empty cloud config counts as no project, so start-up plays on the embedded store
        // (checked below).
        Startup startup({ PlatformProfile::Desktop, {} }, services);
        bool attached = false;
        // run calls the callback only once every eager controller is made; the e-mail and answer
        // controllers are registered but still lazy.
        QVERIFY(startup.run([&] {
            auto &r = ServiceRegistry::instance();
            QVERIFY(r.isMade<AuthController>());
            QVERIFY(r.isMade<UserController>());
            QVERIFY(r.isMade<ThemeController>());
            QVERIFY(r.isMade<LanguageController>());
            QVERIFY(r.isMade<PhishingReasonController>());
            QVERIFY(r.isMade<PhishingTypeController>());
            QVERIFY(r.isRegistered<EmailsController>() && !r.isMade<EmailsController>());
            QVERIFY(r.isRegistered<AnswersController>() && !r.isMade<AnswersController>());
            attached = true;
        }));
        QVERIFY(attached);
        // An error reporter exists even when start-up succeeds.
        QVERIFY(startup.errorReporter());
        QCOMPARE(startup.chosenBackend(), StoreBackend::Embedded);
        QVERIFY(!getVersion().isEmpty());
        QVERIFY(!getVersion().contains(packageInfo().buildNumber + u'+'));

        // service<T>() makes a lazy controller on first use and leaves the other lazy ones
        // untouched.
        service<EmailsController>();
        QVERIFY(ServiceRegistry::instance().isMade<EmailsController>());
        QVERIFY(!ServiceRegistry::instance().isMade<AnswersController>());
    }

    void branches_data()
    {
        // The profile is carried as an int and turned back with PlatformProfile(profile) in
        // branches.
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("projectId");
        QTest::addColumn<QString>("notificationFailure");
        QTest::addColumn<QString>("cloudFailure");
        QTest::addColumn<bool>("started");
        // The exact lines logged under the "startup" category, in order.
        QTest::addColumn<QStringList>("lines");

        const int desktop = int(PlatformProfile::Desktop);
        const int phone = int(PlatformProfile::Phone);
        // With both keys empty there is no error line: a missing project is not treated as a
        // broken configuration.
        QTest::newRow("desktop without a project plays embedded")
            << desktop << ""
            << ""
            << ""
            << "" << true
            << QStringList { "Windows environments", "No cloud project configured: playing on the embedded store" };
        // The second line names the key that is missing.
        QTest::newRow("desktop missing the project id")
            << desktop << "key"
            << ""
            << ""
            << "" << true
            << QStringList { "Windows environments", "ERROR: missing environment parameters for firebase configuration",
                   "FIREBASE_PROJECT_ID is not set" };
        // When one key is given and the other is not, the third line names the absent key.
        QTest::newRow("desktop missing the API key")
            << desktop << ""
            << "project"
            << ""
            << "" << true
            << QStringList { "Windows environments", "ERROR: missing environment parameters for firebase configuration",
                   "FIREBASE_API_KEY is not set" };
        QTest::newRow("phone missing the API key")
            << phone << ""
            << "project"
            << ""
            << "" << true
            << QStringList { "Not Windows environments",
                   "ERROR: missing environment parameters for firebase configuration", "FIREBASE_API_KEY is not set" };
        // A cloud set-up throw is logged with its text; start-up then stops as an Other failure
        // because the cloud document client was never set up, and run returns false.
        QTest::newRow("desktop cloud set-up fails, store stops start-up")
            << desktop << "key"
            << "project"
            << ""
            << "token store unreadable" << false
            << QStringList { "Windows environments", "Failed to initialize Fireabse on Windows",
                   "token store unreadable", "Start-up stopped", "The cloud document client has not been initialised.",
                   "Start-up failure: other" };
        // Both cloud clients set up: the account controller gets the cloud's accounts.
        QTest::newRow("desktop cloud") << desktop << "key"
                                       << "project"
                                       << ""
                                       << "" << true << QStringList { "Windows environments" };
        // Without a project, a failed notification set-up is only logged and start-up goes on.
        QTest::newRow("phone notifications fail")
            << phone << ""
            << ""
            << "no permission"
            << "" << true
            << QStringList { "Not Windows environments", "Failed to initialize Firebase", "no permission" };
        // With a complete project the same failure stops start-up: the cloud step is skipped, so
        // the document client is missing.
        QTest::newRow("phone notifications fail with a project")
            << phone << "key"
            << "project"
            << "no permission"
            << "" << false
            << QStringList { "Not Windows environments", "Failed to initialize Firebase", "no permission",
                   "Start-up stopped", "The cloud document client has not been initialised.",
                   "Start-up failure: other" };
    }

    void branches()
    {
        QFETCH(int, profile);
        QFETCH(QString, apiKey);
        QFETCH(QString, projectId);
        QFETCH(QString, notificationFailure);
        QFETCH(QString, cloudFailure);
        QFETCH(bool, started);
        QFETCH(QStringList, lines);

        FakeServices services;
        services.notificationFailure = notificationFailure;
        services.cloudFailure = cloudFailure;
        // Made before run so that every line run writes is captured.
        LogCapture capture;
        Startup startup({ PlatformProfile(profile), { apiKey, projectId } }, services);
        bool attached = false;
        QCOMPARE(startup.run([&] { attached = true; }), started);
        // The attach callback runs exactly when run returns true.
        QCOMPARE(attached, started);
        QCOMPARE(capture.lines(QStringLiteral("startup")), lines);
        // A thrown notification set-up means initCloudClients is never called.
        if (!notificationFailure.isEmpty())
            QCOMPARE(services.cloudInits, 0); // a failed notification set-up skips the cloud
    }

    void cloudConfigFromFileAndEnvironment()
    {
        // The input mixes a comment line, a quoted value, a blank line and a line with no '='.
        const auto packaged
            = parseEnvFile("# cloud project\nFIREBASE_API_KEY=\"abc\"\n\nFIREBASE_PROJECT_ID=demo\nbroken line\n");
        // Surrounding quotes are stripped from the value.
        QCOMPARE(packaged.value("FIREBASE_API_KEY"), QStringLiteral("abc"));
        QCOMPARE(packaged.value("FIREBASE_PROJECT_ID"), QStringLiteral("demo"));
        // Two entries: comment, blank and broken lines give none.
        QCOMPARE(packaged.size(), 2);

        // The second argument is the environment; an empty one leaves the file's values alone.
        const CloudConfig fromFile = readCloudConfig(packaged, {});
        QVERIFY(fromFile.isComplete());
        // An environment value replaces the file's value key by key; a key the environment lacks
        // keeps the file's value.
        const CloudConfig overridden = readCloudConfig(packaged, { { "FIREBASE_PROJECT_ID", "org-project" } });
        QCOMPARE(overridden.projectId, QStringLiteral("org-project"));
        QCOMPARE(overridden.apiKey, QStringLiteral("abc"));
        // With neither source the config is empty.
        QVERIFY(readCloudConfig({}, {}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
