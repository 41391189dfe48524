#include "phishing_reason_controller.h"

#include "controllers/find_by_id.h"
#include "data/firebase_db.h"
#include "models/variant_conversions.h"

namespace hw {

PhishingReasonController::PhishingReasonController(FirebaseDB &db)
    : db_(db)
    , reasons_(QStringLiteral("Failed to stream phishing reason"),
          [this] {
              model_.replace(toRows(reasons_.value()));
              emit phishingReasonsChanged();
          })
    , model_({ "phishingReasonId", "name", "description", "example", "scope" })
{
}

void PhishingReasonController::bindPhishingReasonStream()
{
    reasons_.bind([this](auto handlers) { return db_.phishingReasonStream(std::move(handlers)); });
}

std::vector<PhishingReason> PhishingReasonController::getReasonsByScope(const QString &scope) const
{
    std::vector<PhishingReason> out;
    for (const PhishingReason &r : reasons_.value())
        if (r.scope == scope)
            out.push_back(r);
    return out;
}

QVariantMap PhishingReasonController::reasonById(const QString &id) const
{
    const PhishingReason *r = findById(reasons_.value(), &PhishingReason::phishingReasonId, id);
    return r ? toVariant(*r) : QVariantMap();
}

} // namespace hw
