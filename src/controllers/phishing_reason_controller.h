#pragma once

#include "core/controller.h"
#include "models/knowledge_models.h"
#include "record_list_model.h"
#include "stream_binding.h"

namespace hw {

class FirebaseDB;

// The knowledge base's catalogue of phishing reasons, in the order the store delivers it.
class PhishingReasonController : public Controller {
    Q_OBJECT
    Q_PROPERTY(hw::RecordListModel *phishingReasons READ model CONSTANT)
public:
    explicit PhishingReasonController(FirebaseDB &db);

    void bindPhishingReasonStream();
    [[nodiscard]] const std::vector<PhishingReason> &phishingReasons() const { return reasons_.value(); }
    [[nodiscard]] RecordListModel *model() { return &model_; }
    // The reasons offered under a zone, matched exactly (letter case included).
    [[nodiscard]] std::vector<PhishingReason> getReasonsByScope(const QString &scope) const;
    Q_INVOKABLE QVariantMap reasonById(const QString &id) const;

signals:
    void phishingReasonsChanged();

private:
    FirebaseDB &db_;
    StreamBinding<std::vector<PhishingReason>> reasons_;
    RecordListModel model_;
};

} // namespace hw
