#include "fire_auth_adapter.h"

#include "auth_error.h"

namespace hw {

QCoro::Task<> FireAuthAdapter::confirmPasswordResetAbstract(QString, QString, QString)
{
    // The player follows the link of the e-mail instead.
    throw AuthError(QStringLiteral("OPERATION_NOT_ALLOWED"),
        QStringLiteral("Reset codes are entered through the link of the reset e-mail."));
    co_return;
}

} // namespace hw
