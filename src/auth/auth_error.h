#pragma once

#include <QString>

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

    static AuthError emailExists();
    static AuthError invalidCredentials();
    static AuthError weakPassword();
    static AuthError invalidEmail();
    static AuthError userNotFound();
    static AuthError tooManyAttempts();
    static AuthError invalidResetCode();

private:
    QString code_;
};

} // namespace hw
