#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace hw {

class SqliteConnection;

struct AccountRecord {
    QString uid;
    std::optional<QString> email; // lower case; none for anonymous accounts
    QByteArray passwordHash; // Argon2id encoded; empty for anonymous accounts
    int failedSignIns = 0;
    qint64 lockedUntilMs = 0; // milliseconds since the epoch; 0 when not locked
};

struct ResetCodeRecord {
    QByteArray codeDigest;
    qint64 expiresMs = 0;
};

// The embedded accounts, in tables of their own beside the documents: no document query
// can reach them. Only hashes of passwords and reset codes are kept.
class AccountStore {
public:
    explicit AccountStore(SqliteConnection &db);

    static QString normaliseEmail(const QString &email) { return email.trimmed().toLower(); }

    std::optional<AccountRecord> byEmail(const QString &email);
    std::optional<AccountRecord> byUid(const QString &uid);
    // Throws AuthError EMAIL_EXISTS when the address belongs to another account.
    void insert(const AccountRecord &account);
    void setEmail(const QString &uid, const QString &email);
    void setPasswordHash(const QString &uid, const QByteArray &hash);
    void setSignInFailures(const QString &uid, int failures, qint64 lockedUntilMs);
    void remove(const QString &uid);

    void putResetCode(const QString &email, const ResetCodeRecord &code);
    std::optional<ResetCodeRecord> resetCode(const QString &email);
    void removeResetCode(const QString &email);

private:
    std::optional<AccountRecord> one(const std::string &sql, const QString &value);

    SqliteConnection &db_;
};

} // namespace hw
