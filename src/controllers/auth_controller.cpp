/*
 * Drives the account screens. It keeps the form fields, forwards sign-in, sign-up, guest sign-in,
 * sign-out, password reset, profile change and deletion to an adapter built by the factory in
 * onInit, and turns failures into notices. Each start method launches a member coroutine through
 * start, which logs any exception that escapes. Most coroutines show the loading overlay, await
 * the adapter or the database, and check a QPointer after each await before touching the
 * controller. The adapter's auth-state callback feeds setFirebaseUser, whose signal runs
 * handleAuthChanged to bind the player's streams and navigate.
 */
#include "auth_controller.h"

#include "auth/auth_error.h"
#include "controllers/language_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "controllers/validator.h"
#include "core/local_store.h"
#include "core/number_text.h"
#include "data/firebase_db.h"
#include "i18n/catalogue_translator.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QCryptographicHash>
#include <QPointer>

#include <cmath>

namespace hw {
namespace {

const Log log(QStringLiteral("auth"));

// Notices of one kind replace each other: six quick refusals leave one notice, the latest.
const QString signInKind = QStringLiteral("auth.signIn");
// A kind of its own, so a reset-code notice and a sign-in notice do not replace each other.
const QString resetCodeKind = QStringLiteral("auth.resetCode");

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

const AuthError *authErrorOf(const std::exception &e, const char *code)
{
    // Null for any other exception type, and for an AuthError carrying a different code.
    const auto *auth = dynamic_cast<const AuthError *>(&e);
    return auth && auth->code() == QLatin1String(code) ? auth : nullptr;
}

// Whole seconds under a minute, whole minutes above, rounded up: "try again in 0 s" would
// be refused.
QString durationText(qint64 ms)
{
    // Rounded up to whole seconds, with at least 1: 1500 ms gives 2 s, and 0 or a negative value
    // gives 1 s.
    const qint64 seconds = std::max<qint64>(1, (ms + 999) / 1000);
    if (seconds < 60)
        return tr(QStringLiteral("auth.duration_seconds")).arg(numberText(double(seconds), 0));
    // Rounded up again: 61 s gives 2 minutes, and 90000 ms gives 90 s and so 2 minutes.
    const qint64 minutes = (seconds + 59) / 60;
    return tr(QStringLiteral("auth.duration_minutes")).arg(numberText(double(minutes), 0));
}

// Started flows report their own failures; this only keeps a stray exception from ending
// the program. A flow may outlive the controller that started it (a reply from the network
// arrives after the registry closed), so each flow checks that its controller is still
// there after every wait before it touches it.
template<typename Flow> void start(Flow flow)
{
    // The lambda captures nothing and takes the flow by value, so the flow is copied into the
    // coroutine frame and outlives this call; the returned task is not kept.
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
    // Every member that uses adapter_ relies on this having run; only resetCodeFromAdministrator
    // checks for a missing adapter.
    adapter_ = factory_();
    // A sign-in kept from the last run that the back end knows at once makes the first screen
    // the player's, waiting for their document: otherwise the sign-in page would be built for
    // the first frame and replaced right after it, its controls, pictures and fonts loaded for
    // nothing. The document is followed once the state is announced, after the first frame.
    if (const auto known = adapter_->knownAccount())
        with_.users.expectAccount(known->uid);
}

void AuthController::onReady()
{
    // The connection exists before bindAuthStateChange is called, so any state delivered from that
    // call onward reaches handleAuthChanged.
    connect(this, &AuthController::firebaseUserChanged, this, [this] { handleAuthChanged(firebaseUser_); });
    adapter_->bindAuthStateChange([this](std::optional<FirebaseUser> user) { setFirebaseUser(std::move(user)); });
}

void AuthController::onClose()
{
    // No fieldsChanged is emitted here, unlike in signOut.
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
    // With nothing stored, guest addresses use example.org.
    return localstore::value(QStringLiteral("auth/anonymousMailDomain"), QStringLiteral("example.org")).toString();
}

bool AuthController::resetCodeFromAdministrator() const
{
    // False before onInit has made an adapter.
    return adapter_ && adapter_->resetCodeFromAdministrator();
}

QString AuthController::lockedMessage(std::optional<qint64> retryAfterMs)
{
    // Without a retry time, the key goes back untranslated; with one, the translated text gets the
    // duration, for example 90000 ms as 2 minutes.
    if (!retryAfterMs)
        return QStringLiteral("auth.accountLockedLater");
    return hw::tr(QStringLiteral("auth.accountLockedFor")).arg(durationText(*retryAfterMs));
}

void AuthController::signInRefused(const std::exception &e)
{
    // Both branches use signInKind, so repeated refusals leave only the latest notice on screen.
    if (const AuthError *locked = authErrorOf(e, "TOO_MANY_ATTEMPTS_TRY_LATER"))
        notice(QStringLiteral("auth.accountLockedTitle"), lockedMessage(locked->retryAfterMs()), 7, signInKind);
    else
        notice(QStringLiteral("auth.signInErrorTitle"), QStringLiteral("auth.signInError"), 7, signInKind);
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
        // Nothing of the player who left stays reachable from the sign-in screen.
        with_.users.unbindUser();
        with_.navigation.replaceAll(QStringLiteral("/signin"));
        return;
    }
    // Every sign-in binds the user by uid, then the shared reason and type lists, then pushes the
    // home page.
    with_.users.bindUserStream(user->uid);
    // No list of every player: the leaderboards open their own bounded query when shown,
    // and nothing else at sign-in shows the other players.
    with_.reasons.bindPhishingReasonStream();
    with_.types.bindPhishingTypeStream();
    with_.navigation.push(QStringLiteral("/home"));
}

void AuthController::notice(const QString &title, const QString &message, int seconds, const QString &kind)
{
    with_.notices.show(title, message, seconds, kind);
}

UserModel AuthController::signUpDocument(
    const FirebaseUser &account, const QString &name, const QString &organisation, const QString &language)
{
    UserModel u;
    u.uid = account.uid;
    // An account without an address gets an empty e-mail in the document.
    u.email = account.email.value_or(QString());
    u.name = name;
    u.organisation = organisation;
    u.theme = QStringLiteral("light");
    u.language = language;
    u.frequency = QStringLiteral("frequency.weekly.name");
    // anonymousDocument reuses these defaults and changes only the address, so guests also get the
    // light theme, weekly frequency and this profile.
    u.playerProfile = QStringLiteral("registered_email");
    return u;
}

UserModel AuthController::anonymousDocument(const FirebaseUser &account, const QString &language)
{
    const QString number = guestNumber(account.uid);
    UserModel u = signUpDocument(account, hw::tr(QStringLiteral("auth.guestName")).arg(number),
        QStringLiteral("Anonymous Organisation"), language);
    u.email = QStringLiteral("guest-%1@%2").arg(number, anonymousMailDomain());
    return u;
}

QString AuthController::guestNumber(const QString &uid)
{
    const QByteArray d = QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha256);
    // The first four bytes of the SHA-256 digest, read big-endian, make a 32-bit value; v % 9000 +
    // 1000 lies in 1000..9999, and two uids can share a number.
    const quint32 v = (quint32(quint8(d.at(0))) << 24) | (quint32(quint8(d.at(1))) << 16)
        | (quint32(quint8(d.at(2))) << 8) | quint32(quint8(d.at(3)));
    return numberText(double(1000 + v % 9000), 0);
}

QCoro::Task<> AuthController::signInWithEmailAndPassword()
{
    // Becomes null when the controller is destroyed while this coroutine waits.
    const QPointer<AuthController> alive(this);
    auto &overlay = with_.overlay;
    overlay.show();
    const QString email = email_.trimmed();
    try {
        const auto account = co_await adapter_->signInWithEmailAndPasswordAbstract(email, password_.trimmed());
        if (!alive)
            co_return;
        // A null account is only logged: the overlay goes, but no notice is shown.
        if (!account) {
            log(QStringLiteral("Login failed!!!"));
        } else {
            // The trimmed address is remembered for storedEmail.
            localstore::setValue(QStringLiteral("email"), email);
            log(QStringLiteral("Login successfully"));
            // The fields are cleared only on success, so a refused sign-in keeps what was typed.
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
        signInRefused(e);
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
        // An account without an address counts as a failure; throwing sends it to the catch, which
        // hides the overlay and shows the notice.
        if (!account || !account->email)
            throw NullValueError("the new account has no e-mail address");
        // The language was read after the account was made and before this write.
        const QString uid
            = co_await with_.db.createUser(account->uid, signUpDocument(*account, name_, organisation_, language));
        if (!alive)
            co_return;
        log(QStringLiteral("New user id: ") + uid);
        emit updated();
        // Acceptance is cleared so that a later sign-up needs it again.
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
        // Thrown into the catch below, which shows the generic sign-in error.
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
        notice(QStringLiteral("auth.signInErrorTitle"), QStringLiteral("auth.signInError"), 7, signInKind);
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
    // The form is cleared even when nobody is signed in; no QPointer is needed because nothing
    // after the await touches the controller.
    if (!firebaseUser_) {
        log(QStringLiteral("ERROR: Failed sign out. Nobody is signed in"));
        co_return;
    }
    // This flow does not navigate itself; the screens change when handleAuthChanged receives the
    // new state.
    co_await adapter_->signOutAbstract(firebaseUser_->uid);
}

QCoro::Task<> AuthController::sendPasswordResetEmail()
{
    const QPointer<AuthController> alive(this);
    try {
        co_await adapter_->sendPasswordResetEmailAbstract(email_.trimmed());
        if (!alive)
            co_return;
        // No e-mail goes out from the embedded accounts: the code waits with the administrator.
        if (resetCodeFromAdministrator())
            notice(QStringLiteral("auth.resetCodeRequestedTitle"), QStringLiteral("auth.resetCodeRequested"), 7);
        else
            notice(QStringLiteral("auth.resetPasswordNoticeTitle"), QStringLiteral("auth.resetPasswordNotice"), 5);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        notice(QStringLiteral("auth.resetPasswordFailed"), errorText(e), 10);
    }
}

QCoro::Task<bool> AuthController::confirmPasswordReset(QString email, QString code, QString newPassword)
{
    const QPointer<AuthController> alive(this);
    // The trimmed address is copied into the email field on success, so the sign-in page opens
    // with it filled in.
    email = email.trimmed();
    // The rules of a new account's password, checked here too: a page is not the only caller.
    if (const QString problem = Validator::password(newPassword); !problem.isEmpty()) {
        notice(QStringLiteral("auth.resetCodeFailedTitle"), problem, 7, resetCodeKind);
        co_return false;
    }
    auto &overlay = with_.overlay;
    overlay.show();
    try {
        co_await adapter_->confirmPasswordResetAbstract(email, code.trimmed(), newPassword.trimmed());
        // True even with the controller gone: the reset itself went through.
        if (!alive)
            co_return true;
        overlay.hide();
        email_ = email;
        password_.clear();
        emit fieldsChanged();
        notice(QStringLiteral("auth.resetCodeDoneTitle"), QStringLiteral("auth.resetCodeDone"), 5, resetCodeKind);
        // replaceAll drops the reset pages, so going back cannot reach them.
        with_.navigation.replaceAll(QStringLiteral("/signin"));
        co_return true;
    } catch (const std::exception &e) {
        if (!alive)
            co_return false;
        overlay.hide();
        log(errorText(e));
        // Checked in order: lockout with its duration, invalid code, weak password, and otherwise
        // the raw error text for 10 seconds.
        if (const AuthError *locked = authErrorOf(e, "TOO_MANY_ATTEMPTS_TRY_LATER"))
            notice(QStringLiteral("auth.accountLockedTitle"), lockedMessage(locked->retryAfterMs()), 7, resetCodeKind);
        else if (authErrorOf(e, "INVALID_OOB_CODE"))
            notice(
                QStringLiteral("auth.resetCodeFailedTitle"), QStringLiteral("auth.resetCodeInvalid"), 7, resetCodeKind);
        else if (authErrorOf(e, "WEAK_PASSWORD"))
            notice(QStringLiteral("auth.resetCodeFailedTitle"), QStringLiteral("validator.password"), 7, resetCodeKind);
        else
            notice(QStringLiteral("auth.resetCodeFailedTitle"), errorText(e), 10, resetCodeKind);
        co_return false;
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
        // The overlay stays up: changeEmail runs as a flow of its own and hides it. The uid and
        // fields are captured by value.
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
        // A synchronous write; its result is returned whether or not the controller is still
        // alive.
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
    // Any value ends the flow here; only its absence is reported to the player below.
    if (result.value)
        co_return;
    // The back end logged why; the player learns it here and the overlay goes.
    with_.overlay.hide();
    // The password was confirmed just before, so a refusal here is never a wrong password:
    // a project that wants a new address verified first refuses the change outright, for one.
    if (result.errorCode == u"EMAIL_EXISTS")
        notice(QStringLiteral("auth.updateUserEmailInUse"), QStringLiteral("auth.updateUserEmailInUse"), 5);
    else
        notice(QStringLiteral("auth.updateUserFailNotice"), QStringLiteral("snackbar_failed.user_update"), 5);
}

QCoro::Task<> AuthController::deleteUser(QString email, QString password)
{
    const QPointer<AuthController> alive(this);
    // Both paths end at one notice: these success texts stay unless the catch below replaces them.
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
        // Deletion runs only after the password has been confirmed by signing in again.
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
    // Reached after success and after a caught failure; both paths have already returned if the
    // controller is gone.
    overlay.hide();
    notice(title, message, 5);
}

void AuthController::startSignIn()
{
    // Each start method wraps one member coroutine, so QML gets a plain call that returns at once.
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

void AuthController::startPasswordResetWithCode(const QString &email, const QString &code, const QString &newPassword)
{
    // The arguments are captured by value, so the flow keeps its own copies after the caller's
    // references are gone.
    start([this, email, code, newPassword] { return confirmPasswordReset(email, code, newPassword); });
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
