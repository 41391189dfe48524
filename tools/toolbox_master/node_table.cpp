/*
 * Stores a node tree in one SQLite table: each row is keyed by the node's full path and holds its
 * parent path and the node's serialized bytes without children. Reads rebuild a subtree by
 * following parent links through the parent index, writes store one node at a time, and remove
 * deletes a subtree depth-first. A private Statement wrapper prepares, binds and steps each query
 * and turns any SQLite error into a StorageException, so callers only see that one exception type.
 */
#include "node_table.h"

#include "storage/node_path.h"
#include "wire/byte_sink.h"
#include "wire/byte_stream.h"
#include "wire/serialized_exception.h"

#include <sqlite3.h>

#include <functional>

namespace toolbox_master {

using tolvex::Node;
using tolvex::StorageException;

namespace {
// One prepared statement, finalised when it goes out of scope; every value is bound, never
// spliced into the text.
class Statement {
public:
    Statement(sqlite3 *db, const char *sql)
        : m_db(db)
    {
        // A length of -1 makes SQLite read the SQL up to its terminating zero.
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; this is needed because utf8 is a
        // local that is destroyed when bind returns.
        if (sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fail();
        return *this;
    }
    Statement &bind(int index, const QByteArray &blob)
    {
        if (sqlite3_bind_blob(m_statement, index, blob.constData(), int(blob.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fail();
        return *this;
    }
    // True while there is a row.
    bool step()
    {
        // Any result other than a row or the end, such as a busy database or a failed constraint,
        // throws instead of ending the loop.
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            fail();
        return false;
    }
    [[nodiscard]] QString text(int column) const
    {
        // The byte count is taken after the text call, so it is the length of the UTF-8 text; a
        // NULL column gives an empty string.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }
    [[nodiscard]] QByteArray blob(int column) const
    {
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }

private:
    [[noreturn]] void fail() const
    {
        // The message is the connection's last error, so fail must be called right after the call
        // that failed.
        throw StorageException(QStringLiteral("database error: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

QByteArray encode(const Node &node)
{
    tolvex::ByteSink sink;
    node.toByteArrayStream(sink);
    sink.close();
    return sink.bytes();
}

// Subtrees deeper than the wire allows are not read back.
constexpr int maxDepth = 60;
} // namespace

// The names are collected first and removed afterwards, so the child list is never changed while
// it is being walked; the node is taken by value, so the caller's copy keeps its children.
Node withoutChildren(Node node)
{
    std::vector<QString> names;
    for (const Node &child : node.getChildren())
        names.push_back(child.name());
    for (const QString &name : names)
        node.removeChild(name);
    return node;
}

NodeTable::NodeTable(const QString &file)
{
    // SQLite can hand back a connection even when opening fails, so it is closed before the
    // exception is thrown.
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        throw StorageException(QStringLiteral("cannot open %1: %2").arg(file, reason));
    }
    // IF NOT EXISTS lets an existing file be reopened with its tree intact; the parent index
    // serves childPaths, which every get and remove calls once per node.
    exec("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, parent TEXT NOT NULL, body BLOB NOT NULL)");
    exec("CREATE INDEX IF NOT EXISTS nodes_parent ON nodes(parent)");
}

NodeTable::~NodeTable()
{
    sqlite3_close(m_db);
}

void NodeTable::exec(const char *sql) const
{
    char *error = nullptr;
    // SQLite allocates the error text, and it has to be released with sqlite3_free.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(error);
        sqlite3_free(error);
        throw StorageException(QStringLiteral("database error: %1").arg(reason));
    }
}

std::optional<Node> NodeTable::row(const QString &path) const
{
    // path is the primary key, so at most one row can match.
    Statement select(m_db, "SELECT body FROM nodes WHERE path = ?1");
    select.bind(1, path);
    if (!select.step())
        return std::nullopt;
    tolvex::ByteStream stream(select.blob(0));
    return Node::fromByteArrayStream(stream);
}

std::optional<Node> NodeTable::get(const QString &path, bool orTombstone) const
{
    std::function<std::optional<Node>(const QString &, int)> load
        = [&](const QString &at, int depth) -> std::optional<Node> {
        std::optional<Node> node = row(at);
        // Recursion stops on a missing row, on a tombstone that was not asked for, or past
        // maxDepth; a node at depth 61 is returned alone, without its children.
        if (!node || (node->isTombstone() && !orTombstone) || depth > maxDepth)
            return node && (!node->isTombstone() || orTombstone) ? node : std::nullopt;
        for (const QString &childPath : childPaths(at)) {
            // Tombstoned children are never attached, even when orTombstone is set, because
            // orTombstone only lets the top node be a tombstone.
            if (auto child = load(childPath, depth + 1); child && !child->isTombstone())
                node->addChild(*child);
        }
        return node;
    };
    return load(path, 0);
}

void NodeTable::put(const Node &node)
{
    Statement insert(m_db, "INSERT OR REPLACE INTO nodes (path, parent, body) VALUES (?1, ?2, ?3)");
    // The parent column is empty for a node that has no parent path; each child gets its own row
    // only through its own put.
    insert.bind(1, node.path()).bind(2, node.parentPath().value_or(QString())).bind(3, encode(withoutChildren(node)));
    insert.step();
}

void NodeTable::remove(const QString &path)
{
    // Children go first, depth-first, and then the node itself; a path with no row deletes nothing
    // and raises no error.
    for (const QString &child : childPaths(path))
        remove(child);
    Statement erase(m_db, "DELETE FROM nodes WHERE path = ?1");
    erase.bind(1, path);
    erase.step();
}

std::vector<QString> NodeTable::childPaths(const QString &path) const
{
    // Children come back in insertion order; INSERT OR REPLACE gives a replaced row a new rowid,
    // so a rewritten child moves after its siblings.
    Statement select(m_db, "SELECT path FROM nodes WHERE parent = ?1 ORDER BY rowid");
    select.bind(1, path);
    std::vector<QString> paths;
    while (select.step())
        paths.push_back(select.text(0));
    return paths;
}

std::vector<Node> NodeTable::all() const
{
    // Each body is stored without children, so every node comes back alone, with tombstones
    // included.
    Statement select(m_db, "SELECT body FROM nodes ORDER BY path");
    std::vector<Node> nodes;
    while (select.step()) {
        tolvex::ByteStream stream(select.blob(0));
        nodes.push_back(Node::fromByteArrayStream(stream));
    }
    return nodes;
}

void NodeTable::clear()
{
    // Only the rows are deleted; the table and its index remain.
    exec("DELETE FROM nodes");
}

} // namespace toolbox_master
