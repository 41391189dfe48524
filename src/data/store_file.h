#pragma once

#include "sqlite_connection.h"
#include "store_schema.h"

#include <memory>

namespace hw {

// What opening the store file found.
struct StoreOpening {
    enum class Outcome {
        Opened, // an existing store
        Created, // no store yet: a fresh one
        Reset, // the file was unusable: moved aside, a fresh one made in its place
        Migrated, // a store of an older schema, brought up to date after a copy was made
    };
    Outcome outcome = Outcome::Opened;
    QString movedTo; // Reset: where the unusable file went (nothing is deleted)
    QString problem; // Reset: why it could not be used
    int migratedFrom = 0; // Migrated: the schema version the file had
    QString backup; // Migrated: the copy of the file as it was before the first step
};

// What a look at a store file found, changing nothing.
struct StoreCheck {
    enum class Kind {
        Empty, // no tables yet: the store is still to be made
        Current, // this build's schema
        Older, // an older schema the steps bring up to date
        Newer, // written by a newer game: never opened, moved or changed
        Unusable, // damaged, not a store, or a version no step can read
    };
    Kind kind = Kind::Empty;
    int version = 0;
    QString problem; // Newer and Unusable: why it is not opened
};
// checkPages false leaves out the check of every page (for a store its last run closed
// cleanly).
StoreCheck checkStoreFile(
    SqliteConnection &c, const StoreSchema &schema = currentStoreSchema(), bool checkPages = true);

// A store file written by a newer version of the game; it is left exactly as it is.
class NewerStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

// A damaged store that could not be moved aside (its folder cannot be written): no fresh
// store can take its place, and nothing was changed.
class UnmovableStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

// Opens the store at path in WAL mode, creates its tables on first use and checks that it
// is sound. A store of an older schema is copied byte for byte beside itself, then brought
// up to date step by step in one transaction; when a step fails nothing changes and
// StoreError says why. A file that is damaged, not a store, or of a version no step can
// read is moved aside (with its journal files) and a fresh store takes its place. A file
// from a newer game is refused with NewerStoreError and left alone, so an older game never
// takes a newer one's players away. Throws StoreError when no store can be opened (a
// folder that cannot be written, for one), UnmovableStoreError when an unusable file
// cannot be moved aside. The file and its journals are made private to their owner, a new
// one from its first byte. Every page is checked only when the store was not closed cleanly
// last time or was written since by something else. schema is this build's unless a test gives steps of its own.
std::unique_ptr<SqliteConnection> openStoreFile(
    const QString &path, StoreOpening &opening, const StoreSchema &schema = currentStoreSchema());

// Proves that the store keeps what is written to it, before anyone plays on it: commits a
// small record of this start (the "lastStart" meta entry). A read-only file, a full disk or
// a folder that refuses the journal fail here with SqliteError, not at the first answer.
void probeStoreWrite(SqliteConnection &c);

// Another connection to a store openStoreFile has opened, for a job on a thread of its own:
// it waits for the store's writer and commits as the store's own connection does. Throws
// SqliteError.
std::unique_ptr<SqliteConnection> openStoreConnection(const QString &path);

} // namespace hw
