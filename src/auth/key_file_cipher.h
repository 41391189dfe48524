#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace hw {

// Authenticated encryption (libsodium's secretbox) under a random key kept in a file that
// only the player's account may read: how a secret is kept where no secret service runs.
class KeyFileCipher {
public:
    explicit KeyFileCipher(QString keyFile);

    // The sealed bytes (nonce, then box); makes the key file on first use. None, with the
    // problem, when the key cannot be kept.
    std::optional<QByteArray> seal(const QByteArray &plain, QString *problem) const;
    // The plain bytes; none, with the problem, when the key is missing or the bytes were
    // not sealed under it (damaged, or sealed under an earlier key).
    std::optional<QByteArray> open(const QByteArray &sealed, QString *problem) const;

    [[nodiscard]] const QString &keyFile() const { return keyFile_; }

private:
    std::optional<QByteArray> readKey(QString *problem) const;
    std::optional<QByteArray> makeKey(QString *problem) const;

    QString keyFile_;
};

} // namespace hw
