#include "store_backend.h"

#include "catalogue_import.h"
#include "core/app_paths.h"
#include "desktop_firestore_db.h"
#include "local_firestore_db.h"
#include "write_outbox.h"

#include <QDir>
#include <QNetworkAccessManager>

namespace hw {
namespace {

// A free function, not a capturing lambda: the coroutine frame keeps its arguments, while a
// lambda's captures die with the lambda.
QCoro::Task<QString> currentIdToken(const Backend *backend)
{
    TokenProvider *tokens = backend->tokenProvider();
    if (!tokens)
        co_return QString(); // nobody signed in: the request goes unauthenticated
    co_return co_await tokens->idToken();
}

} // namespace

EmbeddedStoreLocation EmbeddedStoreLocation::standard()
{
    return { QDir(appDataDir()).filePath(QStringLiteral("store.sqlite")), bundledCatalogueFolder() };
}

Backend::Backend(StoreBackend kind)
    : kind_(kind)
{
}

Backend::~Backend()
{
    // The store may still hand writes to the queue while it goes.
    documents_.reset();
}

void Backend::setWriteQueue(std::unique_ptr<WriteQueue> writes)
{
    writes_ = std::move(writes);
}

void Backend::setPollingAllowed(bool allowed)
{
    if (polled_)
        polled_->setPollingAllowed(allowed);
}

std::shared_ptr<Backend> Backend::embedded(const EmbeddedStoreLocation &location)
{
    auto store = std::make_unique<LocalFirestoreDB>(location.storePath);
    std::optional<StoreNotice> notice;
    if (store->opening().outcome == StoreOpening::Outcome::Reset)
        // The title is a catalogue key; the message names a path, so it cannot be one.
        notice = StoreNotice { QStringLiteral("snackbar_failed.title"),
            QStringLiteral("The saved game data could not be read. It was kept at %1 "
                           "and a new store was started.")
                .arg(store->opening().movedTo) };
    // Nobody plays on a store that cannot keep their answers.
    probeStoreWrite(store->connection());
    if (location.seeding == CatalogueSeeding::BeforeReturning)
        seedFromCatalogue(*store, location.catalogueFolder);
    LocalFirestoreDB &opened = *store;
    auto backend = embedded(std::move(store));
    backend->notice_ = std::move(notice);
    if (location.seeding == CatalogueSeeding::InBackground)
        // The store, which runs the import, goes with the backend: so can the handler.
        seedFromCatalogueInBackground(
            opened, location.catalogueFolder, [self = backend.get()](const std::exception_ptr &error) {
                self->storeFailure_ = error;
                if (self->onStoreFailure_)
                    self->onStoreFailure_(error);
            });
    return backend;
}

void Backend::setStoreFailureHandler(std::function<void(std::exception_ptr)> handler)
{
    onStoreFailure_ = std::move(handler);
    if (storeFailure_ && onStoreFailure_)
        onStoreFailure_(storeFailure_);
}

std::shared_ptr<Backend> Backend::embedded(std::unique_ptr<LocalFirestoreDB> store)
{
    std::shared_ptr<Backend> backend(new Backend(StoreBackend::Embedded));
    backend->embedded_ = store.get();
    backend->documents_ = std::move(store);
    return backend;
}

std::shared_ptr<Backend> Backend::cloud(CloudConfig config, bool clientsReady)
{
    if (!clientsReady)
        throw NotInitialisedError("The cloud document client has not been initialised.");
    std::shared_ptr<Backend> backend(new Backend(StoreBackend::Cloud));
    backend->cloud_ = std::move(config);
    backend->network_ = std::make_unique<QNetworkAccessManager>();
    // Kept on disk, so that nothing a player answered while offline is lost to a restart;
    // a data folder that cannot keep it stops the start, as an unwritable store does.
    backend->writes_ = openWriteOutbox(appDataDir());
    const Backend *self = backend.get();
    auto documents = std::make_unique<DesktopFirestoreDB>(
        FirestoreEndpoint::forProject(backend->cloud_.projectId), *backend->network_,
        [self] { return currentIdToken(self); }, *backend->writes_);
    backend->polled_ = documents.get();
    backend->documents_ = std::move(documents);
    return backend;
}

} // namespace hw
