#include "feedback_record.h"

namespace hw {

DocMap feedbackRecord(const QString &feedbackId, const QString &content, const DocDateTime &createdDate)
{
    return DocMap {
        { QStringLiteral("feedbackId"), feedbackId },
        { QStringLiteral("content"), content },
        { QStringLiteral("createdDate"), createdDate.toIsoText() },
    };
}

} // namespace hw
