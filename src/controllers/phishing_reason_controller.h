#pragma once

#include "core/controller.h"

namespace hw {

// Holds the knowledge base's catalogue of phishing reasons.
class PhishingReasonController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

} // namespace hw
