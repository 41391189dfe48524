// The stand-in master's storage tree, one row per node in an SQLite file. A row holds the
// node without its children; a node is read back with its subtree.
#pragma once

#include "storage/node.h"

#include <QString>

#include <optional>
#include <vector>

struct sqlite3;

namespace toolbox_master {

class NodeTable {
public:
    // ":memory:" keeps the tree in memory. Throws a StorageException when the file cannot be
    // opened.
    explicit NodeTable(const QString &file);
    ~NodeTable();
    NodeTable(const NodeTable &) = delete;
    NodeTable &operator=(const NodeTable &) = delete;

    // The node with its subtree; tombstones only when asked for.
    [[nodiscard]] std::optional<tolvex::Node> get(const QString &path, bool orTombstone = false) const;
    // The node alone, as stored (a tombstone too), without its children.
    [[nodiscard]] std::optional<tolvex::Node> row(const QString &path) const;
    // Stores the node alone, replacing what the path held; its children are not touched.
    void put(const tolvex::Node &node);
    // Removes the node and its subtree.
    void remove(const QString &path);
    [[nodiscard]] std::vector<QString> childPaths(const QString &path) const;
    [[nodiscard]] std::vector<tolvex::Node> all() const;
    void clear();

private:
    void exec(const char *sql) const;

    sqlite3 *m_db = nullptr;
};

// The node without its children.
tolvex::Node withoutChildren(tolvex::Node node);

} // namespace toolbox_master
