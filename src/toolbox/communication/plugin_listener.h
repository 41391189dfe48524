// Receives the messages of the types it is registered for.
#pragma once

#include "wire/message.h"

#include <QString>

#include <functional>
#include <utility>

namespace tolvex {

class PluginListener {
public:
    virtual ~PluginListener() = default;
    virtual void pluginEvent(const Message &message) = 0;
    [[nodiscard]] virtual QString listenerName() const { return QStringLiteral("PluginListener"); }
};

// A listener made of a function, for callers that need no class of their own.
class FunctionListener : public PluginListener {
public:
    FunctionListener(QString name, std::function<void(const Message &)> handler)
        : m_name(std::move(name))
        , m_handler(std::move(handler))
    {
    }
    void pluginEvent(const Message &message) override { m_handler(message); }
    [[nodiscard]] QString listenerName() const override { return m_name; }

private:
    QString m_name;
    std::function<void(const Message &)> m_handler;
};

} // namespace tolvex
