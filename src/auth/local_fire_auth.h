#pragma once

#include "account_store.h"
#include "fire_auth_adapter.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <vector>

namespace hw {

class SqliteConnection;

// Accounts of the embedded store, for machines without a cloud project. Sign-up, sign-in
// and anonymous sign-in raise their failures (AuthError, with Firebase's codes); the
// authentication state delivers the present state at subscription, including an account
// restored from the previous run.
class LocalFireAuth : public QObject, public FireAuthAdapter {
    Q_OBJECT
public:
    struct Options {
        // Where password-reset messages go: this machine has no mail server.
        QString resetOutboxPath;
        // Deletes the user document of a deleted account.
        std::function<QCoro::Task<QString>(QString uid)> deleteUserDocument;
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
    };

    static constexpr int uidLength = 28;
    static constexpr int freeSignInFailures = 5;
    static constexpr int resetCodeMinutes = 60;

    LocalFireAuth(SqliteConnection &db, Options options);

    QCoro::Task<std::optional<FirebaseUser>> createUserWithEmailAndPasswordAbstract(
        QString email, QString password) override;
    QCoro::Task<std::optional<FirebaseUser>> signInWithEmailAndPasswordAbstract(
        QString email, QString password) override;
    QCoro::Task<std::optional<FirebaseUser>> signInAnonymouslyAbstract() override;
    QCoro::Task<> signOutAbstract(QString uid) override;
    QCoro::Task<> sendPasswordResetEmailAbstract(QString email) override;
    QCoro::Task<> deleteUserAbstract(QString uid) override;
    QCoro::Task<EmailChangeResult> updateEmailAbstract(QString uid, QString email, OnEmailChanged onSuccess) override;
    void bindAuthStateChange(AuthStateTarget target) override;
    [[nodiscard]] std::optional<FirebaseUser> knownAccount() const override { return current_; }
    // The player enters the code the administrator took from the outbox. A wrong code counts
    // as a failed sign-in, so guessing codes locks the account like guessing passwords.
    [[nodiscard]] bool resetCodeFromAdministrator() const override { return true; }
    QCoro::Task<> confirmPasswordResetAbstract(QString email, QString code, QString newPassword) override;

    // The administrator's side of a password reset: sets a new password with the code from
    // the outbox. Throws AuthError (INVALID_OOB_CODE, WEAK_PASSWORD).
    void resetPassword(const QString &email, const QString &code, const QString &newPassword);

    [[nodiscard]] const std::optional<FirebaseUser> &currentAccount() const { return current_; }
    // How long a locked account waits after its n-th consecutive failed sign-in.
    static qint64 lockMilliseconds(int failures);

private:
    void signedIn(const AccountRecord &account);
    void announce(const std::optional<FirebaseUser> &state);
    bool uidMatches(const QString &uid, const QString &line) const;
    // Raises the lock's refusal, with the time left, while the account is locked.
    void refuseWhileLocked(const AccountRecord &account, qint64 now) const;
    // Counts one more failure of the account and locks it once they are too many.
    void countFailure(const AccountRecord &account, qint64 now);
    bool resetCodeMatches(const QString &email, const QString &code, qint64 now);
    void setPasswordWithCode(const QString &email, const QString &newPassword);
    QString newUid();

    AccountStore accounts_;
    Options options_;
    std::optional<FirebaseUser> current_;
    std::vector<AuthStateTarget> targets_;
};

} // namespace hw
