#pragma once

#include "auth/fire_auth_adapter.h"
#include "core/controller.h"
#include "models/user_model.h"

#include <QVariantMap>

#include <functional>
#include <memory>

namespace hw {

class FirebaseDB;
class LanguageController;
class LoadingOverlay;
class Navigation;
class NoticeQueue;
class PhishingReasonController;
class PhishingTypeController;
class UserController;

// Runs every account flow (sign-in, sign-up, anonymous sign-in, sign-out, password reset,
// profile update, deletion), owns the text fields of the account screens, and follows the
// authentication state: no account shows the sign-in screen, an account binds the
// player's data and opens the dashboard.
class AuthController : public Controller {
    Q_OBJECT
    Q_PROPERTY(QString nameField READ nameField WRITE setNameField NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailField READ emailField WRITE setEmailField NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordField READ passwordField WRITE setPasswordField NOTIFY fieldsChanged)
    Q_PROPERTY(QString organisationField READ organisationField WRITE setOrganisationField NOTIFY fieldsChanged)
    Q_PROPERTY(bool policyAccepted READ policyAccepted WRITE setPolicyAccepted NOTIFY policyAcceptedChanged)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY firebaseUserChanged)
    // The accounts of this game leave reset codes with the organisation's administrator, who
    // hands them over; the player enters the code in the game.
    Q_PROPERTY(bool resetCodeFromAdministrator READ resetCodeFromAdministrator CONSTANT)
public:
    using AdapterFactory = std::function<std::unique_ptr<FireAuthAdapter>()>;

    // What the flows report through and hand over to once an account is known.
    struct Collaborators {
        FirebaseDB &db;
        NoticeQueue &notices;
        LoadingOverlay &overlay;
        Navigation &navigation;
        UserController &users;
        LanguageController &language;
        PhishingReasonController &reasons;
        PhishingTypeController &types;
    };

    // The factory makes the accounts back end that goes with the store back end in use.
    AuthController(Collaborators collaborators, AdapterFactory factory);
    ~AuthController() override;

    void onInit() override;
    void onReady() override;
    void onClose() override;

    [[nodiscard]] QString nameField() const { return name_; }
    [[nodiscard]] QString emailField() const { return email_; }
    [[nodiscard]] QString passwordField() const { return password_; }
    [[nodiscard]] QString organisationField() const { return organisation_; }
    [[nodiscard]] bool policyAccepted() const { return policyAccepted_; }
    void setNameField(const QString &v);
    void setEmailField(const QString &v);
    void setPasswordField(const QString &v);
    void setOrganisationField(const QString &v);
    void setPolicyAccepted(bool v);

    [[nodiscard]] const std::optional<FirebaseUser> &firebaseUser() const { return firebaseUser_; }
    [[nodiscard]] bool isSignedIn() const { return firebaseUser_.has_value(); }
    [[nodiscard]] FireAuthAdapter *adapter() const { return adapter_.get(); }
    // The last address signed in with, for the sign-in screen.
    Q_INVOKABLE QString storedEmail() const;
    // The made-up addresses of anonymous players end in this domain (a setting).
    static QString anonymousMailDomain();
    [[nodiscard]] bool resetCodeFromAdministrator() const;

    void handleAuthChanged(const std::optional<FirebaseUser> &user);

    QCoro::Task<> signInWithEmailAndPassword();
    QCoro::Task<> createUser();
    QCoro::Task<> signInAnonymously();
    QCoro::Task<> signOut();
    QCoro::Task<> sendPasswordResetEmail();
    // Sets a new password with the reset code the administrator handed over; true when it
    // was set. Leads to the sign-in screen, the address filled in, when it was.
    QCoro::Task<bool> confirmPasswordReset(QString email, QString code, QString newPassword);
    QCoro::Task<> updateUser(QVariantMap fields, QString oldEmail, QString password);
    QCoro::Task<> deleteUser(QString email, QString password);

    // The same flows, started from a page without waiting.
    Q_INVOKABLE void startSignIn();
    Q_INVOKABLE void startSignUp();
    Q_INVOKABLE void startAnonymousSignIn();
    Q_INVOKABLE void startSignOut();
    Q_INVOKABLE void startPasswordReset();
    Q_INVOKABLE void startPasswordResetWithCode(const QString &email, const QString &code, const QString &newPassword);
    Q_INVOKABLE void startProfileUpdate(const QVariantMap &fields, const QString &oldEmail, const QString &password);
    Q_INVOKABLE void startDeletion(const QString &email, const QString &password);

    // The user documents this controller writes for a new player.
    static UserModel signUpDocument(
        const FirebaseUser &account, const QString &name, const QString &organisation, const QString &language);
    // An anonymous player reads as "Guest" and a short number of their own, in the language
    // they start in, at an address of a reserved example domain.
    static UserModel anonymousDocument(const FirebaseUser &account, const QString &language);
    // The four digits that tell one guest from another, the same for an account every time.
    static QString guestNumber(const QString &uid);

    // What a locked account is told: for how long when the back end says, else later.
    static QString lockedMessage(std::optional<qint64> retryAfterMs);

signals:
    void fieldsChanged();
    void policyAcceptedChanged();
    void firebaseUserChanged();
    // A flow ended with a change the screens may show (a new account).
    void updated();

private:
    void setFirebaseUser(std::optional<FirebaseUser> user);
    QCoro::Task<> changeEmail(QString uid, QVariantMap fields);
    void notice(const QString &title, const QString &message, int seconds, const QString &kind = {});
    // The notice of a refused sign-in: the lock and its time, or wrong credentials.
    void signInRefused(const std::exception &e);

    Collaborators with_;
    AdapterFactory factory_;
    std::unique_ptr<FireAuthAdapter> adapter_;
    QString name_, email_, password_, organisation_;
    bool policyAccepted_ = false;
    std::optional<FirebaseUser> firebaseUser_;
    bool firebaseUserAssigned_ = false;
};

} // namespace hw
