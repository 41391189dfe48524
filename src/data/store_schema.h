#pragma once

#include <functional>
#include <vector>

namespace hw {

class SqliteConnection;

// The schema version this build reads and writes. Raising it takes a step in
// storeMigrations() that brings a store of the version before up to it.
inline constexpr int storeSchemaVersion = 1;

// The first numbered schema: what a new store is made with before the steps run.
inline constexpr int storeBaseSchemaVersion = 1;

// One step of the schema, from version `from` to from + 1. It runs inside the transaction
// of the whole migration, so it never commits on its own; throwing undoes every step.
struct StoreMigration {
    int from = 0;
    std::function<void(SqliteConnection &)> apply;
};

// A schema version and the steps that reach it from older stores, oldest first.
struct StoreSchema {
    int version = storeSchemaVersion;
    std::vector<StoreMigration> migrations;

    // The steps from version `from` up to this schema's, in order; empty when a step is
    // missing on the way, so no step can read a store of that version.
    [[nodiscard]] std::vector<const StoreMigration *> stepsFrom(int from) const;
};

// This build's schema and its steps.
const StoreSchema &currentStoreSchema();

// Makes the tables of storeBaseSchemaVersion in an empty database. The account tables are
// not among them: AccountStore makes them when first needed, so a step that changes them
// must allow for a store without them.
void createBaseSchema(SqliteConnection &c);

// Makes the indexes that only speed queries up, where they are missing. They hold nothing of
// their own, so they are no step of the schema: a store with or without them is the same
// store to every version of the game, and a store that cannot take them (read-only, full)
// answers the same queries, only slower; that is logged, not raised.
void ensureQueryIndexes(SqliteConnection &c);

} // namespace hw
