#pragma once

#include "core/controller.h"

#include <QString>

namespace hw {

// The help page's way to the feedback collection: one free text, stored under a new
// identifier that the player can quote back to us.
class FeedbackController : public Controller {
    Q_OBJECT
public:
    // Stores content as it is (an empty text too). The record's identifier, or "" when the
    // store refused the write; a write that fails later is the store's to report.
    Q_INVOKABLE QString sendFeedback(const QString &content);
};

} // namespace hw
