/*
 * Wraps the SQLite C API. SqliteConnection opens a file with extended result codes and caches
 * persistent prepared statements keyed by their SQL text. Statement binds the parameters of one
 * prepared statement, steps it and reads its columns. Transaction begins when constructed and
 * rolls back in its destructor unless commit() succeeded. Each failing call goes through
 * SqliteConnection::fail, which throws SqliteError carrying the connection's message or the
 * generic text for the code.
 */
#include "sqlite_connection.h"

#include <sqlite3.h>

namespace hw {
namespace {

QString messageOf(sqlite3 *db, int rc)
{
    // The connection's message is more specific, but only when it belongs to this code.
    if (db && sqlite3_errcode(db) == rc)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace

bool SqliteError::isStorageFailure() const
{
    // These codes describe the disk or the file rather than the SQL, so callers can treat them as
    // storage failures.
    switch (primaryCode()) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

bool SqliteError::isDiskFull() const
{
    return primaryCode() == SQLITE_FULL;
}

Statement::Statement(SqliteConnection &connection, const std::string &sql, bool persistent)
    : connection_(connection)
{
    const int rc = sqlite3_prepare_v3(
        connection.handle(), sql.data(), int(sql.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr);
    if (rc != SQLITE_OK)
        connection.fail(rc, QStringLiteral("Cannot prepare a query"));
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement &Statement::bind(int index, const QString &text)
{
    // The other overload binds with SQLITE_TRANSIENT, so SQLite copies the bytes and the temporary
    // UTF-8 array may end with this statement.
    return bind(index, QByteArrayView(text.toUtf8()));
}

Statement &Statement::bind(int index, QByteArrayView utf8)
{
    // A null data pointer would bind SQL NULL, so an empty view binds the empty text instead.
    const int rc = sqlite3_bind_text64(
        stmt_, index, utf8.data() ? utf8.data() : "", sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        connection_.fail(rc, QStringLiteral("Cannot bind a value"));
    return *this;
}

Statement &Statement::bind(int index, std::int64_t value)
{
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK)
        connection_.fail(rc, QStringLiteral("Cannot bind a value"));
    return *this;
}

Statement &Statement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK)
        connection_.fail(rc, QStringLiteral("Cannot bind a value"));
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // fail always throws, so control never reaches the end of the function.
    connection_.fail(rc, {});
}

void Statement::run()
{
    while (step()) { }
}

void Statement::reset()
{
    // Clearing the bindings too means the next use starts with every parameter NULL, not with this
    // use's values.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

QByteArrayView Statement::bytes(int column) const
{
    // sqlite3_column_text is called before sqlite3_column_bytes, so the length is that of the text
    // form of a non-text value.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, column));
}

QString Statement::text(int column) const
{
    const QByteArrayView b = bytes(column);
    return QString::fromUtf8(b.data(), b.size());
}

SqliteConnection::SqliteConnection(const QString &path)
    : path_(path)
{
    // NOMUTEX means the connection takes no lock of its own, so one thread at a time must use it.
    const int rc = sqlite3_open_v2(
        path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = messageOf(db_, rc);
        // The handle is closed even on failure because SQLite usually allocates one anyway.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqliteError(rc, QStringLiteral("Cannot open %1: %2").arg(path, message));
    }
    // Extended codes give finer error codes, such as kinds of I/O error.
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection()
{
    cache_.clear(); // statements first: a connection with live statements does not close
    // A statement prepared for one use may still be alive: then the file stays open until it
    // is finalised, and the close is not a release of the file.
    if (sqlite3_close(db_) != SQLITE_OK) {
        // close_v2 defers the close until the last statement is finalised, and onClosed_ is not
        // called in that case.
        sqlite3_close_v2(db_);
        return;
    }
    if (onClosed_)
        onClosed_();
}

void SqliteConnection::exec(const char *sql)
{
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, {});
}

QString SqliteConnection::scalar(const char *sql)
{
    Statement s(*this, sql, false);
    // An empty string when the query returns no row.
    return s.step() ? s.text(0) : QString();
}

StatementUse SqliteConnection::use(const std::string &sql)
{
    // The same SQL text returns the same prepared statement, so callers must build identical
    // strings to reuse one.
    auto it = cache_.find(sql);
    if (it == cache_.end())
        it = cache_.emplace(sql, std::make_unique<Statement>(*this, sql, true)).first;
    return StatementUse(*it->second);
}

std::unique_ptr<Statement> SqliteConnection::prepare(const std::string &sql)
{
    return std::make_unique<Statement>(*this, sql, false);
}

void SqliteConnection::fail(int rc, const QString &what) const
{
    const QString message = messageOf(db_, rc);
    // An empty what leaves SQLite's message alone; otherwise it reads, for example, "Cannot bind a
    // value: " followed by that message.
    throw SqliteError(rc, what.isEmpty() ? message : what + QStringLiteral(": ") + message);
}

Transaction::Transaction(SqliteConnection &connection, Kind kind)
    : connection_(connection)
{
    // A writer takes the write lock at once, so two processes never both read, then both
    // try to upgrade and one fails half-way.
    connection.exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction()
{
    // The rollback's result is ignored because a destructor cannot report it.
    if (open_)
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    connection_.exec("COMMIT");
    // Cleared only after COMMIT succeeds, so a failed commit still rolls back when the transaction
    // is destroyed.
    open_ = false;
}

} // namespace hw
