/*
 * Defines each message type's name and wire id, and looks a type up by its id. Ids below 1000 mark
 * events. ALL_EVENTS sits at 1000, just outside that range, and is left out of the lookup. As a
 * result, a message read with id 1000 resolves to COMAPI_ERROR in Message::fromByteArray.
 */
#include "wire/message_type.h"

#include <array>

namespace tolvex {

// getById returns the first type with a matching id, so the ids here have to stay distinct.
const MessageType MessageType::REGISTER_PLUGIN { "REGISTER_PLUGIN", 100 };
const MessageType MessageType::DEREGISTER_PLUGIN { "DEREGISTER_PLUGIN", 130 };
const MessageType MessageType::ACTIVATE_PLUGIN { "ACTIVATE_PLUGIN", 150 };
const MessageType MessageType::DEACTIVATE_PLUGIN { "DEACTIVATE_PLUGIN", 151 };
const MessageType MessageType::REGISTER_MENU { "REGISTER_MENU", 210 };
const MessageType MessageType::MENU_PRESSED { "MENU_PRESSED", 220 };
const MessageType MessageType::ENABLE_MENU { "ENABLE_MENU", 221 };
const MessageType MessageType::DISABLE_MENU { "DISABLE_MENU", 222 };
const MessageType MessageType::DEREGISTER_MENU { "DEREGISTER_MENU", 230 };
const MessageType MessageType::SCAN_PRESSED { "SCAN_PRESSED", 310 };
const MessageType MessageType::SCAN_COMPLETED { "SCAN_COMPLETED", 320 };
const MessageType MessageType::RETURNING_CONTROL { "RETURNING_CONTROL", 410 };
const MessageType MessageType::CUSTOM_EVENT { "CUSTOM_EVENT", 999 };
const MessageType MessageType::PING { "PING", 10001 };
const MessageType MessageType::PONG { "PONG", 10002 };
const MessageType MessageType::STORAGE_EVENT { "STORAGE_EVENT", 20000 };
const MessageType MessageType::STORAGE_SUCCESS { "STORAGE_SUCCESS", 20100 };
const MessageType MessageType::STORAGE_ERROR { "STORAGE_ERROR", 20400 };
const MessageType MessageType::COMAPI_SUCCESS { "COMAPI_SUCCESS", 30100 };
const MessageType MessageType::COMAPI_ERROR { "COMAPI_ERROR", 30400 };
const MessageType MessageType::ALL_EVENTS { "ALL_EVENTS", 1000 };

std::optional<MessageType> MessageType::getById(int id)
{
    // The table lists 20 of the 21 types, all but ALL_EVENTS. It is built on the first call, after
    // the constants above already exist.
    static const std::array<const MessageType *, 20> lookup { &REGISTER_PLUGIN, &DEREGISTER_PLUGIN, &ACTIVATE_PLUGIN,
        &DEACTIVATE_PLUGIN, &REGISTER_MENU, &MENU_PRESSED, &ENABLE_MENU, &DISABLE_MENU, &DEREGISTER_MENU, &SCAN_PRESSED,
        &SCAN_COMPLETED, &RETURNING_CONTROL, &CUSTOM_EVENT, &PING, &PONG, &STORAGE_EVENT, &STORAGE_SUCCESS,
        &STORAGE_ERROR, &COMAPI_SUCCESS, &COMAPI_ERROR };
    // A linear search; an id that matches no entry gives nullopt.
    for (const MessageType *type : lookup) {
        if (type->id == id)
            return *type;
    }
    return std::nullopt;
}

} // namespace tolvex
