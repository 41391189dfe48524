#pragma once

#include "core/controller.h"

namespace hw {

// Chooses the current language, keeps it in the local key-value store and applies it to the whole interface.
class LanguageController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

} // namespace hw
