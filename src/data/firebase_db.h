#pragma once

#include <stdexcept>

namespace hw {

enum class StoreBackend { Embedded, Cloud };

// The cloud clients were asked for but never set up.
class NotInitialisedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one place that knows which document store back end the game runs on. Every
// controller reaches documents through it.
class FirebaseDB {
public:
    static FirebaseDB &instance();

    // Chooses the back end. The cloud back end needs the cloud clients that start-up set up;
    // without them this throws NotInitialisedError.
    void init(StoreBackend backend, bool cloudClientsReady);
    [[nodiscard]] StoreBackend backend() const { return backend_; }
    [[nodiscard]] bool isInitialised() const { return initialised_; }
    void reset();

private:
    StoreBackend backend_ = StoreBackend::Embedded;
    bool initialised_ = false;
};

} // namespace hw
