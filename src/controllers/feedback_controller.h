#pragma once

#include "core/controller.h"

#include <QString>

namespace hw {

class FirebaseDB;

// The help page's way to the feedback collection: one free text, stored under a new
// identifier that the player can quote back to us.
class FeedbackController : public Controller {
    Q_OBJECT
public:
    explicit FeedbackController(FirebaseDB &db)
        : db_(db)
    {
    }

    // Stores content as it is (an empty text too). The record's identifier, or "" when the
    // store refused the write; a write that fails later is the store's to report.
    Q_INVOKABLE QString sendFeedback(const QString &content);

private:
    FirebaseDB &db_;
};

} // namespace hw
