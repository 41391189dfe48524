#pragma once

#include "secret_vault.h"

#include <chrono>

namespace hw {

// The desktop's secret service through QtKeychain (the Secret Service or KWallet on Linux,
// the Credential Manager on Windows, the Keychain on macOS). Never falls back to a plain
// file of its own: without a secret service every call is Unavailable and the caller
// protects the secret itself.
class DesktopSecretVault : public SecretVault {
public:
    // service names the game's entries in the keyring; limit bounds how long a keyring that
    // does not answer may hold up a call.
    explicit DesktopSecretVault(QString service, std::chrono::milliseconds limit = std::chrono::seconds(10));

    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<Outcome> write(QString key, QByteArray secret) override;
    QCoro::Task<Outcome> remove(QString key) override;

private:
    QString service_;
    std::chrono::milliseconds limit_;
    // Once a call found no secret service, the later ones do not wait for it again.
    bool unavailable_ = false;
};

} // namespace hw
