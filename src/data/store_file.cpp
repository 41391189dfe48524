#include "store_file.h"

#include "core/number_text.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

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

// The file is there but is not a store this build can use.
class UnusableStore : public StoreError {
public:
    using StoreError::StoreError;
};

bool isDamage(const SqliteError &e)
{
    switch (e.primaryCode()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
        return true;
    default:
        // A busy or locked file belongs to another running copy of the game; a full disk
        // or an I/O error says nothing about the file. None of these is moved aside.
        return false;
    }
}

// Reads, and changes nothing, so a file that turns out not to be ours is moved aside as
// it was found. True when the file is empty and the store is still to be made.
bool inspect(SqliteConnection &c)
{
    const int version = c.scalar("PRAGMA user_version").toInt();
    const int tables = c.scalar("SELECT count(*) FROM sqlite_master").toInt();
    if (version == 0 && tables == 0)
        return true;
    if (version > storeSchemaVersion)
        throw UnusableStore(QStringLiteral("it was written by a newer version of the game"));
    if (version != storeSchemaVersion
        || c.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'documents'") != u"1")
        throw UnusableStore(QStringLiteral("it is not a document store of this game"));
    const QString check = c.scalar("PRAGMA quick_check");
    if (check != u"ok")
        throw UnusableStore(QStringLiteral("its integrity check failed: ") + check);
    return false;
}

std::unique_ptr<SqliteConnection> openAndPrepare(const QString &path, bool &created)
{
    auto c = std::make_unique<SqliteConnection>(path);
    sqlite3_busy_timeout(c->handle(), 5000);
    const bool empty = inspect(*c);
    // WAL: a commit is in the operating system's hands when the call returns, so a write
    // that returned survives the process dying at any later moment. synchronous=NORMAL
    // leaves out the fsync per commit (milliseconds each); it only matters when the whole
    // machine loses power, and even then the store stays consistent.
    if (c->scalar("PRAGMA journal_mode = WAL").compare(u"wal", Qt::CaseInsensitive) != 0)
        throw StoreError(QStringLiteral("Cannot switch %1 to write-ahead logging").arg(path));
    c->exec("PRAGMA synchronous = NORMAL");
    if (empty) {
        Transaction t(*c, Transaction::Kind::Write);
        // Another copy of the game may have made it meanwhile.
        if (c->scalar("SELECT count(*) FROM sqlite_master").toInt() == 0) {
            c->exec(createSchema);
            c->exec(("PRAGMA user_version = " + numberText(storeSchemaVersion, 0).toStdString()).c_str());
            created = true;
        }
        t.commit();
    }
    return c;
}

QString freePathBeside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".unusable-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".unusable-") + stamp + u'-' + numberText(n, 0);
    return candidate;
}

// The journal files belong to the file they journal: they travel with it.
QString moveAside(const QString &path)
{
    QString target = freePathBeside(path);
    if (!QFile::rename(path, target))
        throw StoreError(QStringLiteral("The store %1 cannot be used and cannot be moved aside").arg(path));
    for (const char *suffix : { "-wal", "-shm", "-journal" }) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, target + QLatin1String(suffix));
    }
    return target;
}

} // namespace

std::unique_ptr<SqliteConnection> openStoreFile(const QString &path, StoreOpening &opening)
{
    const bool existed = QFileInfo::exists(path);
    bool created = false;
    QString problem;
    try {
        auto c = openAndPrepare(path, created);
        opening = StoreOpening { created ? StoreOpening::Outcome::Created : StoreOpening::Outcome::Opened, {}, {} };
        return c;
    } catch (const UnusableStore &e) {
        problem = e.text();
    } catch (const SqliteError &e) {
        if (!existed || !isDamage(e))
            throw;
        problem = e.text();
    }
    // The connection is closed by now (it was a local of openAndPrepare), so the file can move.
    const QString movedTo = moveAside(path);
    auto c = openAndPrepare(path, created);
    opening = StoreOpening { StoreOpening::Outcome::Reset, movedTo, problem };
    return c;
}

} // namespace hw
