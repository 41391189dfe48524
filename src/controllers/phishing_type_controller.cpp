#include "phishing_type_controller.h"

#include "controllers/find_by_id.h"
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
    const PhishingType *t = findById(types_.value(), &PhishingType::phishingTypeId, id);
    return t ? toVariant(*t) : QVariantMap();
}

} // namespace hw
