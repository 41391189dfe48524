// The process-wide table of API objects by plugin id.
#pragma once

#include "communication/communication_api.h"

namespace tolvex::TolvexApi {

// The object for `id`, made and initialised on the first request. It stays in the table even
// when initialising fails, and a later request returns it as it is.
QCoro::Task<CommunicationApi *> getTolvexApi(const QString &executor, const QString &id);

} // namespace tolvex::TolvexApi
