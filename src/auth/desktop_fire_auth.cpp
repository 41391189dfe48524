/*
 * Implements the cloud accounts on top of IdentityToolkitClient. Each sign-up or sign-in turns the
 * service's answer into a SessionGrant, and startSession keeps it in token_ and current_, writes
 * it to the token store and announces the new state to every bound target. The constructor starts
 * restore, which reads the kept session; bindAuthStateChange holds back its first announcement
 * until that read is done. session_ is bumped by every session start, end and restore, so restore
 * and renew drop results that arrive after another session began. idToken and callWithIdToken
 * renew the identity token through renew, which runs one renewal at a time and signs out when the
 * service ends the session.
 */
#include "desktop_fire_auth.h"

#include "auth_error.h"
#include "core/debug_log.h"

#include <qcoro/qcorosignal.h>

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

namespace hw {
namespace {

const Log log(QStringLiteral("auth"));

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The address a kept session's identity token was issued for (the token store keeps no
// address). The token is our own, read back from the store: its claims are only used to
// show the player who is signed in; the service checks the token on every request.
std::optional<QString> emailOfToken(const QString &idToken, const QString &userId)
{
    // An identity token is a JWT: header, payload and signature joined by dots, so fewer than two
    // parts means there is no payload to read.
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return std::nullopt;
    // The payload is base64url without padding; bad base64 or bad JSON yields an empty object, so
    // both lookups below come back empty and the function returns none.
    const QJsonObject claims = QJsonDocument::fromJson(
        QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
                                   .object();
    // user_id is preferred, with sub as the fallback when user_id is absent.
    const QString subject
        = claims.value(QStringLiteral("user_id")).toString(claims.value(QStringLiteral("sub")).toString());
    const QString email = claims.value(QStringLiteral("email")).toString();
    // A token issued for another uid, or one without an address, gives no address rather than a
    // wrong one.
    if (subject != userId || email.isEmpty())
        return std::nullopt;
    return email;
}

// Sign-in refusals say no more than the embedded accounts do: neither whether the address
// has an account nor which of the two was wrong.
AuthError signInRefusal(const AuthError &e)
{
    // Example: EMAIL_NOT_FOUND and INVALID_PASSWORD both become INVALID_LOGIN_CREDENTIALS; any
    // other code, such as TOO_MANY_ATTEMPTS_TRY_LATER, passes through unchanged.
    static const QStringList credentials { QStringLiteral("EMAIL_NOT_FOUND"), QStringLiteral("INVALID_PASSWORD"),
        QStringLiteral("MISSING_PASSWORD"), QStringLiteral("INVALID_EMAIL"), QStringLiteral("MISSING_EMAIL") };
    return credentials.contains(e.code()) ? AuthError::invalidCredentials() : e;
}

// On sign-up, a missing field is reported as the embedded accounts' weak password or bad address;
// every other code passes through unchanged.
AuthError signUpRefusal(const AuthError &e)
{
    if (e.code() == u"MISSING_PASSWORD")
        return AuthError::weakPassword();
    if (e.code() == u"MISSING_EMAIL")
        return AuthError::invalidEmail();
    return e;
}

// Request bodies are made outside the coroutines: GCC 12 cannot compile a QStringLiteral in a
// braced list inside one.
QJsonObject credentialsBody(const QString &email, const QString &password)
{
    // returnSecureToken makes the answer carry the identity and refresh tokens that grantOf reads.
    return { { QStringLiteral("email"), email }, { QStringLiteral("password"), password },
        { QStringLiteral("returnSecureToken"), true } };
}

QJsonObject anonymousBody()
{
    return { { QStringLiteral("returnSecureToken"), true } };
}

QJsonObject resetBody(const QString &email)
{
    return { { QStringLiteral("requestType"), QStringLiteral("PASSWORD_RESET") }, { QStringLiteral("email"), email } };
}

QJsonObject emailChangeBody(const QString &email)
{
    return { { QStringLiteral("email"), email }, { QStringLiteral("returnSecureToken"), true } };
}

// The method names passed to client_.call, and the member names read from or written into request
// bodies and answers.
const QString signUpMethod = QStringLiteral("signUp");
const QString signInMethod = QStringLiteral("signInWithPassword");
const QString resetMethod = QStringLiteral("sendOobCode");
const QString deleteMethod = QStringLiteral("delete");
const QString updateMethod = QStringLiteral("update");
const QString idTokenMember = QStringLiteral("idToken");
const QString emailMember = QStringLiteral("email");

// Raised when an account call needs a token but nobody is signed in; it reuses USER_NOT_FOUND so
// callers handle it like any unknown account.
AuthError notSignedIn()
{
    return { QStringLiteral("USER_NOT_FOUND"), QStringLiteral("Nobody is signed in.") };
}

} // namespace

DesktopFireAuth::DesktopFireAuth(QNetworkAccessManager &network, QString apiKey, AuthEndpoints endpoints,
    std::unique_ptr<TokenStore> tokens, Options options)
    : client_(network, std::move(apiKey), std::move(endpoints))
    , tokens_(std::move(tokens))
    , options_(std::move(options))
{
    // restore is started but not awaited: the constructor returns at once, and isRestored stays
    // false until the kept session has been read.
    restore();
}

DesktopFireAuth::~DesktopFireAuth() = default;

QCoro::Task<> DesktopFireAuth::restore()
{
    // The object may be destroyed while the store is being read; alive is null then and the
    // coroutine stops without touching members.
    const QPointer<DesktopFireAuth> alive(this);
    // Every sign-in or sign-out bumps session_, so a different count after the read means a newer
    // session exists.
    const quint64 before = session_;
    std::optional<AuthToken> kept;
    try {
        // Initialise, then move: GCC 12 destroys the result of "x = co_await …" twice.
        std::optional<AuthToken> read = co_await tokens_->read();
        kept = std::move(read);
    } catch (const std::exception &e) {
        // A failed read is handled as "nothing kept": the error is logged and restore still
        // finishes.
        log.error(QStringLiteral("The kept sign-in cannot be read"), errorText(e));
    }
    if (!alive)
        co_return;
    // A sign-in made while the store was being read wins over what was kept.
    if (kept && session_ == before) {
        ++session_;
        token_ = kept;
        current_ = FirebaseUser { kept->userId, emailOfToken(kept->idToken, kept->userId) };
        log(QStringLiteral("A kept sign-in was restored"));
    }
    // restored_ is set and the state announced even when nothing was kept, so targets bound before
    // this point always receive a first state.
    restored_ = true;
    emit restoreFinished();
    announce();
}

QString DesktopFireAuth::presentIdToken() const
{
    // A copy: GCC 12 moves from a member named in a co_return, which would empty the token.
    return token_ ? token_->idToken : QString();
}

std::optional<FirebaseUser> DesktopFireAuth::presentState() const
{
    // endSession resets only token_ and leaves current_ in place, so the announced state follows
    // token_: a signed-out back end announces none.
    return token_ ? current_ : std::nullopt;
}

void DesktopFireAuth::announce()
{
    const auto state = presentState();
    // Only whether someone is signed in is logged, never the uid or the address.
    log(QStringLiteral("New state: ") + (state ? QStringLiteral("true") : QStringLiteral("false")));
    for (const auto &target : targets_)
        target(state);
}

void DesktopFireAuth::bindAuthStateChange(AuthStateTarget target)
{
    // Before restore ends, the target is only stored; restore's announce reaches it later.
    targets_.push_back(target);
    // As on the embedded accounts, the present state, a restored session included, arrives
    // right after subscribing; before the kept session is read it arrives when it is.
    if (restored_)
        QTimer::singleShot(0, this, [this, target] { target(presentState()); });
}

// Compares against current_, which survives a sign-out; on a mismatch it logs line and the caller
// returns without acting.
bool DesktopFireAuth::uidMatches(const QString &uid, const QString &line) const
{
    if (current_ && current_->uid == uid)
        return true;
    log(line);
    return false;
}

QCoro::Task<> DesktopFireAuth::startSession(SessionGrant grant)
{
    const QPointer<DesktopFireAuth> alive(this);
    // Bumped before the store write, so a restore or renewal still running sees a newer session
    // and discards its result.
    ++session_;
    // Expiry is the local clock plus the granted lifetime: expiresInSeconds 3600 at 12:00 gives
    // 13:00, so idToken starts renewing at 12:55.
    token_ = AuthToken { grant.userId, grant.idToken, grant.refreshToken,
        options_.clock().addSecs(grant.expiresInSeconds) };
    current_ = FirebaseUser { grant.userId, grant.email };
    // The store gets a copy, since token_ may change while the write is awaited.
    const AuthToken kept = *token_;
    co_await tokens_->write(kept);
    if (alive)
        announce();
}

QCoro::Task<> DesktopFireAuth::endSession()
{
    const QPointer<DesktopFireAuth> alive(this);
    // Announces only when a session really ended, so signing out twice notifies once; the store
    // entry is removed in either case.
    const bool wasSignedIn = token_.has_value();
    ++session_;
    token_.reset();
    co_await tokens_->remove();
    if (alive && wasSignedIn)
        announce();
}

QCoro::Task<std::optional<FirebaseUser>> DesktopFireAuth::createUserWithEmailAndPasswordAbstract(
    QString email, QString password)
{
    std::optional<SessionGrant> grant;
    try {
        const QJsonObject answer = co_await client_.call(signUpMethod, credentialsBody(email, password));
        grant = IdentityToolkitClient::grantOf(answer);
    } catch (const AuthError &e) {
        const AuthError refused = signUpRefusal(e);
        log.error(QStringLiteral("ERROR: Failed to login"), refused.text());
        throw refused;
    }
    // startSession runs outside the try, so a failing token-store write propagates as it is
    // instead of being mapped as a refusal.
    co_await startSession(*grant);
    log(QStringLiteral("Account created"));
    co_return FirebaseUser { grant->userId, grant->email };
}

QCoro::Task<std::optional<FirebaseUser>> DesktopFireAuth::signInWithEmailAndPasswordAbstract(
    QString email, QString password)
{
    std::optional<SessionGrant> grant;
    try {
        const QJsonObject answer = co_await client_.call(signInMethod, credentialsBody(email, password));
        grant = IdentityToolkitClient::grantOf(answer);
    } catch (const AuthError &e) {
        const AuthError refused = signInRefusal(e);
        log.error(QStringLiteral("ERROR: Failed to sign in"), refused.text());
        throw refused;
    }
    co_await startSession(*grant);
    co_return FirebaseUser { grant->userId, grant->email };
}

QCoro::Task<std::optional<FirebaseUser>> DesktopFireAuth::signInAnonymouslyAbstract()
{
    std::optional<SessionGrant> grant;
    try {
        const QJsonObject answer = co_await client_.call(signUpMethod, anonymousBody());
        grant = IdentityToolkitClient::grantOf(answer);
        grant->email.reset(); // an anonymous account has no address, whatever came back
    } catch (const AuthError &e) {
        log.error(QStringLiteral("ERROR: Failed to sign in anonymously"), e.text());
        // The service's own code is rethrown unchanged; no mapping applies to anonymous sign-in.
        throw;
    }
    co_await startSession(*grant);
    co_return FirebaseUser { grant->userId, std::nullopt };
}

QCoro::Task<> DesktopFireAuth::signOutAbstract(QString uid)
{
    if (!uidMatches(uid, QStringLiteral("ERROR: Failed sign out. Incorrect user id")))
        co_return;
    co_await endSession();
}

QCoro::Task<> DesktopFireAuth::sendPasswordResetEmailAbstract(QString email)
{
    try {
        co_await client_.call(resetMethod, resetBody(email));
        log(QStringLiteral("Password reset e-mail requested"));
    } catch (const std::exception &e) {
        // Every failure, network ones included, is only logged, so the caller cannot tell an
        // unknown address from a sent e-mail.
        log.error(QStringLiteral("ERROR: Failed to send password reset"), errorText(e));
    }
}

QCoro::Task<QJsonObject> DesktopFireAuth::callWithIdToken(QString method, QJsonObject body)
{
    // idToken renews first when the expiry is within renewBeforeSeconds; an empty result means
    // nobody is signed in.
    const QString token = co_await idToken();
    if (token.isEmpty())
        throw notSignedIn();
    body.insert(idTokenMember, token);
    try {
        co_return co_await client_.call(method, body);
    } catch (const AuthError &e) {
        // Only a stale-token refusal earns a retry; any other error propagates at once.
        if (!IdentityToolkitClient::isStaleToken(e.code()))
            throw;
    }
    // refreshedIdToken renews only while the token is still the refused one, so concurrent calls
    // share one renewal; the second request is the last attempt, and its errors propagate.
    const QString renewed = co_await refreshedIdToken(token);
    if (renewed.isEmpty())
        throw notSignedIn();
    body.insert(idTokenMember, renewed);
    co_return co_await client_.call(method, body);
}

QCoro::Task<> DesktopFireAuth::deleteUserAbstract(QString uid)
{
    if (!uidMatches(uid, QStringLiteral("ERROR: Failed to delete account. Incorrect user id")))
        co_return;
    const QPointer<DesktopFireAuth> alive(this);
    try {
        // A failed account call propagates after logging and leaves both the session and the user
        // document in place.
        co_await callWithIdToken(deleteMethod, QJsonObject());
    } catch (const AuthError &e) {
        log.error(QStringLiteral("ERROR: Failed to delete account"), e.text());
        throw;
    }
    log(QStringLiteral("Account deleted"));
    // The document goes while the session still holds the token that may delete it; its
    // e-mail address and organisation must not stay in everyone's leaderboard.
    if (options_.deleteUserDocument) {
        try {
            co_await options_.deleteUserDocument(uid);
        } catch (const std::exception &e) {
            log.error(QStringLiteral("ERROR: Failed to delete the user document"), errorText(e));
        }
    }
    // endSession touches members, so it runs only if the object outlived the document deletion; a
    // failed document deletion still signs out.
    if (alive)
        co_await endSession();
}

QCoro::Task<EmailChangeResult> DesktopFireAuth::updateEmailAbstract(
    QString uid, QString email, OnEmailChanged onSuccess)
{
    if (!uidMatches(uid, QStringLiteral("ERROR: cannot update email. Incorrect user id")))
        co_return EmailChangeResult {};
    const QPointer<DesktopFireAuth> alive(this);
    try {
        email = email.trimmed();
        if (current_->email && email.compare(*current_->email, Qt::CaseInsensitive) == 0) {
            log(QStringLiteral("INFO: Email is not changed"));
        } else {
            // The sign-in address first, so the document never names an address the player
            // cannot sign in with.
            const QJsonObject answer = co_await callWithIdToken(updateMethod, emailChangeBody(email));
            if (!alive)
                co_return EmailChangeResult {};
            // Checked again after the await, so a sign-in made meanwhile does not take this
            // address.
            if (current_ && current_->uid == uid) {
                const QString changed = answer.value(emailMember).toString();
                // The service's spelling wins; the trimmed input is the fallback when the answer
                // has no email.
                current_->email = changed.isEmpty() ? email : changed;
            }
            // The change ends the earlier tokens; the answer carries the new ones.
            if (answer.value(idTokenMember).isString() && token_ && token_->userId == uid) {
                SessionGrant grant = IdentityToolkitClient::grantOf(answer);
                token_ = AuthToken { grant.userId, grant.idToken, grant.refreshToken,
                    options_.clock().addSecs(grant.expiresInSeconds) };
                const AuthToken kept = *token_;
                co_await tokens_->write(kept);
            }
            log(QStringLiteral("The sign-in address was changed"));
        }
        // onSuccess runs whether or not the address changed, so the document is updated in both
        // cases; its exceptions are caught below.
        QString value = co_await onSuccess(uid);
        co_return EmailChangeResult { std::move(value), {} };
    } catch (const AuthError &e) {
        log.error(QStringLiteral("ERROR: Failed to update email"), e.text());
        // AuthError codes reach the caller as they are; any other exception becomes UNKNOWN.
        co_return EmailChangeResult { std::nullopt, e.code() };
    } catch (const std::exception &e) {
        log.error(QStringLiteral("ERROR: Failed to update email"), errorText(e));
        co_return EmailChangeResult { std::nullopt, QStringLiteral("UNKNOWN") };
    }
}

QCoro::Task<QString> DesktopFireAuth::idToken()
{
    if (!token_)
        co_return QString();
    // Example: with expiry 13:00 and renewBeforeSeconds 300, the present token is returned before
    // 12:55 and renewed from 12:55 on.
    if (options_.clock() < token_->expiry.addSecs(-renewBeforeSeconds))
        co_return presentIdToken();
    co_return co_await renew();
}

QCoro::Task<QString> DesktopFireAuth::refreshedIdToken(QString refused)
{
    if (!token_)
        co_return QString();
    if (token_->idToken != refused)
        co_return presentIdToken(); // renewed meanwhile
    co_return co_await renew();
}

QCoro::Task<QString> DesktopFireAuth::renew()
{
    const QPointer<DesktopFireAuth> alive(this);
    if (renewing_) {
        // One renewal at a time: the others wait for its token.
        co_await qCoro(this, &DesktopFireAuth::renewalEnded);
        // The waiter gets whatever token the first renewal left, which is empty if that renewal
        // ended the session.
        co_return alive ? presentIdToken() : QString();
    }
    renewing_ = true;
    // The session count and refresh token are captured before the await, since both may change
    // while the request runs.
    const quint64 session = session_;
    const QString refreshToken = token_->refreshToken;
    bool ended = false;
    std::optional<SessionGrant> grant;
    try {
        SessionGrant renewed = co_await client_.renew(refreshToken);
        grant = std::move(renewed);
    } catch (const AuthError &e) {
        // Only codes that end the session sign out; other failures, network ones for instance,
        // keep the old token, which the caller then gets back.
        if (IdentityToolkitClient::endsSession(e.code())) {
            log.error(QStringLiteral("The service refused to renew the sign-in; signing out"), e.code());
            ended = true;
        } else {
            log.error(QStringLiteral("The sign-in could not be renewed"), e.text());
        }
    }
    if (!alive)
        co_return QString();
    // A sign-out or another sign-in meanwhile makes this renewal moot.
    if (session_ == session && token_) {
        if (grant) {
            // userId stays that of the session; only the tokens and the expiry come from the
            // grant.
            token_ = AuthToken { token_->userId, grant->idToken, grant->refreshToken,
                options_.clock().addSecs(grant->expiresInSeconds) };
            const AuthToken kept = *token_;
            co_await tokens_->write(kept);
            log(QStringLiteral("The sign-in was renewed"));
        } else if (ended) {
            co_await endSession();
        }
    }
    // Checked again, because the store write or the sign-out above may outlive the object.
    if (!alive)
        co_return QString();
    // Every path that reaches here clears renewing_ and wakes the waiters, failures included, so
    // the next caller may try again.
    renewing_ = false;
    emit renewalEnded();
    co_return presentIdToken();
}

} // namespace hw
