#include "phishing_type_controller.h"

#include "data/firebase_db.h"
#include "models/variant_conversions.h"

namespace hw {

PhishingTypeController::PhishingTypeController(FirebaseDB &db)
    : db_(db)
    , types_(QStringLiteral("Failed to stream phishing type"),
          [this] {
              model_.replace(toRows(types_.value()));
              emit phishingTypesChanged();
          })
    , model_({ "phishingTypeId", "name", "description", "references" })
{
}

void PhishingTypeController::bindPhishingTypeStream()
{
    types_.bind([this](auto handlers) { return db_.phishingTypeStream(std::move(handlers)); });
}

QVariantMap PhishingTypeController::typeById(const QString &id) const
{
    for (const PhishingType &t : types_.value())
        if (t.phishingTypeId == id)
            return toVariant(t);
    return {};
}

} // namespace hw
