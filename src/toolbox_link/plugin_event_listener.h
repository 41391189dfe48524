#pragma once

#include "communication/plugin_listener.h"

#include <QList>

#include <functional>
#include <map>

namespace hw {

// Receives every toolbox event of the game and hands each to the handler of its type.
class PluginEventListener : public tolvex::PluginListener {
public:
    using Handler = std::function<void(const tolvex::Message &)>;

    explicit PluginEventListener(QString name);

    void pluginEvent(const tolvex::Message &message) override;
    [[nodiscard]] QString listenerName() const override { return name_; }

    // A second handler for the same type replaces the first.
    void setHandler(const tolvex::MessageType &type, Handler handler);

    [[nodiscard]] int receivedCount() const { return received_; }
    [[nodiscard]] int handledCount() const { return handled_; }
    [[nodiscard]] const QList<tolvex::Message> &messages() const { return messages_; }
    [[nodiscard]] QString toString() const;

private:
    int received_ = 0;
    int handled_ = 0;
    QList<tolvex::Message> messages_;
    std::map<int, Handler> handlers_;
    QString name_;
};

} // namespace hw
