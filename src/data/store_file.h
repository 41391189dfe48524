#pragma once

#include "sqlite_connection.h"

#include <memory>

namespace hw {

// What opening the store file found.
struct StoreOpening {
    enum class Outcome {
        Opened, // an existing store
        Created, // no store yet: a fresh one
        Reset, // the file was unusable: moved aside, a fresh one made in its place
    };
    Outcome outcome = Outcome::Opened;
    QString movedTo; // Reset: where the unusable file went (nothing is deleted)
    QString problem; // Reset: why it could not be used
};

// Opens the store at path in WAL mode, creates its tables on first use and checks that it
// is sound. A file that is damaged, not a store, or from a newer version of the game is
// moved aside (with its journal files) and a fresh store takes its place. Throws
// StoreError when even that fails (a folder that cannot be written, for one).
std::unique_ptr<SqliteConnection> openStoreFile(const QString &path, StoreOpening &opening);

// The schema version this build reads and writes.
inline constexpr int storeSchemaVersion = 1;

} // namespace hw
