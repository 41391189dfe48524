#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace hw {

// A refused authentication request. The codes are those of Firebase Authentication, so
// the account controller treats every back end alike.
class AuthError : public std::runtime_error {
public:
    AuthError(QString code, const QString &message)
        : std::runtime_error(message.toStdString())
        , code_(std::move(code))
    {
    }
    [[nodiscard]] const QString &code() const { return code_; }
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
    // How long a locked account stays locked, when the back end says.
    [[nodiscard]] std::optional<qint64> retryAfterMs() const { return retryAfterMs_; }

    static AuthError emailExists();
    static AuthError invalidCredentials();
    static AuthError weakPassword();
    static AuthError invalidEmail();
    static AuthError userNotFound();
    static AuthError tooManyAttempts(std::optional<qint64> retryAfterMs = std::nullopt);
    static AuthError invalidResetCode();

private:
    QString code_;
    std::optional<qint64> retryAfterMs_;
};

} // namespace hw
