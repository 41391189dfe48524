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
        const StoreCheck check = checkStoreFile(c);
        switch (check.kind) {
        case StoreCheck::Kind::Empty:
        case StoreCheck::Kind::Current:
            return std::nullopt;
        case StoreCheck::Kind::Older:
            // Bringing it up to date is the game's to do, with its copy of the file first;
            // a dry run must not change the file either.
            return QStringLiteral("has an older schema; start the game once to bring it up to date");
        case StoreCheck::Kind::Newer:
            return check.problem;
        case StoreCheck::Kind::Unusable:
            return QStringLiteral("cannot be used (%1); the game sets it aside when it next starts").arg(check.problem);
        }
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
