/*
 * Records every incoming toolbox message and dispatches it to the handler registered for the
 * message's type id. The received and handled counts grow without limit, while the stored list is
 * trimmed to the latest hundred messages. toString reports both counts and their difference as
 * dropped.
 */
#include "toolbox_link/plugin_event_listener.h"

#include "core/debug_log.h"

namespace hw {

namespace {
const Log log(QStringLiteral("tolvex_api_connector"));

// A peer can make the listener hear any number of events; the counts say how many, the
// list keeps only the latest.
constexpr qsizetype keptMessages = 100;
} // namespace

PluginEventListener::PluginEventListener(QString name)
    : name_(std::move(name))
{
}

void PluginEventListener::pluginEvent(const tolvex::Message &message)
{
    log(QStringLiteral("[Eventlistener \"%1\"] received a new event %2 (source: %3, target: %4")
            .arg(name_, message.type().nameText(), message.sourceId(), message.targetId().value_or(QString())));
    // Counted before dispatch, so a message with no handler still counts as received and shows up
    // as dropped.
    ++received_;
    messages_.append(message);
    // Removing one message is enough because exactly one is appended per call: the 101st message
    // pushes out the oldest.
    if (messages_.size() > keptMessages)
        messages_.removeFirst();
    const auto handler = handlers_.find(message.type().id);
    if (handler == handlers_.end()) {
        log(QStringLiteral("Eventlistener %1 does not handle message type %2").arg(name_, message.type().nameText()));
        return;
    }
    ++handled_;
    handler->second(message);
}

void PluginEventListener::setHandler(const tolvex::MessageType &type, Handler handler)
{
    handlers_[type.id] = std::move(handler);
}

QString PluginEventListener::toString() const
{
    const QString head = QStringLiteral("Eventlistener \"%1\"").arg(name_);
    return QStringLiteral("%1 has received %2 messages\n%1 has handled %3 messages\n%1 has dropped %4 messages")
        .arg(head)
        .arg(received_)
        .arg(handled_)
        .arg(received_ - handled_);
}

} // namespace hw
