// The plugin's TCP side on the IPv4 loopback: a listener that reads one message per
// connection, and the sender that delivers one message per connection.
//
// Any local program can connect to the listener, so every connection is bounded: its size,
// how long it may stay silent and how many may be open at once. A connection that breaks a
// bound or does not hold one well-formed message of a known type is logged and closed; the
// listener keeps serving.
#pragma once

#include "wire/message.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTcpServer>

#include <chrono>
#include <functional>

namespace tolvex {

enum class SendOutcome { sent, refused };

class TolvexCommunicator : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxMessageBytes = 16 * 1024 * 1024;
        std::chrono::milliseconds idleTimeout { 30'000 };
        int maxConnections = 64;
    };

    explicit TolvexCommunicator(std::function<void(const Message &)> onMessage, QObject *parent = nullptr);

    // Listens on 127.0.0.1 (port 0: the system chooses). Throws a CommunicationException when
    // the port cannot be bound. Does nothing when already listening.
    void start(quint16 port);
    [[nodiscard]] quint16 port() const;
    void setLimits(const Limits &limits) { m_limits = limits; }
    [[nodiscard]] const Limits &limits() const { return m_limits; }

    // Connects, writes, flushes and closes. A refused connection is an outcome, not an error;
    // any other socket failure throws a CommunicationException with the system's text.
    static QCoro::Task<SendOutcome> sendMessage(quint16 port, QByteArray bytes);

signals:
    // A connection was refused; for logs and tests.
    void connectionRejected(const QString &reason);

private:
    void acceptPending();

    std::function<void(const Message &)> m_onMessage;
    QTcpServer *m_server = nullptr;
    Limits m_limits;
    int m_open = 0;
};

} // namespace tolvex
