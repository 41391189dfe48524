#pragma once

#include "core/controller.h"

namespace hw {

// Follows the authentication state and runs every account flow: sign-up, sign-in, anonymous sign-in, sign-out, password reset, profile update and deletion.
class AuthController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

} // namespace hw
