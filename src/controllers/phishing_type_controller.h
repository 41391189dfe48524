#pragma once

#include "core/controller.h"
#include "models/knowledge_models.h"
#include "record_list_model.h"
#include "stream_binding.h"

namespace hw {

class FirebaseDB;

// The knowledge base's catalogue of phishing types, in the order the store delivers it.
class PhishingTypeController : public Controller {
    Q_OBJECT
    Q_PROPERTY(hw::RecordListModel *phishingTypes READ model CONSTANT)
public:
    explicit PhishingTypeController(FirebaseDB &db);

    void bindPhishingTypeStream();
    [[nodiscard]] const std::vector<PhishingType> &phishingTypes() const { return types_.value(); }
    [[nodiscard]] RecordListModel *model() { return &model_; }
    Q_INVOKABLE QVariantMap typeById(const QString &id) const;

signals:
    void phishingTypesChanged();

private:
    FirebaseDB &db_;
    StreamBinding<std::vector<PhishingType>> types_;
    RecordListModel model_;
};

} // namespace hw
