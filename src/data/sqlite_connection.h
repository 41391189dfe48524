#pragma once

#include "store_error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace hw {

// An SQLite call failed; code is SQLite's result code, so callers can tell a damaged file
// from a full disk.
class SqliteError : public StoreError {
public:
    SqliteError(int code, const QString &message)
        : StoreError(message)
        , code_(code)
    {
    }
    [[nodiscard]] int code() const { return code_; }
    // The primary code, without the extended detail.
    [[nodiscard]] int primaryCode() const { return code_ & 0xff; }
    // The disk or the file refused: full, read-only, an input/output error, no access. A
    // store that fails this way cannot keep what the player does.
    [[nodiscard]] bool isStorageFailure() const;
    // SQLite found no room for what it had to write.
    [[nodiscard]] bool isDiskFull() const;

private:
    int code_;
};

class SqliteConnection;

// One prepared statement. Binding indexes start at 1, column indexes at 0, as in SQLite.
class Statement {
public:
    Statement(SqliteConnection &connection, const std::string &sql, bool persistent);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, const QString &text);
    Statement &bind(int index, QByteArrayView utf8);
    Statement &bind(int index, std::int64_t value);
    Statement &bindNull(int index);

    // True while there is a row to read; throws SqliteError when SQLite fails.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ends the current run and clears the bindings, so no read snapshot stays open.
    void reset();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] double real(int column) const;
    // Valid until the next step or reset.
    [[nodiscard]] QByteArrayView bytes(int column) const;
    [[nodiscard]] QString text(int column) const;

private:
    SqliteConnection &connection_;
    sqlite3_stmt *stmt_ = nullptr;
};

// A statement from the connection's cache, in use until this goes out of scope.
class StatementUse {
public:
    explicit StatementUse(Statement &statement)
        : statement_(statement)
    {
    }
    ~StatementUse() { statement_.reset(); }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;
    Statement *operator->() const { return &statement_; }
    Statement &operator*() const { return statement_; }

private:
    Statement &statement_;
};

// The raw handle to one SQLite database file, and the statements prepared on it.
class SqliteConnection {
public:
    // Opens (or creates) the file; throws SqliteError when it cannot be opened.
    explicit SqliteConnection(const QString &path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    [[nodiscard]] sqlite3 *handle() const { return db_; }
    [[nodiscard]] const QString &path() const { return path_; }

    // Runs one or more statements that return no rows.
    void exec(const char *sql);
    // The single value of a one-row, one-column query (a pragma, a count); null as "".
    QString scalar(const char *sql);
    // Prepared once, kept for the life of the connection.
    StatementUse use(const std::string &sql);
    // Prepared for one use.
    std::unique_ptr<Statement> prepare(const std::string &sql);

    // Throws SqliteError for rc with the connection's own message, after what failed when
    // that is given.
    [[noreturn]] void fail(int rc, const QString &what) const;

    // Called once the file is closed, when the close released it (no statement outlived the
    // connection).
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

private:
    sqlite3 *db_ = nullptr;
    std::function<void()> onClosed_;
    QString path_;
    std::unordered_map<std::string, std::unique_ptr<Statement>> cache_;
};

// BEGIN ... COMMIT; rolls back when it goes out of scope uncommitted (an exception).
class Transaction {
public:
    enum class Kind { Read, Write };
    Transaction(SqliteConnection &connection, Kind kind);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    SqliteConnection &connection_;
    bool open_ = true;
};

} // namespace hw
