#include "startup.h"

#include "core/app_paths.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/private_files.h"
#include "core/service_registry.h"
#include "core/utils.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "game_services.h"
#include "notifications/in_process_notification_facility.h"
#include "notifications/notification_service.h"
#include "services/notice_queue.h"
#include "toolbox_link/tolvex_api_service.h"

#include <QDir>

namespace hw {
namespace {

const Log log(QStringLiteral("startup"));

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// Only one of the two keys is set (both missing means no project at all): the second line
// names the other, so whoever configures the game knows what to add.
void logMissingKey(const CloudConfig &cloud)
{
    log.error(QStringLiteral("ERROR: missing environment parameters for firebase configuration"),
        cloud.missingKeys().join(QStringLiteral(", ")) + QStringLiteral(" is not set"));
}

} // namespace

// Phones come here before the rest of the registry is filled: the reminder service is made
// first so that the registry fill finds it and leaves it as it is.
void StartupServices::initNotifications()
{
    auto &registry = ServiceRegistry::instance();
    if (!registry.isRegistered<NotificationService>())
        registry.registerEager(std::make_unique<NotificationService>());
    service<NotificationService>().init(std::make_unique<InProcessNotificationFacility>());
}

void StartupServices::initCloudClients(const CloudConfig &)
{
    // The document client is made with the back end in step 5, from the same configuration
    // and with the accounts' token provider.
}

std::unique_ptr<ErrorReporter> StartupServices::makeErrorReporter()
{
    const QString name = QStringLiteral("error-reports.log");
    return std::make_unique<LocalErrorReporter>(QDir(appDataDir()).filePath(name), QDir(appCacheDir()).filePath(name));
}

std::shared_ptr<Backend> StartupServices::openEmbeddedStore(const EmbeddedStoreLocation &location)
{
    return Backend::embedded(location);
}

Startup::Startup(StartupOptions options, StartupServices &services)
    : options_(std::move(options))
    , services_(services)
{
}

Startup::~Startup()
{
    if (const auto backend = embedded_.lock()) {
        backend->setStoreFailureHandler({});
        if (LocalFirestoreDB *store = backend->embeddedStore())
            store->stopBackgroundWrite();
    }
}

void Startup::setLateFailureHandler(std::function<void(const StartupFailure &)> handler)
{
    onLateFailure_ = std::move(handler);
}

void Startup::finishBackgroundImport()
{
    if (const auto backend = embedded_.lock()) {
        if (LocalFirestoreDB *store = backend->embeddedStore())
            store->waitForBackgroundWrite();
    }
}

bool Startup::run(const RootAttacher &attachRoot)
{
    try {
        // 1. The toolkit's binding exists once the application object does. Portrait-only
        //    orientation is a property of the phone packages; a desktop window has none.

        // 2. The local key-value store: everything that reads preferences later relies on
        //    it being loaded.
        localstore::load();

        // 3.
        readPackageInfo();

        // The data folder holds password hashes: private, also when an older game made it.
        prepareDataFolder();

        // 4.
        setUpPlatform();

        // 5. The document store: the cloud when a project is configured, else the embedded
        //    store, so a machine without a cloud project plays at once.
        backend_ = options_.cloud.isComplete() ? StoreBackend::Cloud : StoreBackend::Embedded;
        auto backend = backend_ == StoreBackend::Cloud ? Backend::cloud(options_.cloud, cloudClientsReady_)
                                                       : openEmbeddedStore();

        // 6, 7.
        registerGameServices(backend);
        if (auto notice = FirebaseDB::instance().takeStoreNotice())
            service<NoticeQueue>().show(notice->title, notice->message, 10);

        // 8.
        reporter_ = services_.makeErrorReporter();
        reporter_->start(errorReporterSettings());
        service<TolvexApiService>().setErrorReporter(reporter_.get());
        attachRoot();
        return true;
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Start-up stopped"), errorText(e));
        reportFailure(errorText(e));
        return false;
    }
}

void Startup::prepareDataFolder()
{
    // What cannot be made or tightened here shows when the store opens; the log names it.
    tightenPrivateFolder(appDataDir());
}

std::shared_ptr<Backend> Startup::openEmbeddedStore()
{
    EmbeddedStoreLocation location = EmbeddedStoreLocation::standard();
    // The first frame needs no e-mail: a newer catalogue goes in while the window is built.
    location.seeding = CatalogueSeeding::InBackground;
    std::shared_ptr<Backend> backend;
    try {
        backend = services_.openEmbeddedStore(location);
    } catch (const std::exception &e) {
        failure_ = diagnoseStoreFailure(e, location.storePath);
        throw;
    }
    if (backend) {
        embedded_ = backend;
        backend->setStoreFailureHandler(
            [this, path = location.storePath](const std::exception_ptr &error) { storeFailedLate(error, path); });
    }
    return backend;
}

void Startup::storeFailedLate(const std::exception_ptr &error, const QString &storePath)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        failure_ = diagnoseStoreFailure(e, storePath);
        text = errorText(e);
    }
    log.error(QStringLiteral("Start-up stopped"), text);
    reportFailure(text);
    if (onLateFailure_)
        onLateFailure_(*failure_);
}

// A stopped start-up leaves a report, whatever stopped it, and says where the report went.
void Startup::reportFailure(const QString &errorText)
{
    if (!failure_)
        failure_ = StartupFailure { StartupFailure::Kind::Other, {}, errorText, {} };
    QString what = failureKindName(failure_->kind);
    if (!failure_->where.isEmpty())
        what += QStringLiteral(": ") + failure_->where;
    log(QStringLiteral("Start-up failure: ") + what);
    try {
        if (!reporter_)
            reporter_ = services_.makeErrorReporter();
        failure_->reportFile
            = reporter_->report(QStringLiteral("Start-up stopped: %1\n%2").arg(what, failure_->detail), {});
    } catch (const std::exception &e) {
        log.error(QStringLiteral("The start-up failure could not be reported"), QString::fromUtf8(e.what()));
    }
}

void Startup::setUpPlatform()
{
    if (options_.profile == PlatformProfile::Desktop) {
        log(QStringLiteral("Windows environments"));
        if (options_.cloud.isEmpty()) {
            log(QStringLiteral("No cloud project configured: playing on the embedded store"));
            return;
        }
        if (!options_.cloud.isComplete()) {
            logMissingKey(options_.cloud);
            return;
        }
        try {
            services_.initCloudClients(options_.cloud);
            cloudClientsReady_ = true;
        } catch (const std::exception &e) {
            log.error(QStringLiteral("Failed to initialize Fireabse on Windows"), errorText(e));
        }
        return;
    }

    log(QStringLiteral("Not Windows environments"));
    try {
        services_.initNotifications();
        // Without a configured project the phone plays on the embedded store, as the
        // desktop does.
        if (options_.cloud.isComplete()) {
            services_.initCloudClients(options_.cloud);
            cloudClientsReady_ = true;
        } else if (!options_.cloud.isEmpty()) {
            logMissingKey(options_.cloud);
        }
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to initialize Firebase"), errorText(e));
    }
}

} // namespace hw
