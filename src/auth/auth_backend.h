#pragma once

#include "fire_auth_adapter.h"

#include <memory>

namespace hw {

// The one place that knows which authentication back end goes with the document store in
// use: the embedded accounts beside the embedded store, or the cloud's.
std::unique_ptr<FireAuthAdapter> makeAuthAdapter();

// Where the embedded back end leaves password-reset messages.
QString resetOutboxPath();

} // namespace hw
