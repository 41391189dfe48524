/*
 * Exposes the service registry's controllers and services to QML as singletons, so pages and C++
 * share one object for each. Every struct is a gadget that carries only registration macros, with
 * QML_FOREIGN naming the real class so that class needs no QML macros of its own. Most create
 * functions return the registry's instance, set to C++ ownership. Validator and AppRoutes are
 * instead made fresh by their create functions, and the four list models are registered as plain
 * types with no singleton.
 */
#pragma once

// The services and controllers as QML singletons: each page finds the one instance the
// service registry holds, as C++ code does with service<T>().
#include "controllers/answer_flow.h"
#include "controllers/answers_controller.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/feedback_controller.h"
#include "controllers/language_controller.h"
#include "controllers/outbox_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "controllers/validator.h"
#include "core/service_registry.h"
#include "lists/leaderboard_model.h"
#include "lists/mailbox_model.h"
#include "lists/ranking_model.h"
#include "lists/record_filter_model.h"
#include "notifications/notification_service.h"
#include "services/app_routes.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QQmlEngine>

namespace hw::qml {

// create has no other source for the object, so the registry must already hold T by the time a
// page first names the singleton.
template<typename T> T *registered()
{
    T *instance = &service<T>();
    // The registry owns it; the engine must never delete it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Written out one by one: moc does not look inside macros.
struct AuthControllerSingleton {
    // Q_GADGET gives moc a class to attach the registration to without making this struct a
    // QObject.
    Q_GADGET
    QML_FOREIGN(hw::AuthController)
    QML_NAMED_ELEMENT(AuthController)
    QML_SINGLETON
public:
    // Both engine arguments are ignored, so every engine that asks gets the same registry
    // instance.
    static hw::AuthController *create(QQmlEngine *, QJSEngine *) { return registered<hw::AuthController>(); }
};

struct UserControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::UserController)
    QML_NAMED_ELEMENT(UserController)
    QML_SINGLETON
public:
    static hw::UserController *create(QQmlEngine *, QJSEngine *) { return registered<hw::UserController>(); }
};

struct ThemeControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::ThemeController)
    QML_NAMED_ELEMENT(ThemeController)
    QML_SINGLETON
public:
    static hw::ThemeController *create(QQmlEngine *, QJSEngine *) { return registered<hw::ThemeController>(); }
};

struct LanguageControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::LanguageController)
    QML_NAMED_ELEMENT(LanguageController)
    QML_SINGLETON
public:
    static hw::LanguageController *create(QQmlEngine *, QJSEngine *) { return registered<hw::LanguageController>(); }
};

struct PhishingReasonControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::PhishingReasonController)
    QML_NAMED_ELEMENT(PhishingReasonController)
    QML_SINGLETON
public:
    static hw::PhishingReasonController *create(QQmlEngine *, QJSEngine *)
    {
        // Split over several lines only for length; it works the same as the one-line create
        // functions.
        return registered<hw::PhishingReasonController>();
    }
};

struct PhishingTypeControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::PhishingTypeController)
    QML_NAMED_ELEMENT(PhishingTypeController)
    QML_SINGLETON
public:
    static hw::PhishingTypeController *create(QQmlEngine *, QJSEngine *)
    {
        return registered<hw::PhishingTypeController>();
    }
};

struct EmailsControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::EmailsController)
    QML_NAMED_ELEMENT(EmailsController)
    QML_SINGLETON
public:
    static hw::EmailsController *create(QQmlEngine *, QJSEngine *) { return registered<hw::EmailsController>(); }
};

struct AnswersControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::AnswersController)
    QML_NAMED_ELEMENT(AnswersController)
    QML_SINGLETON
public:
    static hw::AnswersController *create(QQmlEngine *, QJSEngine *) { return registered<hw::AnswersController>(); }
};

struct AnswerFlowSingleton {
    Q_GADGET
    QML_FOREIGN(hw::AnswerFlow)
    QML_NAMED_ELEMENT(AnswerFlow)
    QML_SINGLETON
public:
    static hw::AnswerFlow *create(QQmlEngine *, QJSEngine *) { return registered<hw::AnswerFlow>(); }
};

struct FeedbackControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::FeedbackController)
    QML_NAMED_ELEMENT(FeedbackController)
    QML_SINGLETON
public:
    static hw::FeedbackController *create(QQmlEngine *, QJSEngine *) { return registered<hw::FeedbackController>(); }
};

struct OutboxControllerSingleton {
    Q_GADGET
    QML_FOREIGN(hw::OutboxController)
    QML_NAMED_ELEMENT(OutboxController)
    QML_SINGLETON
public:
    static hw::OutboxController *create(QQmlEngine *, QJSEngine *) { return registered<hw::OutboxController>(); }
};

struct NoticeQueueSingleton {
    Q_GADGET
    QML_FOREIGN(hw::NoticeQueue)
    QML_NAMED_ELEMENT(NoticeQueue)
    QML_SINGLETON
public:
    static hw::NoticeQueue *create(QQmlEngine *, QJSEngine *) { return registered<hw::NoticeQueue>(); }
};

struct LoadingOverlaySingleton {
    Q_GADGET
    QML_FOREIGN(hw::LoadingOverlay)
    QML_NAMED_ELEMENT(LoadingOverlay)
    QML_SINGLETON
public:
    static hw::LoadingOverlay *create(QQmlEngine *, QJSEngine *) { return registered<hw::LoadingOverlay>(); }
};

struct NavigationSingleton {
    Q_GADGET
    QML_FOREIGN(hw::Navigation)
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON
public:
    static hw::Navigation *create(QQmlEngine *, QJSEngine *) { return registered<hw::Navigation>(); }
};

struct NotificationServiceSingleton {
    Q_GADGET
    QML_FOREIGN(hw::NotificationService)
    QML_NAMED_ELEMENT(NotificationService)
    QML_SINGLETON
public:
    // Like the others, it hands out the registry's instance rather than a new one.
    static hw::NotificationService *create(QQmlEngine *, QJSEngine *) { return registered<hw::NotificationService>(); }
};

// The form checks for pages: Validator.email(text) and the others.
struct ValidatorSingleton {
    Q_GADGET
    QML_FOREIGN(hw::Validator)
    QML_NAMED_ELEMENT(Validator)
    QML_SINGLETON
public:
    // Unlike the registry-backed singletons, this one is made per engine with no parent and no
    // ownership set, so the engine that asked owns it.
    static hw::Validator *create(QQmlEngine *, QJSEngine *) { return new hw::Validator; }
};

struct AppRoutesSingleton {
    Q_GADGET
    QML_FOREIGN(hw::AppRoutes)
    QML_NAMED_ELEMENT(AppRoutes)
    QML_SINGLETON
public:
    // Made per engine, like Validator, rather than taken from the registry.
    static hw::AppRoutes *create(QQmlEngine *, QJSEngine *) { return new hw::AppRoutes; }
};

// The lists pages make over a controller's list: the mailbox, a leaderboard, the records
// of a catalogue with given ids.
struct MailboxModelForeign {
    // Without QML_SINGLETON this registers a creatable type, so each place a page declares it
    // makes a separate model.
    Q_GADGET
    QML_FOREIGN(hw::MailboxModel)
    QML_NAMED_ELEMENT(MailboxModel)
};

struct LeaderboardModelForeign {
    Q_GADGET
    QML_FOREIGN(hw::LeaderboardModel)
    QML_NAMED_ELEMENT(LeaderboardModel)
};

struct RankingModelForeign {
    Q_GADGET
    QML_FOREIGN(hw::RankingModel)
    QML_NAMED_ELEMENT(RankingModel)
};

// Registered the same way as the three list models above it.
struct RecordFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(hw::RecordFilterModel)
    QML_NAMED_ELEMENT(RecordFilterModel)
};

} // namespace hw::qml
