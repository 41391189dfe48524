#pragma once

#include "auth_token.h"
#include "secret_vault.h"

#include <memory>

namespace hw {

// Keeps the cloud session under "auth_token" in the local key-value store, as a JSON record
// of four texts ("userId", "idToken", "refreshToken", "expiry"), never in the clear: the
// record itself goes to the desktop's secret service where one runs (the key-value store
// then only says so), and where none runs it is encrypted under a random key kept in a
// private file of the data folder. A record an older installation left in the clear is
// still read, then kept protected. A record that cannot be read is discarded with a log
// line; the player then signs in again.
class PersistTokenStore : public TokenStore {
public:
    static inline const QString storeKey = QStringLiteral("auth_token");

    // vault may be none (no secret service is even tried); keyFile is where the encryption
    // key is kept when the secret service cannot take the record.
    PersistTokenStore(std::unique_ptr<SecretVault> vault, QString keyFile);
    ~PersistTokenStore() override;

    QCoro::Task<std::optional<AuthToken>> read() override;
    QCoro::Task<> write(AuthToken token) override;
    QCoro::Task<> remove() override;

    // The key file in the application's data folder.
    static QString standardKeyFile();
    // The record's JSON text, and the token it describes (none when it is not one).
    static QByteArray recordText(const AuthToken &token);
    static std::optional<AuthToken> parseRecord(const QByteArray &text, QString *problem);

private:
    QCoro::Task<std::optional<QByteArray>> readRecord(const QString &stored, QString *problem);
    void discard(const QString &problem);

    std::unique_ptr<SecretVault> vault_;
    QString keyFile_;
};

} // namespace hw
