#include "auth_backend.h"

#include "core/app_paths.h"
#include "data/local_firestore_db.h"
#include "data/store_backend.h"
#include "desktop_fire_auth.h"
#include "desktop_secret_vault.h"
#include "local_fire_auth.h"
#include "persist_token_store.h"

#include <QDir>

namespace hw {
namespace {

// The cloud accounts as the cloud document store's token provider, for as long as they live.
// Holding the back end keeps its network access alive as long as the accounts use it.
class CloudAccounts final : public DesktopFireAuth {
public:
    CloudAccounts(std::shared_ptr<Backend> backend, std::unique_ptr<TokenStore> tokens, Options options)
        : DesktopFireAuth(*backend->network(), backend->cloudConfig().apiKey, AuthEndpoints::fromEnvironment(),
            std::move(tokens), std::move(options))
        , backend_(std::move(backend))
    {
        backend_->setTokenProvider(this);
    }
    ~CloudAccounts() override
    {
        if (backend_->tokenProvider() == this)
            backend_->setTokenProvider(nullptr);
    }
    CloudAccounts(const CloudAccounts &) = delete;
    CloudAccounts &operator=(const CloudAccounts &) = delete;

private:
    std::shared_ptr<Backend> backend_;
};

std::unique_ptr<FireAuthAdapter> makeCloudAccounts(
    const std::shared_ptr<Backend> &backend, DeleteUserDocument deleteUserDocument)
{
    if (!backend->network() || !backend->cloudConfig().isComplete())
        throw NotInitialisedError("The cloud authentication client has not been initialised.");
    auto tokens = std::make_unique<PersistTokenStore>(
        std::make_unique<DesktopSecretVault>(QStringLiteral("Hookwarden")), PersistTokenStore::standardKeyFile());
    DesktopFireAuth::Options options;
    options.deleteUserDocument = std::move(deleteUserDocument);
    return std::make_unique<CloudAccounts>(backend, std::move(tokens), std::move(options));
}

} // namespace

QString resetOutboxPath()
{
    return QDir(appDataDir()).filePath(QStringLiteral("password-reset-outbox.txt"));
}

std::unique_ptr<FireAuthAdapter> makeAuthAdapter(
    const std::shared_ptr<Backend> &backend, DeleteUserDocument deleteUserDocument)
{
    if (backend && backend->kind() == StoreBackend::Cloud)
        return makeCloudAccounts(backend, std::move(deleteUserDocument));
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
