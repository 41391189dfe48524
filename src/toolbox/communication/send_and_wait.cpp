/*
 * Sends a request through the API and suspends until a temporary listener catches the matching
 * reply, or the reply time-out passes. The catcher is registered for the response types before the
 * send, and a guard removes it on every exit, including a throw from the send.
 */
#include "communication/send_and_wait.h"

#include "communication/signal_latch.h"
#include "wire/serialized_exception.h"

namespace tolvex::CommunicationHelper {

namespace {
// Keeps the first message that answers the request: same request id, from the request's target
// back to its source.
class ReplyCatcher : public QObject, public PluginListener {
    Q_OBJECT
public:
    explicit ReplyCatcher(const Message &request)
        : m_requestId(request.requestId())
        , m_from(request.targetId().value_or(QString()))
        , m_to(request.sourceId())
    {
    }
    void pluginEvent(const Message &message) override
    {
        // A reply matches only when its request id equals the request's and its source and target
        // are the request's target and source swapped. A request without a target waits for a
        // reply whose source is the empty string. Once a reply is kept, later matches are ignored.
        if (reply || message.requestId() != m_requestId || message.sourceId() != m_from
            || message.targetId().value_or(QString()) != m_to)
            return;
        reply = message;
        emit caught();
    }
    [[nodiscard]] QString listenerName() const override { return QStringLiteral("ReplyCatcher(%1)").arg(m_requestId); }

    std::optional<Message> reply;
signals:
    void caught();

private:
    QString m_requestId;
    QString m_from;
    QString m_to;
};

struct ListenerGuard {
    CommunicationApi &api;
    QList<MessageType> types;
    PluginListener *listener;
    ~ListenerGuard() { api.deregisterListener(types, listener); }
};
} // namespace

QCoro::Task<Message> sendAndWait(CommunicationApi &api, Message message, QList<MessageType> responseTypes)
{
    ReplyCatcher catcher(message);
    api.registerListener(responseTypes, &catcher);
    // The guard is declared after the catcher, so it deregisters the listener before the catcher
    // is destroyed.
    ListenerGuard guard { api, responseTypes, &catcher };
    // Set before sending: the reply may arrive before the send has finished.
    SignalLatch replied(api.timing().replyTimeout);
    replied.wakeOn(&catcher, &ReplyCatcher::caught);
    co_await api.sendMessage(message);
    // If the reply arrived during the send, the latch is already released and this returns at
    // once. Otherwise it waits up to replyTimeout, and a time-out leaves reply empty.
    co_await replied;
    if (!catcher.reply)
        throw CommunicationException(QStringLiteral("timeout reached while waiting for reply"));
    co_return *catcher.reply;
}

QCoro::Task<Message> sendAndWait(CommunicationApi &api, Message message)
{
    static const QList<MessageType> comapiReplies { MessageType::COMAPI_SUCCESS, MessageType::COMAPI_ERROR };
    return sendAndWait(api, std::move(message), comapiReplies);
}

} // namespace tolvex::CommunicationHelper

#include "send_and_wait.moc"
