#pragma once

#include "core/env_file.h"
#include "core/error_reporter.h"
#include "core/platform.h"
#include "data/store_backend.h"
#include "startup_failure.h"

#include <functional>
#include <memory>
#include <optional>

namespace hw {

// The platform services start-up sets up. The game's own implementations live in
// startup.cpp; tests replace them to walk the failure branches.
class StartupServices {
public:
    virtual ~StartupServices() = default;
    // Phone profile: the reminder service, before the cloud services.
    virtual void initNotifications();
    // Sets up the cloud clients for the configured project; throws when that fails.
    virtual void initCloudClients(const CloudConfig &config);
    // Reports go to the data folder, or to the cache folder when that cannot take them.
    virtual std::unique_ptr<ErrorReporter> makeErrorReporter();
    // Opens the embedded store; tests make it fail as a broken disk would.
    virtual std::shared_ptr<Backend> openEmbeddedStore(const EmbeddedStoreLocation &location);
};

struct StartupOptions {
    PlatformProfile profile = PlatformProfile::Desktop;
    CloudConfig cloud;
};

// Runs the start-up steps in their fixed order. Each step begins when the one before it
// has completed; a failure outside the two guarded blocks ends start-up.
class Startup {
public:
    using RootAttacher = std::function<void()>;

    Startup(StartupOptions options, StartupServices &services);
    // A catalogue import still under way stops with the game; it runs again at the next start.
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Returns false when start-up stopped: failure() says why, in the debug log and in an
    // error report too.
    bool run(const RootAttacher &attachRoot);

    [[nodiscard]] StoreBackend chosenBackend() const { return backend_; }
    [[nodiscard]] ErrorReporter *errorReporter() const { return reporter_.get(); }
    [[nodiscard]] const std::optional<StartupFailure> &failure() const { return failure_; }

    // A failure found after run() returned true: the embedded store refused the catalogue it
    // was importing in the background (a full disk). It is logged and reported as one in
    // run() is, then handed to this, which shows it in place of the game.
    void setLateFailureHandler(std::function<void(const StartupFailure &)> handler);
    // Waits for a catalogue import still running in the background and hears how it ended,
    // so that a failure has reached that handler and failure() when this returns. For a game
    // asked to quit after its first frame: its exit status then says whether start-up worked.
    void finishBackgroundImport();

private:
    void prepareDataFolder();
    void setUpPlatform();
    std::shared_ptr<Backend> openEmbeddedStore();
    void reportFailure(const QString &errorText);
    void storeFailedLate(const std::exception_ptr &error, const QString &storePath);

    StartupOptions options_;
    StartupServices &services_;
    bool cloudClientsReady_ = false;
    StoreBackend backend_ = StoreBackend::Embedded;
    std::unique_ptr<ErrorReporter> reporter_;
    std::optional<StartupFailure> failure_;
    std::weak_ptr<Backend> embedded_;
    std::function<void(const StartupFailure &)> onLateFailure_;
};

} // namespace hw
