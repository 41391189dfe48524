#pragma once

#include "auth_token.h"
#include "data/store_backend.h"
#include "fire_auth_adapter.h"
#include "identity_toolkit_client.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace hw {

// The cloud accounts: Firebase Authentication over its REST interface. Sign-up, sign-in and
// anonymous sign-in log their failure with the usual line and raise it (AuthError, with the
// codes and texts of the embedded accounts). The session is kept in the token store and
// restored at the next start, where it is announced as any sign-in is. As the token
// provider of the cloud document store it hands out the identity token, renewed through
// the secure-token endpoint shortly before it expires and after a refusal.
class DesktopFireAuth : public QObject, public FireAuthAdapter, public TokenProvider {
    Q_OBJECT
public:
    struct Options {
        // Deletes the user document of a deleted account.
        std::function<QCoro::Task<QString>(QString uid)> deleteUserDocument;
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    };

    // How long before its expiry an identity token is renewed.
    static constexpr qint64 renewBeforeSeconds = 5 * 60;

    DesktopFireAuth(QNetworkAccessManager &network, QString apiKey, AuthEndpoints endpoints,
        std::unique_ptr<TokenStore> tokens, Options options);
    ~DesktopFireAuth() override;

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

    // The signed-in player's identity token, renewed first when it expires soon; empty when
    // nobody is signed in.
    QCoro::Task<QString> idToken() override;
    QCoro::Task<QString> refreshedIdToken(QString refused) override;

    [[nodiscard]] const std::optional<FirebaseUser> &currentAccount() const { return current_; }
    [[nodiscard]] bool isSignedIn() const { return token_.has_value(); }
    // True once the kept session (if any) was read at start.
    [[nodiscard]] bool isRestored() const { return restored_; }

signals:
    void restoreFinished();
    void renewalEnded();

private:
    QCoro::Task<> restore();
    QCoro::Task<> startSession(SessionGrant grant);
    QCoro::Task<> endSession();
    QCoro::Task<QString> renew();
    // An accounts call that carries the identity token; renews it once when the service
    // says it is no longer good.
    QCoro::Task<QJsonObject> callWithIdToken(QString method, QJsonObject body);
    void announce();
    [[nodiscard]] std::optional<FirebaseUser> presentState() const;
    [[nodiscard]] QString presentIdToken() const;
    bool uidMatches(const QString &uid, const QString &line) const;

    IdentityToolkitClient client_;
    std::unique_ptr<TokenStore> tokens_;
    Options options_;
    std::optional<FirebaseUser> current_;
    std::optional<AuthToken> token_;
    std::vector<AuthStateTarget> targets_;
    bool restored_ = false;
    bool renewing_ = false;
    // Counts sessions, so a late answer of an earlier one changes nothing.
    quint64 session_ = 0;
};

} // namespace hw
