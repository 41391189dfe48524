#pragma once

#include "core/controller.h"
#include "game/answer_scoring.h"

#include <vector>

namespace hw {

// Holds the e-mail catalogue of the player's language and level, and scores answers.
class EmailsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // The score of one answer against the e-mail and the knowledge base, 0 to 100.
    double calculateScore(int level, const EmailModel &email, bool isPhishing, const QStringList &zones,
                          const QStringList &reasons, const QStringList &types,
                          const std::vector<PhishingReason> &allReasons,
                          const std::vector<PhishingType> &allTypes) const
    {
        return scoring::calculateScore(level, email, {isPhishing, zones, reasons, types}, allReasons, allTypes);
    }
};

} // namespace hw
