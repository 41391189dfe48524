#include "store_file.h"

#include "core/debug_log.h"
#include "core/number_text.h"
#include "core/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

#include <sqlite3.h>

namespace hw {
namespace {

const Log log(QStringLiteral("store"));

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

void setUserVersion(SqliteConnection &c, int version)
{
    c.exec(("PRAGMA user_version = " + numberText(version, 0).toStdString()).c_str());
}

// A free name beside path: path.<marker>-<time>, then -2, -3, ... on a clash.
QString freePathBeside(const QString &path, const QString &marker)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + u'.' + marker + u'-' + stamp;
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + u'-' + numberText(n, 0);
    return candidate;
}

const std::array journalSuffixes { "-wal", "-shm", "-journal" };

// The journal files belong to the file they journal: they travel with it.
QString moveAside(const QString &path)
{
    QString target = freePathBeside(path, QStringLiteral("unusable"));
    if (!QFile::rename(path, target))
        throw UnmovableStoreError(QStringLiteral("The store %1 cannot be used and cannot be moved aside").arg(path));
    for (const char *suffix : journalSuffixes) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, target + QLatin1String(suffix));
    }
    return target;
}

// A byte-for-byte copy, on disk before the call returns, under a name of its own.
QString copyBeside(const QString &path, const QString &marker)
{
    QString target = freePathBeside(path, marker);
    QFile source(path);
    QSaveFile copy(target);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) || !copy.setPermissions(privateFileMode))
        throw StoreError(QStringLiteral("Cannot copy the store %1 to %2").arg(path, target));
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            throw StoreError(QStringLiteral("Cannot copy the store %1 to %2").arg(path, target));
    }
    if (!copy.commit())
        throw StoreError(QStringLiteral("Cannot copy the store %1 to %2").arg(path, target));
    return target;
}

// What checkStoreFile found, for a file that can be opened; throws for any other.
StoreCheck inspect(SqliteConnection &c, const StoreSchema &schema, bool checkPages = true)
{
    StoreCheck check = checkStoreFile(c, schema, checkPages);
    if (check.kind == StoreCheck::Kind::Unusable)
        throw UnusableStore(check.problem);
    if (check.kind == StoreCheck::Kind::Newer)
        throw NewerStoreError(QStringLiteral("The store %1 %2. It was left as it is: play with that newer "
                                             "version, or move the file away to start with a new store.")
                                  .arg(c.path(), check.problem));
    return check;
}

// The main file holds the whole store only when the journal is empty; it stays so while
// this connection holds the write lock. Returns with the write lock taken.
std::unique_ptr<Transaction> lockWithEmptyJournal(SqliteConnection &c)
{
    const QString wal = c.path() + QStringLiteral("-wal");
    for (int attempt = 0; attempt < 3; ++attempt) {
        c.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
        auto t = std::make_unique<Transaction>(c, Transaction::Kind::Write);
        // A writer that slipped in between the checkpoint and the lock: try again.
        if (QFileInfo(wal).size() == 0)
            return t;
    }
    throw StoreError(
        QStringLiteral("The store %1 is in use by another program; close it and start again").arg(c.path()));
}

// Brings a store of an older schema up to date in one transaction, after a copy of the
// file as it was. Another copy of the game may have done it meanwhile.
void migrate(SqliteConnection &c, const StoreSchema &schema, StoreOpening &opening)
{
    const auto lock = lockWithEmptyJournal(c);
    const StoreCheck check = inspect(c, schema);
    if (check.kind != StoreCheck::Kind::Older)
        return;
    const QString backup = copyBeside(c.path(), QStringLiteral("before-migration-") + numberText(check.version, 0));
    int at = check.version;
    try {
        for (const StoreMigration *step : schema.stepsFrom(check.version)) {
            step->apply(c);
            ++at;
        }
        setUserVersion(c, schema.version);
        lock->commit();
    } catch (const std::exception &e) {
        // Left uncommitted: the lock's transaction rolls every step back as it goes.
        throw StoreError(QStringLiteral("The store %1 could not be brought from schema version %2 to %3: the step "
                                        "from %4 failed (%5). It was left as it was; a copy is at %6.")
                             .arg(c.path(), numberText(check.version, 0), numberText(schema.version, 0),
                                 numberText(at, 0), QString::fromUtf8(e.what()), backup));
    }
    opening.outcome = StoreOpening::Outcome::Migrated;
    opening.migratedFrom = check.version;
    opening.backup = backup;
    log(QStringLiteral("The store %1 was brought from schema version %2 to %3; a copy of it as it was is at %4")
            .arg(c.path(), numberText(check.version, 0), numberText(schema.version, 0), backup));
}

// A store closed cleanly leaves a hidden stamp beside it with the file's size and the time
// it was last written, which the close sets to a whole second before the close: any later
// write, by whatever program, moves the time past it. The check of every page, which grows
// with the file, runs only when the stamp is missing (the last run never closed the store:
// a crash, a power cut) or no longer matches the file.
QString cleanCloseStamp(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".closed"));
}

bool closedCleanly(const QString &path)
{
    QFile stamp(cleanCloseStamp(path));
    if (!stamp.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = stamp.read(64).trimmed().split(' ');
    if (fields.size() != 2 || QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        return false;
    bool sizeRead = false;
    bool timeRead = false;
    const qint64 size = fields[0].toLongLong(&sizeRead);
    const qint64 written = fields[1].toLongLong(&timeRead);
    const QFileInfo file(path);
    return sizeRead && timeRead && file.size() == size && file.lastModified().toMSecsSinceEpoch() == written;
}

void stampCleanClose(const QString &path)
{
    // Another connection still writing through the journal: the file is not final yet.
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        return;
    QFile file(path);
    const QDateTime written = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 1);
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(written, QFileDevice::FileModificationTime))
        return;
    const QByteArray fields = QByteArray::number(file.size()) + ' ' + QByteArray::number(written.toMSecsSinceEpoch());
    file.close();
    QSaveFile stamp(cleanCloseStamp(path));
    if (stamp.open(QIODevice::WriteOnly) && stamp.setPermissions(privateFileMode)
        && stamp.write(fields) == fields.size())
        stamp.commit();
}

// SQLite makes a new file readable by all (less the umask) and gives its journals the
// file's rights; an empty file made here first is a valid empty store and keeps them all
// private. One made by an older game is tightened.
void makePrivate(const QString &path)
{
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFileMode))
        file.close();
    tightenPrivate(path);
    for (const char *suffix : journalSuffixes)
        tightenPrivate(path + QLatin1String(suffix));
}

constexpr int busyTimeoutMs = 5000;

std::unique_ptr<SqliteConnection> openAndPrepare(const QString &path, const StoreSchema &schema, StoreOpening &opening)
{
    // The stamp goes before anything is written: a run that ends without closing the store
    // leaves none, and the next start checks every page.
    const bool checkPages = !closedCleanly(path);
    QFile::remove(cleanCloseStamp(path));
    if (checkPages && QFileInfo(path).size() > 0)
        log(QStringLiteral("The store %1 was not closed cleanly last time, or was written since: every page is checked")
                .arg(path));
    makePrivate(path);
    auto c = std::make_unique<SqliteConnection>(path);
    sqlite3_busy_timeout(c->handle(), busyTimeoutMs);
    // Reads, and changes nothing, so a file that turns out not to be ours is moved aside,
    // and a newer one left, as it was found.
    const StoreCheck check = inspect(*c, schema, checkPages);
    // WAL: a commit is in the operating system's hands when the call returns, so a write
    // that returned survives the process dying at any later moment. synchronous=NORMAL
    // leaves out the fsync per commit (milliseconds each); it only matters when the whole
    // machine loses power, and even then the store stays consistent.
    if (c->scalar("PRAGMA journal_mode = WAL").compare(u"wal", Qt::CaseInsensitive) != 0)
        throw StoreError(QStringLiteral("Cannot switch %1 to write-ahead logging").arg(path));
    c->exec("PRAGMA synchronous = NORMAL");
    opening = StoreOpening { StoreOpening::Outcome::Opened, {}, {}, 0, {} };
    if (check.kind == StoreCheck::Kind::Empty) {
        Transaction t(*c, Transaction::Kind::Write);
        // Another copy of the game may have made it meanwhile.
        if (c->scalar("SELECT count(*) FROM sqlite_master").toInt() == 0) {
            // A new store takes the same steps as the stores in players' hands.
            createBaseSchema(*c);
            for (const StoreMigration *step : schema.stepsFrom(storeBaseSchemaVersion))
                step->apply(*c);
            setUserVersion(*c, schema.version);
            opening.outcome = StoreOpening::Outcome::Created;
        }
        t.commit();
    } else if (check.kind == StoreCheck::Kind::Older) {
        migrate(*c, schema, opening);
    }
    c->setOnClosed([path] { stampCleanClose(path); });
    return c;
}

} // namespace

std::unique_ptr<SqliteConnection> openStoreConnection(const QString &path)
{
    auto c = std::make_unique<SqliteConnection>(path);
    sqlite3_busy_timeout(c->handle(), busyTimeoutMs);
    c->exec("PRAGMA synchronous = NORMAL");
    return c;
}

void probeStoreWrite(SqliteConnection &c)
{
    // SQLite opens a file it may not write read-only without a word; every write would
    // then fail with its raw text.
    if (sqlite3_db_readonly(c.handle(), "main") == 1)
        throw SqliteError(SQLITE_READONLY, QStringLiteral("The store %1 is read-only").arg(c.path()));
    try {
        Transaction t(c, Transaction::Kind::Write);
        StatementUse s = c.use("INSERT INTO meta (key, value) VALUES ('lastStart', ?1) ON CONFLICT (key) DO UPDATE SET "
                               "value = excluded.value");
        s->bind(1, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)).run();
        t.commit();
    } catch (const SqliteError &e) {
        throw SqliteError(e.code(), QStringLiteral("The store %1 cannot be written: %2").arg(c.path(), e.text()));
    }
}

StoreCheck checkStoreFile(SqliteConnection &c, const StoreSchema &schema, bool checkPages)
{
    const int version = c.scalar("PRAGMA user_version").toInt();
    const int tables = c.scalar("SELECT count(*) FROM sqlite_master").toInt();
    if (version == 0 && tables == 0)
        return { StoreCheck::Kind::Empty, 0, {} };
    if (version > schema.version)
        return { StoreCheck::Kind::Newer, version,
            QStringLiteral("was written by a newer version of the game (schema version %1; this one reads up to %2)")
                .arg(numberText(version, 0), numberText(schema.version, 0)) };
    if (version < storeBaseSchemaVersion
        || c.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'documents'") != u"1")
        return { StoreCheck::Kind::Unusable, version, QStringLiteral("it is not a document store of this game") };
    if (version < schema.version && schema.stepsFrom(version).empty())
        return { StoreCheck::Kind::Unusable, version,
            QStringLiteral("its schema version %1 is older than any this version of the game can bring up to date")
                .arg(numberText(version, 0)) };
    if (const QString result = checkPages ? c.scalar("PRAGMA quick_check") : QStringLiteral("ok"); result != u"ok")
        return { StoreCheck::Kind::Unusable, version, QStringLiteral("its integrity check failed: ") + result };
    return { version == schema.version ? StoreCheck::Kind::Current : StoreCheck::Kind::Older, version, {} };
}

std::unique_ptr<SqliteConnection> openStoreFile(const QString &path, StoreOpening &opening, const StoreSchema &schema)
{
    const bool existed = QFileInfo::exists(path);
    QString problem;
    try {
        return openAndPrepare(path, schema, opening);
    } catch (const UnusableStore &e) {
        problem = e.text();
    } catch (const SqliteError &e) {
        if (!existed || !isDamage(e))
            throw;
        problem = e.text();
    }
    // The connection is closed by now (it was a local of openAndPrepare), so the file can move.
    const QString movedTo = moveAside(path);
    auto c = openAndPrepare(path, schema, opening);
    opening = StoreOpening { StoreOpening::Outcome::Reset, movedTo, problem, 0, {} };
    return c;
}

} // namespace hw
