#include "knowledge_models.h"

#include "document_reader.h"

namespace hw {

PhishingType PhishingType::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("phishing type"));
    return PhishingType { r.text(u"phishingTypeId"), r.text(u"name"), r.text(u"description"),
        r.requiredTextList(u"references") };
}

PhishingReason PhishingReason::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("phishing reason"));
    return PhishingReason { r.text(u"phishingReasonId"), r.text(u"name"), r.optionalText(u"description"),
        r.optionalText(u"example"), r.text(u"scope") };
}

} // namespace hw
