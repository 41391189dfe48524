#include "store_backend.h"

#include "catalogue_import.h"
#include "core/app_paths.h"
#include "local_firestore_db.h"
#include "write_queue.h"

#include <QDir>
#include <QNetworkAccessManager>

namespace hw {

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
    seedFromCatalogue(*store, location.catalogueFolder);
    auto backend = embedded(std::move(store));
    backend->notice_ = std::move(notice);
    return backend;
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
    return backend;
}

} // namespace hw
