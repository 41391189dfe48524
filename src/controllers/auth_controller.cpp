#include "auth_controller.h"

#include "auth/auth_error.h"
#include "controllers/language_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "core/local_store.h"
#include "data/firebase_db.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QPointer>

namespace hw {
namespace {

const Log log(QStringLiteral("auth"));

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// Started flows report their own failures; this only keeps a stray exception from ending
// the program. A flow may outlive the controller that started it (a reply from the network
// arrives after the registry closed), so each flow checks that its controller is still
// there after every wait before it touches it.
template<typename Flow> void start(Flow flow)
{
    [](Flow f) -> QCoro::Task<> {
        try {
            co_await f();
        } catch (const std::exception &e) {
            log.error(QStringLiteral("An account flow failed"), errorText(e));
        }
    }(std::move(flow));
}

} // namespace

AuthController::AuthController(Collaborators collaborators, AdapterFactory factory)
    : with_(collaborators)
    , factory_(std::move(factory))
{
}

AuthController::~AuthController() = default;

void AuthController::onInit()
{
    adapter_ = factory_();
}

void AuthController::onReady()
{
    connect(this, &AuthController::firebaseUserChanged, this, [this] { handleAuthChanged(firebaseUser_); });
    adapter_->bindAuthStateChange([this](std::optional<FirebaseUser> user) { setFirebaseUser(std::move(user)); });
}

void AuthController::onClose()
{
    name_.clear();
    email_.clear();
    password_.clear();
    organisation_.clear();
}

void AuthController::setNameField(const QString &v)
{
    name_ = v;
    emit fieldsChanged();
}
void AuthController::setEmailField(const QString &v)
{
    email_ = v;
    emit fieldsChanged();
}
void AuthController::setPasswordField(const QString &v)
{
    password_ = v;
    emit fieldsChanged();
}
void AuthController::setOrganisationField(const QString &v)
{
    organisation_ = v;
    emit fieldsChanged();
}

void AuthController::setPolicyAccepted(bool v)
{
    if (v != policyAccepted_) {
        policyAccepted_ = v;
        emit policyAcceptedChanged();
    }
}

QString AuthController::storedEmail() const
{
    return localstore::value(QStringLiteral("email")).toString();
}

QString AuthController::anonymousMailDomain()
{
    return localstore::value(QStringLiteral("auth/anonymousMailDomain"), QStringLiteral("anonymous.hookwarden.invalid"))
        .toString();
}

void AuthController::setFirebaseUser(std::optional<FirebaseUser> user)
{
    // The first assignment tells the watchers even when nobody is signed in.
    if (firebaseUserAssigned_ && user == firebaseUser_)
        return;
    firebaseUserAssigned_ = true;
    firebaseUser_ = std::move(user);
    emit firebaseUserChanged();
}

void AuthController::handleAuthChanged(const std::optional<FirebaseUser> &user)
{
    log(QStringLiteral("handleAuthChanged"));
    if (!user) {
        with_.navigation.replaceAll(QStringLiteral("/signin"));
        return;
    }
    with_.users.bindUserStream(user->uid);
    with_.users.bindUsersStream();
    with_.reasons.bindPhishingReasonStream();
    with_.types.bindPhishingTypeStream();
    with_.navigation.push(QStringLiteral("/home"));
}

void AuthController::notice(const QString &title, const QString &message, int seconds)
{
    with_.notices.show(title, message, seconds);
}

UserModel AuthController::signUpDocument(
    const FirebaseUser &account, const QString &name, const QString &organisation, const QString &language)
{
    UserModel u;
    u.uid = account.uid;
    u.email = account.email.value_or(QString());
    u.name = name;
    u.organisation = organisation;
    u.theme = QStringLiteral("light");
    u.language = language;
    u.frequency = QStringLiteral("frequency.weekly.name");
    u.playerProfile = QStringLiteral("registered_email");
    return u;
}

UserModel AuthController::anonymousDocument(const FirebaseUser &account, const QString &language)
{
    UserModel u = signUpDocument(
        account, QStringLiteral("User ") + account.uid, QStringLiteral("Anonymous Organisation"), language);
    u.email = QStringLiteral("user-%1@%2").arg(account.uid, anonymousMailDomain());
    return u;
}

QCoro::Task<> AuthController::signInWithEmailAndPassword()
{
    const QPointer<AuthController> alive(this);
    auto &overlay = with_.overlay;
    overlay.show();
    const QString email = email_.trimmed();
    try {
        const auto account = co_await adapter_->signInWithEmailAndPasswordAbstract(email, password_.trimmed());
        if (!alive)
            co_return;
        if (!account) {
            log(QStringLiteral("Login failed!!!"));
        } else {
            localstore::setValue(QStringLiteral("email"), email);
            log(QStringLiteral("Login successfully"));
            email_.clear();
            password_.clear();
            emit fieldsChanged();
        }
        overlay.hide();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        overlay.hide();
        log(errorText(e));
        notice(QStringLiteral("auth.signInErrorTitle"), QStringLiteral("auth.signInError"), 7);
    }
}

QCoro::Task<> AuthController::createUser()
{
    const QPointer<AuthController> alive(this);
    auto &overlay = with_.overlay;
    overlay.show();
    try {
        const auto account
            = co_await adapter_->createUserWithEmailAndPasswordAbstract(email_.trimmed(), password_.trimmed());
        if (!alive)
            co_return;
        const QString language = with_.language.currentLanguage();
        if (!account || !account->email)
            throw NullValueError("the new account has no e-mail address");
        const QString uid
            = co_await with_.db.createUser(account->uid, signUpDocument(*account, name_, organisation_, language));
        if (!alive)
            co_return;
        log(QStringLiteral("New user id: ") + uid);
        emit updated();
        setPolicyAccepted(false);
        overlay.hide();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        log(errorText(e));
        overlay.hide();
        notice(QStringLiteral("auth.signUpErrorTitle"), errorText(e), 10);
    }
}

QCoro::Task<> AuthController::signInAnonymously()
{
    const QPointer<AuthController> alive(this);
    auto &overlay = with_.overlay;
    overlay.show();
    try {
        const auto account = co_await adapter_->signInAnonymouslyAbstract();
        if (!alive)
            co_return;
        log(QStringLiteral("Login successfully"));
        const QString language = with_.language.currentLanguage();
        if (!account)
            throw NullValueError("no anonymous account was made");
        const QString uid = co_await with_.db.createUser(account->uid, anonymousDocument(*account, language));
        if (!alive)
            co_return;
        log(QStringLiteral("New user id: ") + uid);
        emit updated();
        setPolicyAccepted(false);
        overlay.hide();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        overlay.hide();
        log(errorText(e));
        notice(QStringLiteral("auth.signInErrorTitle"), QStringLiteral("auth.signInError"), 7);
    }
}

QCoro::Task<> AuthController::signOut()
{
    name_.clear();
    email_.clear();
    password_.clear();
    organisation_.clear();
    emit fieldsChanged();
    setPolicyAccepted(false);
    if (!firebaseUser_) {
        log(QStringLiteral("ERROR: Failed sign out. Nobody is signed in"));
        co_return;
    }
    co_await adapter_->signOutAbstract(firebaseUser_->uid);
}

QCoro::Task<> AuthController::sendPasswordResetEmail()
{
    const QPointer<AuthController> alive(this);
    try {
        co_await adapter_->sendPasswordResetEmailAbstract(email_.trimmed());
        if (!alive)
            co_return;
        notice(QStringLiteral("auth.resetPasswordNoticeTitle"), QStringLiteral("auth.resetPasswordNotice"), 5);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        notice(QStringLiteral("auth.resetPasswordFailed"), errorText(e), 10);
    }
}

QCoro::Task<> AuthController::updateUser(QVariantMap fields, QString oldEmail, QString password)
{
    const QPointer<AuthController> alive(this);
    auto &overlay = with_.overlay;
    overlay.show();
    try {
        const auto account = co_await adapter_->signInWithEmailAndPasswordAbstract(oldEmail, password);
        if (!alive)
            co_return;
        if (!account)
            throw NullValueError("the password could not be confirmed");
        start([this, uid = account->uid, fields] { return changeEmail(uid, fields); });
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        log(errorText(e));
        overlay.hide();
        notice(QStringLiteral("auth.wrongPasswordNoticeTitle"), QStringLiteral("auth.wrongPasswordNotice"), 5);
    }
}

QCoro::Task<> AuthController::changeEmail(QString uid, QVariantMap fields)
{
    const QPointer<AuthController> alive(this);
    // The account has its new address by the time this runs, so the document follows it
    // even when the controller is gone; only the screens are left alone then.
    auto onSuccess = [this, alive, db = &with_.db, fields](QString changedUid) -> QCoro::Task<QString> {
        DocMap doc { { QStringLiteral("name"), fields.value(QStringLiteral("name")).toString() },
            { QStringLiteral("email"), fields.value(QStringLiteral("email")).toString() },
            { QStringLiteral("organisation"), fields.value(QStringLiteral("organisation")).toString() } };
        const QString written = db->updateUser(changedUid, doc);
        if (!alive)
            co_return written;
        with_.overlay.hide();
        with_.navigation.push(QStringLiteral("/home"));
        notice(QStringLiteral("auth.updateUserSuccessNoticeTitle"), QStringLiteral("auth.updateUserSuccessNotice"), 5);
        log(QStringLiteral("Going to back to the dashboard"));
        co_return written;
    };
    const EmailChangeResult result
        = co_await adapter_->updateEmailAbstract(uid, fields.value(QStringLiteral("email")).toString(), onSuccess);
    if (!alive)
        co_return;
    if (result.value)
        co_return;
    // The back end logged why; the player learns it here and the overlay goes.
    with_.overlay.hide();
    if (result.errorCode == u"EMAIL_EXISTS")
        notice(QStringLiteral("auth.updateUserEmailInUse"), QStringLiteral("auth.updateUserEmailInUse"), 5);
    else
        notice(QStringLiteral("auth.wrongPasswordNoticeTitle"), QStringLiteral("auth.wrongPasswordNotice"), 5);
}

QCoro::Task<> AuthController::deleteUser(QString email, QString password)
{
    const QPointer<AuthController> alive(this);
    QString title = QStringLiteral("auth.delete_user_success_title");
    QString message = QStringLiteral("auth.delete_user_success_msg");
    auto &overlay = with_.overlay;
    overlay.show();
    try {
        const auto account = co_await adapter_->signInWithEmailAndPasswordAbstract(email, password);
        if (!alive)
            co_return;
        if (!account)
            throw NullValueError("the password could not be confirmed");
        co_await adapter_->deleteUserAbstract(account->uid);
        if (!alive)
            co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        log(errorText(e));
        title = QStringLiteral("auth.wrongPasswordNoticeTitle");
        message = QStringLiteral("auth.wrongPasswordNotice");
    }
    overlay.hide();
    notice(title, message, 5);
}

void AuthController::startSignIn()
{
    start([this] { return signInWithEmailAndPassword(); });
}
void AuthController::startSignUp()
{
    start([this] { return createUser(); });
}
void AuthController::startAnonymousSignIn()
{
    start([this] { return signInAnonymously(); });
}
void AuthController::startSignOut()
{
    start([this] { return signOut(); });
}
void AuthController::startPasswordReset()
{
    start([this] { return sendPasswordResetEmail(); });
}

void AuthController::startProfileUpdate(const QVariantMap &fields, const QString &oldEmail, const QString &password)
{
    start([this, fields, oldEmail, password] { return updateUser(fields, oldEmail, password); });
}

void AuthController::startDeletion(const QString &email, const QString &password)
{
    start([this, email, password] { return deleteUser(email, password); });
}

} // namespace hw
