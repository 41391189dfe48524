#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace hw {
class LocalFirestoreDB;
}

namespace hw::admintool {

// The store named with --store, or the game's own when none is.
QString storePath(const QString &given);

// Why the tool will not work on the file at path, or none. A file that is not a sound
// store of this game is left exactly as it is: the game sets such a file aside and starts
// afresh, which is the game's decision to make at its start, never a tool's.
std::optional<QString> storeProblem(const QString &path);

// True when there is a store to read: a file with something in it.
bool storeExists(const QString &path);

// Opens (or makes) the store at path; a file storeProblem() refuses is never opened.
// Throws StoreError with what is wrong.
std::unique_ptr<LocalFirestoreDB> openStore(const QString &path);

} // namespace hw::admintool
