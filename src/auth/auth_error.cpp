/*
 * Builds the AuthError values the back ends raise, each pairing a Firebase Authentication error
 * code with the text shown to the player.
 */
#include "auth_error.h"

namespace hw {

AuthError AuthError::emailExists()
{
    return { QStringLiteral("EMAIL_EXISTS"),
        QStringLiteral("The email address is already in use by another account.") };
}

AuthError AuthError::invalidCredentials()
{
    return { QStringLiteral("INVALID_LOGIN_CREDENTIALS"),
        QStringLiteral("The email address or the password is incorrect.") };
}

AuthError AuthError::weakPassword()
{
    return { QStringLiteral("WEAK_PASSWORD"), QStringLiteral("The password must be at least 6 characters long.") };
}

AuthError AuthError::invalidEmail()
{
    return { QStringLiteral("INVALID_EMAIL"), QStringLiteral("The email address is badly formatted.") };
}

AuthError AuthError::userNotFound()
{
    return { QStringLiteral("USER_NOT_FOUND"), QStringLiteral("There is no account with this identifier.") };
}

// Only this refusal can carry a wait; retryAfterMs stays unset unless the caller passes one, and
// every other factory here leaves it empty, so callers must treat a missing value as "unknown",
// not as zero.
AuthError AuthError::tooManyAttempts(std::optional<qint64> retryAfterMs)
{
    AuthError e { QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"),
        QStringLiteral("Access to this account has been temporarily disabled due to many failed sign-in attempts. "
                       "Try again later.") };
    e.retryAfterMs_ = retryAfterMs;
    return e;
}

AuthError AuthError::invalidResetCode()
{
    return { QStringLiteral("INVALID_OOB_CODE"), QStringLiteral("The reset code is invalid or has expired.") };
}

} // namespace hw
