#pragma once

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <optional>

namespace hw {

// The cloud accounts' session: who is signed in, the identity token that authorises
// requests, the token that renews it, and when the identity token expires (local time).
// Both tokens are as good as the password: never logged, reported or put in a document.
struct AuthToken {
    QString userId;
    QString idToken;
    QString refreshToken;
    QDateTime expiry;

    bool operator==(const AuthToken &) const = default;
};

// Where the cloud accounts keep their session across restarts.
class TokenStore {
public:
    virtual ~TokenStore() = default;
    // The stored session, or none when there is none (or what was stored could not be used).
    virtual QCoro::Task<std::optional<AuthToken>> read() = 0;
    virtual QCoro::Task<> write(AuthToken token) = 0;
    virtual QCoro::Task<> remove() = 0;
};

} // namespace hw
