#include "feedback_controller.h"

#include "core/debug_log.h"
#include "data/firebase_db.h"

namespace hw {
namespace {

const Log log(QStringLiteral("feedback"));

} // namespace

QString FeedbackController::sendFeedback(const QString &content)
{
    try {
        return db_.sendFeedback(content).value_or(QString());
    } catch (const std::exception &e) {
        // The page reports the refusal; the reason only helps whoever reads the log.
        log.error(QStringLiteral("Failed to send feedback"), QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace hw
