#include "auth_backend.h"

#include "core/app_paths.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "local_fire_auth.h"

#include <QDir>

namespace hw {

QString resetOutboxPath()
{
    return QDir(appDataDir()).filePath(QStringLiteral("password-reset-outbox.txt"));
}

std::unique_ptr<FireAuthAdapter> makeAuthAdapter()
{
    FirebaseDB &db = FirebaseDB::instance();
    LocalFirestoreDB *store = db.embeddedStore();
    if (!store)
        throw NotInitialisedError("The cloud authentication client has not been initialised.");
    LocalFireAuth::Options options;
    options.resetOutboxPath = resetOutboxPath();
    options.deleteUserDocument = [](const QString &uid) { return FirebaseDB::instance().deleteUser(uid); };
    return std::make_unique<LocalFireAuth>(store->connection(), std::move(options));
}

} // namespace hw
