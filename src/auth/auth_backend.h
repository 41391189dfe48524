#pragma once

#include "fire_auth_adapter.h"

#include <functional>
#include <memory>

namespace hw {

class Backend;

// Removes a deleted account's user document; the accounts back end calls it after the
// account is gone.
using DeleteUserDocument = std::function<QCoro::Task<QString>(QString uid)>;

// The one place that knows which authentication back end goes with the back end the
// wiring point chose: the embedded accounts in the embedded store's file, or the cloud's
// (which become the back end's token provider and keep their session in the token store).
// Throws NotInitialisedError when the back end's clients were not set up.
std::unique_ptr<FireAuthAdapter> makeAuthAdapter(
    const std::shared_ptr<Backend> &backend, DeleteUserDocument deleteUserDocument);

// Where the embedded back end leaves password-reset messages.
QString resetOutboxPath();

} // namespace hw
