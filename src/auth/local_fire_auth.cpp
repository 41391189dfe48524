#include "local_fire_auth.h"

#include "auth_error.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/private_files.h"
#include "password_hash.h"
#include "password_job.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace hw {
namespace {

const Log log(QStringLiteral("auth"));
const QString signedInUidKey = QStringLiteral("signedInUid");
constexpr int minimumPasswordLength = 6;

FirebaseUser userOf(const AccountRecord &a)
{
    return FirebaseUser { a.uid, a.email };
}

bool plausibleEmail(const QString &email)
{
    static const QRegularExpression re(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    return re.match(email).hasMatch();
}

// Verifying against a hash even for an unknown address keeps the time of a refusal the same
// whether or not the account exists.
const QByteArray &decoyHash()
{
    static const QByteArray hash = passwords::hash(passwords::randomToken(16));
    return hash;
}

} // namespace

LocalFireAuth::LocalFireAuth(SqliteConnection &db, Options options)
    : accounts_(db)
    , options_(std::move(options))
{
    const QString restored = localstore::value(signedInUidKey).toString();
    if (!restored.isEmpty()) {
        if (auto account = accounts_.byUid(restored))
            current_ = userOf(*account);
        else
            localstore::remove(signedInUidKey);
    }
}

qint64 LocalFireAuth::lockMilliseconds(int failures)
{
    if (failures < freeSignInFailures)
        return 0;
    const int doublings = std::min(failures - freeSignInFailures, 7);
    return std::min<qint64>(30'000LL << doublings, 3'600'000);
}

QString LocalFireAuth::newUid()
{
    for (;;) {
        QString uid = passwords::randomToken(uidLength);
        if (!accounts_.byUid(uid))
            return uid;
    }
}

void LocalFireAuth::signedIn(const AccountRecord &account)
{
    current_ = userOf(account);
    localstore::setValue(signedInUidKey, account.uid);
    announce(current_);
}

void LocalFireAuth::announce(const std::optional<FirebaseUser> &state)
{
    for (const auto &target : targets_)
        target(state);
}

bool LocalFireAuth::uidMatches(const QString &uid, const QString &line) const
{
    if (current_ && current_->uid == uid)
        return true;
    log(line);
    return false;
}

QCoro::Task<std::optional<FirebaseUser>> LocalFireAuth::createUserWithEmailAndPasswordAbstract(
    QString email, QString password)
{
    email = AccountStore::normaliseEmail(email);
    if (!plausibleEmail(email))
        throw AuthError::invalidEmail();
    if (password.size() < minimumPasswordLength)
        throw AuthError::weakPassword();
    if (accounts_.byEmail(email))
        throw AuthError::emailExists();

    const auto job = passwords::PasswordJob::hash(password);
    const QPointer self(this);
    co_await qCoro(job.get(), &passwords::PasswordJob::finished);
    if (!self)
        throw AuthError(QStringLiteral("UNKNOWN"), QStringLiteral("The accounts closed while a password was checked"));
    if (job->encoded().isEmpty())
        throw std::runtime_error(job->error().toStdString());
    AccountRecord account { newUid(), email, job->encoded(), 0, 0 };
    accounts_.insert(account); // raises EMAIL_EXISTS if another sign-up took the address meanwhile
    log(QStringLiteral("Account created"));
    signedIn(account);
    co_return userOf(account);
}

void LocalFireAuth::refuseWhileLocked(const AccountRecord &account, qint64 now) const
{
    if (account.lockedUntilMs > now)
        throw AuthError::tooManyAttempts(account.lockedUntilMs - now);
}

void LocalFireAuth::countFailure(const AccountRecord &account, qint64 now)
{
    const int failures = account.failedSignIns + 1;
    const qint64 lock = lockMilliseconds(failures);
    accounts_.setSignInFailures(account.uid, failures, lock ? now + lock : 0);
}

QCoro::Task<std::optional<FirebaseUser>> LocalFireAuth::signInWithEmailAndPasswordAbstract(
    QString email, QString password)
{
    auto account = accounts_.byEmail(email);
    const qint64 now = options_.clock().toMSecsSinceEpoch();
    if (account)
        refuseWhileLocked(*account, now);

    const QByteArray hash = account && !account->passwordHash.isEmpty() ? account->passwordHash : decoyHash();
    const auto job = passwords::PasswordJob::verify(hash, password);
    const QPointer self(this);
    co_await qCoro(job.get(), &passwords::PasswordJob::finished);
    if (!self)
        throw AuthError(QStringLiteral("UNKNOWN"), QStringLiteral("The accounts closed while a password was checked"));
    const bool ok = job->matches();
    // Another attempt may have counted a failure while this one was checked.
    if (account) {
        if (const auto current = accounts_.byUid(account->uid))
            account = current;
    }
    if (!account || !ok) {
        // The lock runs from the refusal, not from the start of the check.
        if (account)
            countFailure(*account, options_.clock().toMSecsSinceEpoch());
        throw AuthError::invalidCredentials();
    }
    if (account->failedSignIns)
        accounts_.setSignInFailures(account->uid, 0, 0);
    signedIn(*account);
    co_return userOf(*account);
}

QCoro::Task<std::optional<FirebaseUser>> LocalFireAuth::signInAnonymouslyAbstract()
{
    AccountRecord account { newUid(), std::nullopt, {}, 0, 0 };
    accounts_.insert(account);
    signedIn(account);
    co_return userOf(account);
}

QCoro::Task<> LocalFireAuth::signOutAbstract(QString uid)
{
    if (!uidMatches(uid, QStringLiteral("ERROR: Failed sign out. Incorrect user id")))
        co_return;
    localstore::remove(signedInUidKey);
    announce(std::nullopt);
}

QCoro::Task<> LocalFireAuth::sendPasswordResetEmailAbstract(QString email)
{
    email = AccountStore::normaliseEmail(email);
    try {
        const auto account = accounts_.byEmail(email);
        if (account && !account->passwordHash.isEmpty()) {
            const QString code = passwords::randomToken(12);
            const QDateTime expires = options_.clock().addSecs(resetCodeMinutes * 60);
            accounts_.putResetCode(email, { passwords::digest(code), expires.toMSecsSinceEpoch() });

            QFile outbox(options_.resetOutboxPath);
            // The code is as good as the password: private from the file's first byte.
            if (!outbox.open(QIODevice::Append | QIODevice::Text, privateFileMode))
                throw std::runtime_error("cannot write the password-reset outbox " + outbox.fileName().toStdString());
            outbox.setPermissions(privateFileMode);
            // The administrator hands the code to the player, who sets the new password in the
            // game; the administrator never needs to know it.
            outbox.write(QStringLiteral("To: %1\nSubject: Reset your Hookwarden password\nCode: %2\nExpires: %3\n"
                                        "Hand this code to the player, who enters it with a new password in the "
                                        "game.\n\n")
                             .arg(email, code, expires.toString(Qt::ISODate))
                             .toUtf8());
        }
        // The same line whether or not the address has an account; the code stays in the
        // outbox, never in the log.
        log(QStringLiteral("Password reset requested; the message is in the outbox ") + options_.resetOutboxPath);
    } catch (const std::exception &e) {
        log.error(QStringLiteral("ERROR: Failed to send password reset"), QString::fromUtf8(e.what()));
    }
    co_return;
}

QCoro::Task<> LocalFireAuth::deleteUserAbstract(QString uid)
{
    if (!uidMatches(uid, QStringLiteral("ERROR: Cannot delete the user. Incorrect user id")))
        co_return;
    accounts_.remove(uid);
    localstore::remove(signedInUidKey);
    announce(std::nullopt);
    if (options_.deleteUserDocument) {
        try {
            co_await options_.deleteUserDocument(uid);
        } catch (const std::exception &e) {
            log.error(QStringLiteral("ERROR: Failed to delete the user document"), QString::fromUtf8(e.what()));
        }
    }
}

QCoro::Task<EmailChangeResult> LocalFireAuth::updateEmailAbstract(QString uid, QString email, OnEmailChanged onSuccess)
{
    if (!uidMatches(uid, QStringLiteral("ERROR: cannot update email. Incorrect user id")))
        co_return EmailChangeResult {};
    try {
        email = AccountStore::normaliseEmail(email);
        if (!plausibleEmail(email))
            throw AuthError::invalidEmail();
        accounts_.setEmail(uid, email);
        current_->email = email;
        QString value = co_await onSuccess(uid);
        co_return EmailChangeResult { std::move(value), {} };
    } catch (const AuthError &e) {
        log.error(QStringLiteral("ERROR: Failed to update email"), e.text());
        co_return EmailChangeResult { std::nullopt, e.code() };
    } catch (const std::exception &e) {
        log.error(QStringLiteral("ERROR: Failed to update email"), QString::fromUtf8(e.what()));
        co_return EmailChangeResult { std::nullopt, QStringLiteral("UNKNOWN") };
    }
}

void LocalFireAuth::bindAuthStateChange(AuthStateTarget target)
{
    targets_.push_back(target);
    // The present state, restored account included, arrives right after subscribing.
    QTimer::singleShot(0, this, [this, target] { target(current_); });
}

bool LocalFireAuth::resetCodeMatches(const QString &email, const QString &code, qint64 now)
{
    const auto stored = accounts_.resetCode(email);
    // The digest is compared even for an expired or missing code, so the time of a refusal
    // tells nothing about which it was.
    const QByteArray expected = stored ? stored->codeDigest : passwords::digest(passwords::randomToken(12));
    const bool same = passwords::sameDigest(expected, passwords::digest(code.trimmed()));
    return stored && stored->expiresMs >= now && same;
}

void LocalFireAuth::setPasswordWithCode(const QString &email, const QString &newPassword)
{
    if (newPassword.size() < minimumPasswordLength)
        throw AuthError::weakPassword();
    const auto account = accounts_.byEmail(email);
    if (!account)
        throw AuthError::invalidResetCode();
    // A new password also ends the lock and the count of failures.
    accounts_.setPasswordHash(account->uid, passwords::hash(newPassword));
    accounts_.removeResetCode(email);
}

QCoro::Task<> LocalFireAuth::confirmPasswordResetAbstract(QString email, QString code, QString newPassword)
{
    const qint64 now = options_.clock().toMSecsSinceEpoch();
    const auto account = accounts_.byEmail(email);
    if (account)
        refuseWhileLocked(*account, now);
    if (!resetCodeMatches(email, code, now)) {
        if (account)
            countFailure(*account, now);
        throw AuthError::invalidResetCode();
    }
    setPasswordWithCode(email, newPassword);
    log(QStringLiteral("Password reset with a code entered by the player"));
    co_return;
}

void LocalFireAuth::resetPassword(const QString &email, const QString &code, const QString &newPassword)
{
    if (!resetCodeMatches(email, code, options_.clock().toMSecsSinceEpoch()))
        throw AuthError::invalidResetCode();
    setPasswordWithCode(email, newPassword);
    log(QStringLiteral("Password reset with a code from the outbox"));
}

} // namespace hw
