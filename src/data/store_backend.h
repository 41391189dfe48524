#pragma once

#include "core/env_file.h"
#include "firestore_adapter.h"
#include "write_queue.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

namespace hw {

class DesktopFirestoreDB;
class LocalFirestoreDB;
class WriteQueue;

enum class StoreBackend { Embedded, Cloud };

// The cloud clients were asked for but never set up.
class NotInitialisedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// When the embedded store takes a newer catalogue: before it is handed over, or on a worker
// while the store holds back the catalogue's reads until it is in (a game's start, whose
// first frame needs no e-mail).
enum class CatalogueSeeding { BeforeReturning, InBackground };

// Where the embedded store lives and which catalogue seeds it.
struct EmbeddedStoreLocation {
    QString storePath;
    QString catalogueFolder;
    CatalogueSeeding seeding = CatalogueSeeding::BeforeReturning;

    // store.sqlite in the application's data folder, seeded from the built-in catalogue.
    static EmbeddedStoreLocation standard();
};

// A notice about the store, for the interface to show once it is up.
struct StoreNotice {
    QString title; // translation key
    QString message; // shown as it is

    bool operator==(const StoreNotice &) const = default;
};

// Hands out the identity token that authorises a cloud request. The cloud accounts back end
// provides it; the cloud document store asks it before each request.
class TokenProvider {
public:
    virtual ~TokenProvider() = default;
    // Empty when nobody is signed in: the request then goes without one.
    virtual QCoro::Task<QString> idToken() = 0;
    // After the service refused a request's token as expired or invalid (HTTP 401): a
    // renewed token to send the request once more with, or empty when there is none.
    virtual QCoro::Task<QString> refreshedIdToken(QString refused)
    {
        (void)refused;
        co_return co_await idToken();
    }
};

// The back end the game plays on, chosen once at the wiring point from the configuration.
// The database facade and the accounts back end both receive this one object, so neither
// needs to know how the other was made: the embedded accounts live in the embedded store's
// file, and the cloud back ends share the project's configuration, network access and
// token provider.
class Backend {
public:
    // Opens (or makes) the embedded store, proves that it takes writes, and seeds it from
    // the catalogue when that is newer. A store that could not be read is moved aside and
    // replaced, with a notice. Throws StoreError (SqliteError when SQLite refused) when the
    // store cannot be opened or written, or cannot take the catalogue; seeded in the
    // background, the last one comes to the store failure handler instead.
    static std::shared_ptr<Backend> embedded(const EmbeddedStoreLocation &location = EmbeddedStoreLocation::standard());
    // An embedded store already opened and filled (tests, tools).
    static std::shared_ptr<Backend> embedded(std::unique_ptr<LocalFirestoreDB> store);
    // The configured cloud project, its documents over Firestore's REST interface
    // (FIRESTORE_EMULATOR_HOST sends them to an emulator); throws NotInitialisedError when
    // its clients were not set up. Requests carry the token provider's identity token once
    // the accounts back end has set one.
    static std::shared_ptr<Backend> cloud(CloudConfig config, bool clientsReady);

    ~Backend();
    Backend(const Backend &) = delete;
    Backend &operator=(const Backend &) = delete;

    [[nodiscard]] StoreBackend kind() const { return kind_; }
    // The document store; none when this build has no client for the back end.
    [[nodiscard]] FirestoreAdapter *documents() const { return documents_.get(); }
    // The embedded store, whose file also holds the embedded accounts; none for the cloud.
    [[nodiscard]] LocalFirestoreDB *embeddedStore() const { return embedded_; }
    [[nodiscard]] const CloudConfig &cloudConfig() const { return cloud_; }
    // Where the writes that return at once wait until the store has them; none for the
    // embedded store, which has them before it returns.
    [[nodiscard]] WriteQueue *writeQueue() const { return writes_.get(); }
    // The document store that sends through it is made after it and let go before it.
    void setWriteQueue(std::unique_ptr<WriteQueue> writes);
    // The cloud back ends' network access; none for the embedded store.
    [[nodiscard]] QNetworkAccessManager *network() const { return network_.get(); }
    // Set by the cloud accounts back end once it exists; none before and for the embedded
    // store.
    [[nodiscard]] TokenProvider *tokenProvider() const { return tokens_; }
    void setTokenProvider(TokenProvider *tokens) { tokens_ = tokens; }

    // Whether the live reads that poll for changes (the cloud's current-user query) may poll;
    // the wiring point stops them while nobody looks or nothing can be reached. Resuming
    // reads at once. The embedded store is told of its changes and never polls.
    void setPollingAllowed(bool allowed);

    // A failure of the store found after it was handed over, which ends the game as one at
    // its opening would: the catalogue seeded in the background could not be written. The
    // handler hears it on the interface thread; one found before the handler was set is
    // handed to it at once.
    void setStoreFailureHandler(std::function<void(std::exception_ptr)> handler);

    // A notice about the store the player has not seen yet; taking it clears it.
    std::optional<StoreNotice> takeNotice() { return std::exchange(notice_, std::nullopt); }

private:
    explicit Backend(StoreBackend kind);

    StoreBackend kind_;
    // Outlive the document store, which sends through both until it is destroyed.
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<WriteQueue> writes_;
    std::unique_ptr<FirestoreAdapter> documents_;
    LocalFirestoreDB *embedded_ = nullptr;
    DesktopFirestoreDB *polled_ = nullptr;
    CloudConfig cloud_;
    TokenProvider *tokens_ = nullptr;
    std::optional<StoreNotice> notice_;
    std::function<void(std::exception_ptr)> onStoreFailure_;
    std::exception_ptr storeFailure_;
};

} // namespace hw
