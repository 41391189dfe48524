#include "game_services.h"

#include "auth/auth_backend.h"
#include "controllers/answer_flow.h"
#include "controllers/answers_controller.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/feedback_controller.h"
#include "controllers/language_controller.h"
#include "controllers/outbox_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/player_session.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "live_polling.h"
#include "notifications/notification_service.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"
#include "toolbox_link/tolvex_api_service.h"

#include "base/tolvex_log.h"
#include "communication/communication_api.h"

#include <QPointer>

namespace hw {

void registerGameServices(const std::shared_ptr<Backend> &backend)
{
    auto &registry = ServiceRegistry::instance();
    FirebaseDB &db = FirebaseDB::instance();
    db.init(backend);

    // What every controller reports through comes first.
    auto &notices = registry.registerEager(std::make_unique<NoticeQueue>());
    auto &overlay = registry.registerEager(std::make_unique<LoadingOverlay>());
    auto &navigation = registry.registerEager(std::make_unique<Navigation>());
    // Made and initialised earlier on phones; elsewhere present but unavailable, so the
    // settings screen can ask it whether to offer reminders.
    if (!registry.isRegistered<NotificationService>())
        registry.registerEager(std::make_unique<NotificationService>());
    service<NotificationService>().setNavigation(&navigation);

    // Made first so that the account controller can be handed the controllers it hands a
    // signed-in player over to; registering (which initialises) keeps start-up's order.
    auto users = std::make_unique<UserController>(db, notices);
    auto theme = std::make_unique<ThemeController>();
    auto language = std::make_unique<LanguageController>();
    auto reasons = std::make_unique<PhishingReasonController>(db);
    auto types = std::make_unique<PhishingTypeController>(db);
    auto auth = std::make_unique<AuthController>(
        AuthController::Collaborators { db, notices, overlay, navigation, *users, *language, *reasons, *types },
        [backend, &db] { return makeAuthAdapter(backend, [&db](const QString &uid) { return db.deleteUser(uid); }); });

    registry.registerEager(std::move(auth));
    auto &userController = registry.registerEager(std::move(users));
    auto &themeController = registry.registerEager(std::move(theme));
    auto &languageController = registry.registerEager(std::move(language));
    auto &reasonController = registry.registerEager(std::move(reasons));
    auto &typeController = registry.registerEager(std::move(types));
    auto &session = registry.registerEager(std::make_unique<PlayerSession>(userController));
    registry.registerEager(std::make_unique<OutboxController>(backend ? backend->writeQueue() : nullptr));
    // The cloud's live reads poll; the shell hands this the window, whose state pauses them.
    registry.registerEager(std::make_unique<LivePolling>(backend && backend->kind() == StoreBackend::Cloud
            ? std::function<void(bool)>([weak = std::weak_ptr<Backend>(backend)](bool allowed) {
                  if (const auto held = weak.lock())
                      held->setPollingAllowed(allowed);
              })
            : std::function<void(bool)>()));
    // Signing out leaves the language of the device, as at a first start, not the last
    // player's.
    QObject::connect(
        &userController, &UserController::playerChanged, &languageController, [&userController, &languageController] {
            if (userController.account().isEmpty())
                languageController.useDeviceLanguage();
        });

    // The lazy ones find each other at their first use, so that none is made before it is
    // needed (the answers need a signed-in player). What holds a player's data joins the
    // session when it is made.
    const auto emails = []() -> EmailsController & { return service<EmailsController>(); };
    const auto answers = []() -> AnswersController & { return service<AnswersController>(); };
    registry.registerLazy<EmailsController>([&db, &session, answers] {
        auto controller = std::make_unique<EmailsController>(db, answers);
        session.join(*controller);
        return controller;
    });
    registry.registerLazy<AnswersController>([&db, &notices, &session] {
        auto controller = std::make_unique<AnswersController>(db, notices);
        session.join(*controller);
        return controller;
    });
    registry.registerLazy<FeedbackController>([&db] { return std::make_unique<FeedbackController>(db); });
    registry.registerLazy<AnswerFlow>(
        [&userController, &reasonController, &typeController, &notices, &navigation, emails, answers] {
            return std::make_unique<AnswerFlow>(AnswerFlow::Collaborators {
                userController, emails, answers, reasonController, typeController, notices, navigation });
        });

    connectPlayerDocumentSteps(db, userController, themeController, languageController, session, navigation);
    connectToolboxLink(db, userController, notices, overlay);
}

void connectToolboxLink(FirebaseDB &db, UserController &users, NoticeQueue &notices, LoadingOverlay &overlay)
{
    tolvex::setLogSink(
        [](tolvex::LogLevel, const QString &line) { debuglog::write(QStringLiteral("TolvexApi"), line); });
    auto &registry = ServiceRegistry::instance();
    auto &toolbox = registry.registerEager(std::make_unique<TolvexApiService>(
        TolvexApiService::Collaborators { notices, overlay, [users = QPointer<UserController>(&users)] {
                                             if (!users)
                                                 throw std::runtime_error("no player");
                                             return users->getTolvexValue();
                                         } }));
    // The link outlives neither the registry nor the facade's reset; a join after either
    // does nothing.
    db.setToolboxJoin([link = QPointer<TolvexApiService>(&toolbox)](std::function<void()> onFailure) {
        if (link)
            tolvex::runDetached(link->connectToTolvexToolbox(std::move(onFailure)), QStringLiteral("toolbox start"));
    });
    users.sendUserScore = [link = QPointer<TolvexApiService>(&toolbox)](double value) {
        if (!link)
            return;
        tolvex::runDetached(
            [](QCoro::Task<bool> send) -> QCoro::Task<void> { co_await std::move(send); }(link->sendUserScore(value)),
            QStringLiteral("toolbox score"));
    };
}

void connectPlayerDocumentSteps(FirebaseDB &db, UserController &users, ThemeController &theme,
    LanguageController &language, PlayerSession &session, Navigation &navigation)
{
    // A facade that outlives a closed registry reads no player from it.
    db.setCurrentUserSource([users = QPointer<UserController>(&users)]() -> std::optional<UserModel> {
        return users ? users->currentUser() : std::nullopt;
    });
    // Connections run in the order they are made: this order is the game's.
    QObject::connect(&db, &FirebaseDB::currentUserDocumentArrived, &theme, [&theme](const UserModel &user) {
        if (theme.currentTheme() != user.theme)
            theme.setThemeMode(user.theme);
    });
    QObject::connect(&db, &FirebaseDB::currentUserDocumentArrived, &language, [&language](const UserModel &user) {
        if (language.currentLanguage() != user.language)
            language.updateLanguage(user.language);
    });
    // A part made later (the mailbox, when first opened) follows the player when it joins.
    QObject::connect(&db, &FirebaseDB::currentUserDocumentArrived, &session,
        [&session](const UserModel &user) { session.follow(user); });
    QObject::connect(&db, &FirebaseDB::currentUserDocumentArrived, &users,
        [&db](const UserModel &user) { db.joinToolboxIfShared(user); });
    QObject::connect(
        &db, &FirebaseDB::currentUserDocumentArrived, &navigation, [&navigation] { navigation.requestRebuild(); });
}

} // namespace hw
