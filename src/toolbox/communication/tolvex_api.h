// The process-wide table of API objects by plugin id.
#pragma once

#include "communication/communication_api.h"

namespace tolvex::TolvexApi {

// The object for `id`, made and initialised on the first request. It stays in the table; a
// request while it is still starting returns it as it is, and a request after its start
// failed starts it again.
QCoro::Task<CommunicationApi *> getTolvexApi(const QString &executor, const QString &id);

} // namespace tolvex::TolvexApi
