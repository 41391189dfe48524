#pragma once

#include <qcoro/qcorotask.h>

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace hw {

// Where the accounts service answers: Google's hosts over HTTPS, or the Authentication
// emulator over plain HTTP, which takes the production host as the first path segment.
struct AuthEndpoints {
    static inline const char *emulatorVariable = "FIREBASE_AUTH_EMULATOR_HOST";

    QUrl accounts; // the "accounts:{method}" calls are made below this
    QUrl token; // the secure-token endpoint

    static AuthEndpoints production();
    // hostAndPort as FIREBASE_AUTH_EMULATOR_HOST gives it ("127.0.0.1:9099").
    static AuthEndpoints emulator(const QString &hostAndPort);
    // The emulator when FIREBASE_AUTH_EMULATOR_HOST is set, else production.
    static AuthEndpoints fromEnvironment();
};

// What the service grants on a sign-in, a sign-up, an address change or a renewal.
struct SessionGrant {
    QString userId;
    std::optional<QString> email;
    QString idToken;
    QString refreshToken;
    qint64 expiresInSeconds = 0;
};

// The Identity Toolkit and secure-token REST calls. Every refusal is raised as AuthError
// with the service's code (the text after " : " in its message is the detail). Error texts
// never carry a token, a password or the request's address (which holds the API key).
class IdentityToolkitClient {
public:
    // Refusals that mean the identity token in a request is no longer good.
    static bool isStaleToken(const QString &code);
    // Refusals of a renewal that end the session for good (as opposed to a network fault).
    static bool endsSession(const QString &code);

    IdentityToolkitClient(QNetworkAccessManager &network, QString apiKey, AuthEndpoints endpoints);

    // POST accounts:{method} with body; the service's answer.
    QCoro::Task<QJsonObject> call(QString method, QJsonObject body);
    // A new identity token for refreshToken.
    QCoro::Task<SessionGrant> renew(QString refreshToken);

    // The grant in a camel-case answer (sign-up, sign-in, update); raises AuthError when an
    // answer meant to carry one does not.
    static SessionGrant grantOf(const QJsonObject &answer);

    [[nodiscard]] const AuthEndpoints &endpoints() const { return endpoints_; }

private:
    QCoro::Task<QJsonObject> post(QUrl url, QByteArray contentType, QByteArray body);

    QNetworkAccessManager &network_;
    QString apiKey_;
    AuthEndpoints endpoints_;
};

} // namespace hw
