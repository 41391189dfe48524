/*
 * Prints a menu item for logs, and writes or reads it on the wire as the menu node, the action and
 * an enabled flag, with the menu-item type id both before and after; reading checks both ids.
 */
#include "communication/menu_item.h"

#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

QString MenuItem::toString() const
{
    return QLatin1Char('"') + m_menu.path() + QStringLiteral("\"->") + m_action.toString()
        + (m_enabled ? QStringLiteral("(enabled)") : QStringLiteral("(disabled)"));
}

void MenuItem::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::menuItem);
    m_menu.toByteArrayStream(sink);
    m_action.toByteArrayStream(sink);
    // The flag travels as an int, 1 or 0; reading counts only 1 as enabled, so any other value
    // comes back disabled.
    writeInt(sink, m_enabled ? 1 : 0);
    writeLong(sink, TypeId::menuItem);
}

MenuItem MenuItem::fromByteArrayStream(ByteStream &stream)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("MenuItem");
    expectIdentifier(stream, typeName, TypeId::menuItem, 1);
    Node menu = Node::fromByteArrayStream(stream);
    TolvexUrl action = TolvexUrl::fromByteArrayStream(stream);
    const bool enabled = readInt(stream) == 1;
    expectIdentifier(stream, typeName, TypeId::menuItem, 2);
    return MenuItem(std::move(menu), std::move(action), enabled);
}

} // namespace tolvex
