#include "store_schema.h"

#include "core/debug_log.h"
#include "sqlite_connection.h"

namespace hw {
namespace {

// Every document of every collection in one table: the body is the document as JSON, and
// the query columns are derived from it by SQLite itself, so they can never disagree with
// the body. A query column is null for the documents its query never lists, which keeps
// the partial indexes small and the "not listed" rules in one place:
// - an e-mail is listed only when "isVerified" is the boolean true and "lastUpdated" is
//   present (the cloud's equality filter and order both exclude the rest);
// - a user is listed only when both "level" and "score" are present (ordering by a field
//   excludes documents without it).
// "id" only ever grows (AUTOINCREMENT), so it is the store order, and "id" with "version"
// names one content of one document: live queries re-read only rows whose pair changed.
const char *const createSchema = R"sql(
CREATE TABLE documents (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    collection TEXT NOT NULL,
    key TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 1,
    email_language TEXT GENERATED ALWAYS AS (
        CASE WHEN collection = 'emails'
              AND json_type(body, '$.isVerified') = 'true'
              AND json_type(body, '$.lastUpdated') IS NOT NULL
              AND json_type(body, '$.language') = 'text'
        THEN json_extract(body, '$.language') END) STORED,
    email_order GENERATED ALWAYS AS (
        CASE WHEN collection = 'emails' THEN json_extract(body, '$.lastUpdated') END) STORED,
    answer_user TEXT GENERATED ALWAYS AS (
        CASE WHEN collection = 'answers' AND json_type(body, '$.userId') = 'text'
        THEN json_extract(body, '$.userId') END) STORED,
    answer_level GENERATED ALWAYS AS (
        CASE WHEN collection = 'answers' AND json_type(body, '$.level') IN ('integer', 'real')
        THEN json_extract(body, '$.level') END) STORED,
    user_listed INTEGER GENERATED ALWAYS AS (
        collection = 'users'
        AND json_type(body, '$.level') IS NOT NULL
        AND json_type(body, '$.score') IS NOT NULL) STORED,
    user_level GENERATED ALWAYS AS (
        CASE WHEN collection = 'users' THEN json_extract(body, '$.level') END) STORED,
    user_score GENERATED ALWAYS AS (
        CASE WHEN collection = 'users' THEN json_extract(body, '$.score') END) STORED,
    body TEXT NOT NULL,
    UNIQUE (collection, key)
);
CREATE INDEX emails_by_language ON documents (email_language, email_order, key, version)
    WHERE email_language IS NOT NULL;
CREATE INDEX answers_by_player ON documents (answer_user, answer_level, id, version)
    WHERE answer_user IS NOT NULL;
CREATE INDEX users_by_rank ON documents (user_level, user_score, key, version)
    WHERE user_listed;
CREATE TABLE meta (
    key TEXT PRIMARY KEY,
    value TEXT
);
)sql";

// The leaderboards: each board's rows in board order, so its first rows and the count of
// players before the viewer read the index alone. The terms match boardFilter of the
// board query exactly, or SQLite would not use them.
const char *const queryIndexes = R"sql(
CREATE INDEX IF NOT EXISTS users_on_community_board ON documents (user_level, user_score, key, version)
    WHERE user_listed AND json_type(body, '$.communitySharing') = 'true';
CREATE INDEX IF NOT EXISTS users_on_organisation_board
    ON documents (ifnull(json_extract(body, '$.organisation'), ''), user_level, user_score, key, version)
    WHERE user_listed AND json_type(body, '$.organisationSharing') = 'true';
)sql";

} // namespace

void ensureQueryIndexes(SqliteConnection &c)
{
    try {
        c.exec(queryIndexes);
    } catch (const SqliteError &e) {
        Log(QStringLiteral("store")).error(QStringLiteral("The leaderboard indexes could not be made"), e.text());
    }
}

std::vector<const StoreMigration *> StoreSchema::stepsFrom(int from) const
{
    std::vector<const StoreMigration *> steps;
    for (int v = from; v < version; ++v) {
        const StoreMigration *step = nullptr;
        for (const StoreMigration &m : migrations)
            if (m.from == v)
                step = &m;
        if (!step)
            return {};
        steps.push_back(step);
    }
    return steps;
}

const StoreSchema &currentStoreSchema()
{
    // A change of the schema is a new step here, never an edit of the base schema: stores
    // in players' hands were made with it, and new stores take the same steps they do.
    static const StoreSchema schema { storeSchemaVersion, {} };
    return schema;
}

void createBaseSchema(SqliteConnection &c)
{
    c.exec(createSchema);
}

} // namespace hw
