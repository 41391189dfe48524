#pragma once

#include "core/controller.h"

namespace hw {

// Holds the signed-in player's user document and the list of all users; updates progress after each answer.
class UserController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

} // namespace hw
