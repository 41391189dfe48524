#include "startup.h"

#include "controllers/answer_flow.h"
#include "controllers/answers_controller.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/feedback_controller.h"
#include "controllers/language_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "core/app_paths.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "core/utils.h"
#include "notifications/in_process_notification_facility.h"
#include "notifications/notification_service.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QDir>

namespace hw {
namespace {

const Log log(QStringLiteral("startup"));

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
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
    throw std::runtime_error("The cloud back ends are not part of this build.");
}

std::unique_ptr<ErrorReporter> StartupServices::makeErrorReporter()
{
    return std::make_unique<LocalErrorReporter>(QDir(appDataDir()).filePath(QStringLiteral("error-reports.log")));
}

Startup::Startup(StartupOptions options, StartupServices &services)
    : options_(std::move(options))
    , services_(services)
{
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

        // 4.
        setUpPlatform();

        // 5. The document store: the cloud when a project is configured, else the embedded
        //    store, so a machine without a cloud project plays at once.
        backend_ = options_.cloud.isComplete() ? StoreBackend::Cloud : StoreBackend::Embedded;
        FirebaseDB::instance().init(backend_, cloudClientsReady_);

        // 6, 7.
        registerGameServices();
        if (auto notice = FirebaseDB::instance().takeStoreNotice())
            service<NoticeQueue>().show(notice->title, notice->message, 10);

        // 8.
        reporter_ = services_.makeErrorReporter();
        reporter_->start(errorReporterSettings());
        attachRoot();
        return true;
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Start-up stopped"), errorText(e));
        return false;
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
            log(QStringLiteral("ERROR: missing environment parameters for firebase configuration"));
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
            log(QStringLiteral("ERROR: missing environment parameters for firebase configuration"));
        }
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to initialize Firebase"), errorText(e));
    }
}

namespace {

// What the facade applies from every delivery of the player's document reaches the
// controllers through these.
void wireStoreHooks()
{
    GameHooks &hooks = FirebaseDB::instance().hooks();
    hooks.currentUser = [] { return service<UserController>().currentUser(); };
    hooks.currentTheme = [] { return service<ThemeController>().currentTheme(); };
    hooks.setThemeMode = [](const QString &theme) { service<ThemeController>().setThemeMode(theme); };
    hooks.currentLanguage = [] { return service<LanguageController>().currentLanguage(); };
    hooks.updateLanguage = [](const QString &language) { service<LanguageController>().updateLanguage(language); };
    // A mailbox not made yet binds the player's language when it is first opened; making it
    // here, before the player's first document has arrived, would find no player.
    hooks.updateEmailsLanguage = [](const QString &language) {
        if (ServiceRegistry::instance().isMade<EmailsController>())
            service<EmailsController>().updateLanguage(language);
    };
    hooks.rebuildInterface = [] { service<Navigation>().requestRebuild(); };
}

} // namespace

void registerGameServices()
{
    auto &registry = ServiceRegistry::instance();
    // What every controller reports through comes first.
    registry.registerEager(std::make_unique<NoticeQueue>());
    registry.registerEager(std::make_unique<LoadingOverlay>());
    registry.registerEager(std::make_unique<Navigation>());
    // Made and initialised earlier on phones; elsewhere present but unavailable, so the
    // settings screen can ask it whether to offer reminders.
    if (!registry.isRegistered<NotificationService>())
        registry.registerEager(std::make_unique<NotificationService>());
    registry.registerEager(std::make_unique<AuthController>());
    registry.registerEager(std::make_unique<UserController>());
    registry.registerEager(std::make_unique<ThemeController>());
    registry.registerEager(std::make_unique<LanguageController>());
    registry.registerEager(std::make_unique<PhishingReasonController>());
    registry.registerEager(std::make_unique<PhishingTypeController>());
    registry.registerLazy<EmailsController>([] { return std::make_unique<EmailsController>(); });
    registry.registerLazy<AnswersController>([] { return std::make_unique<AnswersController>(); });
    registry.registerLazy<FeedbackController>([] { return std::make_unique<FeedbackController>(); });
    registry.registerLazy<AnswerFlow>([] { return std::make_unique<AnswerFlow>(); });
    wireStoreHooks();
}

} // namespace hw
