#pragma once

#include "core/controller.h"

namespace hw {

// Holds the light, dark or system theme preference and applies it.
class ThemeController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

} // namespace hw
