#pragma once

#include <QByteArray>
#include <QString>

namespace hw::passwords {

// Argon2id with libsodium's interactive limits, as an encoded text that carries its own
// salt and parameters. Slow on purpose (a few tens of milliseconds): it runs while the
// loading overlay is up, and holds 64 MiB meanwhile. The interface runs these through
// PasswordJob (password_job.h), on a thread of their own.
QByteArray hash(const QString &password);
bool verify(const QByteArray &encoded, const QString &password);

// Random text of [A-Za-z0-9] from the secure random source.
QString randomToken(int length);
// A fast keyed-free digest for high-entropy secrets such as reset codes.
QByteArray digest(const QString &secret);
// Whether two digests are equal, in a time that does not depend on where they differ.
bool sameDigest(const QByteArray &a, const QByteArray &b);

} // namespace hw::passwords
