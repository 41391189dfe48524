/*
 * Wraps libsodium for the account code: self-describing password hashes and their check, random
 * alphanumeric tokens, an unkeyed digest as hex text, and a constant-time comparison of two
 * digests. Every entry point calls ensureSodium first, so no libsodium function runs before
 * sodium_init has succeeded.
 */
#include "password_hash.h"

#include <sodium.h>

#include <stdexcept>

namespace hw::passwords {
namespace {

void ensureSodium()
{
    // The static is initialised once, thread-safely, on the first call; a failed initialisation is
    // remembered, so every later call throws again rather than retrying.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QByteArray hash(const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    // Sized for the longest encoded string plus its terminating NUL, so QByteArray(out) below
    // stops at the terminator.
    char out[crypto_pwhash_STRBYTES];
    // A non-zero result means the memory limit could not be reserved; nothing usable is in out
    // then.
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QByteArray(out);
}

bool verify(const QByteArray &encoded, const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    // True only for a result of 0; a wrong password and a malformed encoded text both give false.
    return crypto_pwhash_str_verify(encoded.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size()))
        == 0;
}

QString randomToken(int length)
{
    ensureSodium();
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return out;
}

QByteArray digest(const QString &secret)
{
    ensureSodium();
    const QByteArray utf8 = secret.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(utf8.constData()),
        static_cast<unsigned long long>(utf8.size()), nullptr, 0);
    // Unkeyed (null key of length 0); the crypto_generichash_BYTES raw bytes become twice as many
    // hex characters.
    return QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex();
}

bool sameDigest(const QByteArray &a, const QByteArray &b)
{
    ensureSodium();
    // The length of a digest is no secret.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace hw::passwords
