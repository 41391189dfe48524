#include "auth_backend.h"

#include "core/app_paths.h"
#include "data/local_firestore_db.h"
#include "data/store_backend.h"
#include "local_fire_auth.h"

#include <QDir>

namespace hw {

QString resetOutboxPath()
{
    return QDir(appDataDir()).filePath(QStringLiteral("password-reset-outbox.txt"));
}

std::unique_ptr<FireAuthAdapter> makeAuthAdapter(
    const std::shared_ptr<Backend> &backend, DeleteUserDocument deleteUserDocument)
{
    LocalFirestoreDB *store = backend ? backend->embeddedStore() : nullptr;
    if (!store)
        throw NotInitialisedError("The cloud authentication client has not been initialised.");
    LocalFireAuth::Options options;
    options.resetOutboxPath = resetOutboxPath();
    // The accounts use the store's connection; holding the back end keeps it open as long
    // as they may.
    options.deleteUserDocument = [backend, deleteUserDocument = std::move(deleteUserDocument)](
                                     QString uid) { return deleteUserDocument(std::move(uid)); };
    return std::make_unique<LocalFireAuth>(store->connection(), std::move(options));
}

} // namespace hw
