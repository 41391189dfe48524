#pragma once

#include "core/controller.h"

namespace hw {

// Holds the answer being composed and the player's stored answers at the current level.
class AnswersController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

} // namespace hw
