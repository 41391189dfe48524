#include "key_file_cipher.h"

#include "core/private_files.h"

#include <QFile>
#include <QFileInfo>
#include <sodium.h>

namespace hw {
namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Key bytes do not linger in freed memory.
struct WipedKey {
    QByteArray bytes;
    ~WipedKey()
    {
        if (!bytes.isEmpty())
            sodium_memzero(bytes.data(), size_t(bytes.size()));
    }
};

const auto *bytesOf(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

} // namespace

KeyFileCipher::KeyFileCipher(QString keyFile)
    : keyFile_(std::move(keyFile))
{
}

std::optional<QByteArray> KeyFileCipher::readKey(QString *problem) const
{
    QFile file(keyFile_);
    if (!file.exists()) {
        *problem = QStringLiteral("the key file %1 is missing").arg(keyFile_);
        return std::nullopt;
    }
    // A key another account could read protects nothing from that account; take the
    // rights away before trusting the file again.
    tightenPrivate(keyFile_);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("the key file %1 cannot be read").arg(keyFile_);
        return std::nullopt;
    }
    QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != crypto_secretbox_KEYBYTES) {
        sodium_memzero(key.data(), size_t(key.size()));
        *problem = QStringLiteral("the key file %1 is damaged").arg(keyFile_);
        return std::nullopt;
    }
    return key;
}

std::optional<QByteArray> KeyFileCipher::makeKey(QString *problem) const
{
    if (!makePrivatePath(QFileInfo(keyFile_).path())) {
        *problem = QStringLiteral("the folder of %1 cannot be made").arg(keyFile_);
        return std::nullopt;
    }
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    QFile::remove(keyFile_); // a damaged key protects nothing any more
    QFile file(keyFile_);
    // Private from its first byte: the key is never readable by others, not even briefly.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFileMode) || file.write(key) != key.size()
        || !file.flush()) {
        sodium_memzero(key.data(), size_t(key.size()));
        file.remove();
        *problem = QStringLiteral("the key file %1 cannot be written").arg(keyFile_);
        return std::nullopt;
    }
    return key;
}

std::optional<QByteArray> KeyFileCipher::seal(const QByteArray &plain, QString *problem) const
{
    if (!sodiumReady()) {
        *problem = QStringLiteral("libsodium cannot be initialised");
        return std::nullopt;
    }
    WipedKey key;
    QString readProblem;
    if (auto existing = readKey(&readProblem))
        key.bytes = std::move(*existing);
    else if (auto made = makeKey(problem))
        key.bytes = std::move(*made);
    else
        return std::nullopt;

    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(
        out + crypto_secretbox_NONCEBYTES, bytesOf(plain), size_t(plain.size()), out, bytesOf(key.bytes));
    return sealed;
}

std::optional<QByteArray> KeyFileCipher::open(const QByteArray &sealed, QString *problem) const
{
    if (!sodiumReady()) {
        *problem = QStringLiteral("libsodium cannot be initialised");
        return std::nullopt;
    }
    if (sealed.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) {
        *problem = QStringLiteral("the sealed record is too short");
        return std::nullopt;
    }
    WipedKey key;
    if (auto existing = readKey(problem))
        key.bytes = std::move(*existing);
    else
        return std::nullopt;
    const auto *in = bytesOf(sealed);
    const qsizetype boxSize = sealed.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(boxSize - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), in + crypto_secretbox_NONCEBYTES,
            size_t(boxSize), in, bytesOf(key.bytes))
        != 0) {
        *problem = QStringLiteral("the sealed record does not open with the key in %1").arg(keyFile_);
        return std::nullopt;
    }
    return plain;
}

} // namespace hw
