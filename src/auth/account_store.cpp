/*
 * Keeps accounts and password-reset codes in two SQLite tables, created on construction if
 * missing, and reads and writes them with prepared statements bound by position. Addresses are
 * normalised by trimming and lower-casing on every write and every lookup by address, so lookups
 * ignore case and surrounding spaces. Writes that set an address turn a constraint failure into
 * AuthError's email-exists error; other database errors propagate unchanged.
 */
#include "account_store.h"

#include "auth_error.h"
#include "data/sqlite_connection.h"

#include <sqlite3.h>

namespace hw {

AccountStore::AccountStore(SqliteConnection &db)
    : db_(db)
{
    // Both tables are created only if absent, so a new file and an existing one both work.
    // failed_sign_ins and locked_until_ms default to 0, which insert relies on, since it sets only
    // uid, email and hash.
    db_.exec("CREATE TABLE IF NOT EXISTS auth_accounts ("
             " uid TEXT PRIMARY KEY,"
             " email TEXT UNIQUE,"
             " password_hash BLOB,"
             " failed_sign_ins INTEGER NOT NULL DEFAULT 0,"
             " locked_until_ms INTEGER NOT NULL DEFAULT 0);"
             "CREATE TABLE IF NOT EXISTS auth_reset_codes ("
             " email TEXT PRIMARY KEY,"
             " code_digest BLOB NOT NULL,"
             " expires_ms INTEGER NOT NULL);");
}

namespace {

// The address column is unique: a clash means another account holds the address.
void runClaimingEmail(Statement &st)
{
    try {
        st.run();
    } catch (const SqliteError &e) {
        // The test is on the primary code, so every kind of constraint failure maps to
        // emailExists; any other error is rethrown as it came.
        if (e.primaryCode() == SQLITE_CONSTRAINT)
            throw AuthError::emailExists();
        throw;
    }
}

} // namespace

std::optional<AccountRecord> AccountStore::one(const std::string &sql, const QString &value)
{
    auto st = db_.use(sql);
    st->bind(1, value);
    // No row gives nullopt. Only the first row is read, and it is the only one, since uid and
    // email are both unique.
    if (!st->step())
        return std::nullopt;
    AccountRecord a;
    a.uid = st->text(0);
    // A NULL email column leaves email as nullopt, as for anonymous accounts.
    if (!st->isNull(1))
        a.email = st->text(1);
    a.passwordHash = st->bytes(2).toByteArray();
    a.failedSignIns = int(st->integer(3));
    a.lockedUntilMs = st->integer(4);
    return a;
}

std::optional<AccountRecord> AccountStore::byEmail(const QString &email)
{
    return one("SELECT uid, email, password_hash, failed_sign_ins, locked_until_ms FROM auth_accounts WHERE email = ?1",
        normaliseEmail(email));
}

std::optional<AccountRecord> AccountStore::byUid(const QString &uid)
{
    return one(
        "SELECT uid, email, password_hash, failed_sign_ins, locked_until_ms FROM auth_accounts WHERE uid = ?1", uid);
}

void AccountStore::insert(const AccountRecord &account)
{
    auto st = db_.use("INSERT INTO auth_accounts (uid, email, password_hash) VALUES (?1, ?2, ?3)");
    st->bind(1, account.uid);
    // Without an address the column is bound NULL. SQLite's UNIQUE allows any number of NULLs, so
    // many anonymous accounts can coexist.
    if (account.email)
        st->bind(2, normaliseEmail(*account.email));
    else
        st->bindNull(2);
    st->bind(3, QByteArrayView(account.passwordHash));
    runClaimingEmail(*st);
}

void AccountStore::setEmail(const QString &uid, const QString &email)
{
    auto st = db_.use("UPDATE auth_accounts SET email = ?2 WHERE uid = ?1");
    st->bind(1, uid).bind(2, normaliseEmail(email));
    runClaimingEmail(*st);
}

void AccountStore::setPasswordHash(const QString &uid, const QByteArray &hash)
{
    // Setting a new hash also clears the failure count and any lock.
    auto st = db_.use("UPDATE auth_accounts SET password_hash = ?2, failed_sign_ins = 0, locked_until_ms = 0 "
                      "WHERE uid = ?1");
    st->bind(1, uid).bind(2, QByteArrayView(hash));
    st->run();
}

void AccountStore::setSignInFailures(const QString &uid, int failures, qint64 lockedUntilMs)
{
    auto st = db_.use("UPDATE auth_accounts SET failed_sign_ins = ?2, locked_until_ms = ?3 WHERE uid = ?1");
    st->bind(1, uid).bind(2, std::int64_t(failures)).bind(3, std::int64_t(lockedUntilMs));
    st->run();
}

void AccountStore::remove(const QString &uid)
{
    auto st = db_.use("DELETE FROM auth_accounts WHERE uid = ?1");
    st->bind(1, uid);
    st->run();
}

void AccountStore::putResetCode(const QString &email, const ResetCodeRecord &code)
{
    // INSERT OR REPLACE keeps one code per address: a new code overwrites the earlier one and its
    // expiry.
    auto st = db_.use("INSERT OR REPLACE INTO auth_reset_codes (email, code_digest, expires_ms) VALUES (?1, ?2, ?3)");
    st->bind(1, normaliseEmail(email)).bind(2, QByteArrayView(code.codeDigest)).bind(3, std::int64_t(code.expiresMs));
    st->run();
}

std::optional<ResetCodeRecord> AccountStore::resetCode(const QString &email)
{
    auto st = db_.use("SELECT code_digest, expires_ms FROM auth_reset_codes WHERE email = ?1");
    st->bind(1, normaliseEmail(email));
    if (!st->step())
        return std::nullopt;
    // Expiry is not checked here; the stored expires_ms is returned for the caller to compare.
    return ResetCodeRecord { st->bytes(0).toByteArray(), st->integer(1) };
}

void AccountStore::removeResetCode(const QString &email)
{
    auto st = db_.use("DELETE FROM auth_reset_codes WHERE email = ?1");
    st->bind(1, normaliseEmail(email));
    st->run();
}

} // namespace hw
