#include "store_access.h"

#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "data/store_file.h"

#include <QFileInfo>

namespace hw::admintool {

QString storePath(const QString &given)
{
    return given.isEmpty() ? EmbeddedStoreLocation::standard().storePath : given;
}

bool storeExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && (!info.isFile() || info.size() > 0);
}

std::optional<QString> storeProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        return QStringLiteral("is not a file");
    if (info.size() == 0)
        return std::nullopt; // SQLite makes an empty file into a new database
    try {
        SqliteConnection c(path);
        const int version = c.scalar("PRAGMA user_version").toInt();
        const int tables = c.scalar("SELECT count(*) FROM sqlite_master").toInt();
        if (version == 0 && tables == 0)
            return std::nullopt;
        if (version > storeSchemaVersion)
            return QStringLiteral("was written by a newer version of the game");
        if (version != storeSchemaVersion
            || c.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'documents'") != u"1")
            return QStringLiteral("is not a store of this game");
        if (const QString check = c.scalar("PRAGMA quick_check"); check != u"ok")
            return QStringLiteral("is damaged (%1); the game sets it aside when it next starts").arg(check);
    } catch (const SqliteError &e) {
        return QStringLiteral("cannot be read as a store of this game: ") + e.text();
    }
    return std::nullopt;
}

std::unique_ptr<LocalFirestoreDB> openStore(const QString &path)
{
    if (const auto problem = storeProblem(path))
        throw StoreError(QStringLiteral("the file ") + *problem + QStringLiteral("; it was left as it is"));
    return std::make_unique<LocalFirestoreDB>(path);
}

} // namespace hw::admintool
