#pragma once

#include "firebase_user.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace hw {

// What the e-mail change returns: the success callback's result, or the code of the
// failure (the failure itself is logged by the back end).
struct EmailChangeResult {
    std::optional<QString> value;
    QString errorCode;
};

// Firebase Authentication as the account controller uses it. Each back end remembers the
// account it signed in last (its current account); the operations that change an account
// take its uid and do nothing but log when it is not the current account's.
class FireAuthAdapter {
public:
    using AuthStateTarget = std::function<void(std::optional<FirebaseUser>)>;
    using OnEmailChanged = std::function<QCoro::Task<QString>(QString uid)>;

    virtual ~FireAuthAdapter() = default;

    virtual QCoro::Task<std::optional<FirebaseUser>> createUserWithEmailAndPasswordAbstract(
        QString email, QString password)
        = 0;
    virtual QCoro::Task<std::optional<FirebaseUser>> signInWithEmailAndPasswordAbstract(QString email, QString password)
        = 0;
    virtual QCoro::Task<std::optional<FirebaseUser>> signInAnonymouslyAbstract() = 0;
    virtual QCoro::Task<> signOutAbstract(QString uid) = 0;
    // Never reveals whether the address has an account; failures are logged, not raised.
    virtual QCoro::Task<> sendPasswordResetEmailAbstract(QString email) = 0;
    virtual QCoro::Task<> deleteUserAbstract(QString uid) = 0;
    virtual QCoro::Task<EmailChangeResult> updateEmailAbstract(QString uid, QString email, OnEmailChanged onSuccess)
        = 0;
    // From now on target follows the authentication state.
    virtual void bindAuthStateChange(AuthStateTarget target) = 0;
    // The signed-in account when the back end knows it without waiting, one restored from
    // the last run included: what bindAuthStateChange would announce at once. None when
    // nobody is signed in, or while the back end is still learning it (a keyring read).
    [[nodiscard]] virtual std::optional<FirebaseUser> knownAccount() const { return std::nullopt; }

    // True when a password reset leaves its code with the organisation's administrator,
    // who hands it to the player, instead of sending an e-mail.
    [[nodiscard]] virtual bool resetCodeFromAdministrator() const { return false; }
    // Sets a new password with the code of a password reset. Raises AuthError
    // (INVALID_OOB_CODE, WEAK_PASSWORD, TOO_MANY_ATTEMPTS_TRY_LATER); a back end whose codes
    // come by e-mail link refuses it.
    virtual QCoro::Task<> confirmPasswordResetAbstract(QString email, QString code, QString newPassword);
};

} // namespace hw
