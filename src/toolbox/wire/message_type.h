// The kinds of toolbox message, each with its name and wire id.
#pragma once

#include <QString>

#include <optional>

namespace tolvex {

struct MessageType {
    const char *name = "";
    int id = 0;

    [[nodiscard]] QString nameText() const { return QString::fromLatin1(name); }
    // Ids below 1000 are events, also delivered to the listeners of ALL_EVENTS.
    [[nodiscard]] bool isEvent() const { return id < 1000; }
    friend bool operator==(const MessageType &a, const MessageType &b) { return a.id == b.id; }
    friend bool operator<(const MessageType &a, const MessageType &b) { return a.id < b.id; }

    static const MessageType REGISTER_PLUGIN;
    static const MessageType DEREGISTER_PLUGIN;
    static const MessageType ACTIVATE_PLUGIN;
    static const MessageType DEACTIVATE_PLUGIN;
    static const MessageType REGISTER_MENU;
    static const MessageType MENU_PRESSED;
    static const MessageType ENABLE_MENU;
    static const MessageType DISABLE_MENU;
    static const MessageType DEREGISTER_MENU;
    static const MessageType SCAN_PRESSED;
    static const MessageType SCAN_COMPLETED;
    static const MessageType RETURNING_CONTROL;
    static const MessageType CUSTOM_EVENT;
    static const MessageType PING;
    static const MessageType PONG;
    static const MessageType STORAGE_EVENT;
    static const MessageType STORAGE_SUCCESS;
    static const MessageType STORAGE_ERROR;
    static const MessageType COMAPI_SUCCESS;
    static const MessageType COMAPI_ERROR;
    // A listener key only: never the type of a message that was read.
    static const MessageType ALL_EVENTS;

    // Searches every type but ALL_EVENTS.
    static std::optional<MessageType> getById(int id);
};

} // namespace tolvex
