// A menu entry a plugin registers with the master: the menu node, the action it triggers and
// whether it is enabled.
#pragma once

#include "storage/node.h"
#include "wire/tolvex_url.h"

namespace tolvex {

class MenuItem {
public:
    MenuItem(Node menu, TolvexUrl action, bool enabled)
        : m_menu(std::move(menu))
        , m_action(std::move(action))
        , m_enabled(enabled)
    {
    }

    [[nodiscard]] const Node &menu() const { return m_menu; }
    [[nodiscard]] const TolvexUrl &action() const { return m_action; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const MenuItem &, const MenuItem &) = default;

    void toByteArrayStream(ByteSink &sink) const;
    static MenuItem fromByteArrayStream(ByteStream &stream);

private:
    Node m_menu;
    TolvexUrl m_action;
    bool m_enabled;
};

} // namespace tolvex
