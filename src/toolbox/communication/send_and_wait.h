// Request and reply: sends a message and returns the first reply that carries its request id
// and comes back from its target.
#pragma once

#include "communication/communication_api.h"

namespace tolvex::CommunicationHelper {

// Wakes as soon as the reply arrives; throws a CommunicationException "timeout reached while
// waiting for reply" when none came within the API's reply time-out.
QCoro::Task<Message> sendAndWait(CommunicationApi &api, Message message, QList<MessageType> responseTypes);
// Waits for COMAPI_SUCCESS or COMAPI_ERROR.
QCoro::Task<Message> sendAndWait(CommunicationApi &api, Message message);

} // namespace tolvex::CommunicationHelper
