#include "communication/communicator.h"

#include "base/tolvex_log.h"
#include "communication/signal_latch.h"
#include "wire/byte_stream.h"
#include "wire/serialized_exception.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace tolvex {

namespace {
constexpr int socketTimeoutMs = 30'000;

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Reads one message from one accepted connection. The message has no length prefix, so the
// reader tries again whenever enough bytes for its last shortfall have arrived, and for the
// last time when the peer closes.
class IncomingConnection : public QObject {
public:
    IncomingConnection(QTcpSocket *socket, const TolvexCommunicator::Limits &limits,
        std::function<void(const Message &)> deliver, std::function<void(const QString &)> reject,
        std::function<void()> closed)
        : m_socket(socket)
        , m_limits(limits)
        , m_deliver(std::move(deliver))
        , m_reject(std::move(reject))
        , m_closed(std::move(closed))
    {
        setParent(socket);
        m_idle.setSingleShot(true);
        m_idle.setInterval(m_limits.idleTimeout);
        connect(&m_idle, &QTimer::timeout, this,
            [this] { refuse(QStringLiteral("peer sent nothing for %1 ms").arg(m_limits.idleTimeout.count())); });
        connect(socket, &QTcpSocket::readyRead, this, &IncomingConnection::readAvailable);
        connect(socket, &QTcpSocket::disconnected, this, [this] { finishInput(); });
        m_idle.start();
        readAvailable();
    }

    ~IncomingConnection() override
    {
        if (m_closed)
            m_closed();
    }

private:
    void readAvailable()
    {
        if (m_done)
            return;
        // Only what has arrived: a read sized to the bound would allocate the whole bound for
        // every chunk.
        const qint64 room = m_limits.maxMessageBytes - m_buffer.size();
        const qint64 wanted = qMin(m_socket->bytesAvailable(), room + 1);
        if (wanted <= 0)
            return;
        const QByteArray chunk = m_socket->read(wanted);
        m_idle.start();
        m_buffer.append(chunk);
        if (m_buffer.size() > m_limits.maxMessageBytes) {
            refuse(QStringLiteral("message longer than %1 bytes").arg(m_limits.maxMessageBytes));
            return;
        }
        if (m_buffer.size() >= m_needed)
            tryRead(false);
    }

    void finishInput()
    {
        if (m_done)
            return;
        m_buffer.append(m_socket->readAll());
        if (m_buffer.isEmpty()) {
            close();
            return;
        }
        tryRead(true);
    }

    void tryRead(bool complete)
    {
        ByteStream stream(m_buffer, complete);
        try {
            const Message message = Message::fromByteArray(stream);
            if (message.type().id != message.wireTypeId()) {
                refuse(QStringLiteral("unknown message type id %1").arg(message.wireTypeId()));
                return;
            }
            if (stream.available() > 0) {
                refuse(QStringLiteral("%1 bytes after the message").arg(stream.available()));
                return;
            }
            m_done = true;
            close();
            m_deliver(message);
        } catch (const NeedMoreBytes &more) {
            if (more.needed > m_limits.maxMessageBytes) {
                refuse(QStringLiteral("announced length exceeds %1 bytes").arg(m_limits.maxMessageBytes));
                return;
            }
            m_needed = more.needed;
        } catch (const std::exception &error) {
            refuse(QStringLiteral("unreadable message: %1").arg(QString::fromUtf8(error.what())));
        }
    }

    void refuse(const QString &reason)
    {
        if (m_done)
            return;
        m_done = true;
        const QString line = QStringLiteral("refused connection from %1: %2")
                                 .arg(m_socket->peerAddress().toString(), reason.left(300));
        logWarning(line);
        m_reject(reason);
        close();
    }

    void close()
    {
        m_done = true;
        m_idle.stop();
        m_buffer.clear();
        m_socket->disconnect(this);
        m_socket->abort();
        // Delivery resumes the code that waits for the message while the socket still emits,
        // and that code may end the communicator: the socket must not go with it.
        m_socket->setParent(nullptr);
        m_socket->deleteLater();
    }

    QTcpSocket *m_socket;
    TolvexCommunicator::Limits m_limits;
    std::function<void(const Message &)> m_deliver;
    std::function<void(const QString &)> m_reject;
    std::function<void()> m_closed;
    QTimer m_idle;
    QByteArray m_buffer;
    qint64 m_needed = 0;
    bool m_done = false;
};
} // namespace

TolvexCommunicator::TolvexCommunicator(std::function<void(const Message &)> onMessage, QObject *parent)
    : QObject(parent)
    , m_onMessage(std::move(onMessage))
{
}

void TolvexCommunicator::start(quint16 port)
{
    if (m_server)
        return;
    auto *server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, port)) {
        const QString reason = server->errorString();
        delete server;
        throw CommunicationException(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(reason));
    }
    m_server = server;
    connect(m_server, &QTcpServer::newConnection, this, &TolvexCommunicator::acceptPending);
    logInfo(QStringLiteral("listening on 127.0.0.1:%1").arg(m_server->serverPort()));
}

quint16 TolvexCommunicator::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void TolvexCommunicator::acceptPending()
{
    // A message complete on arrival is delivered here, and the code it resumes may end us.
    const QPointer<TolvexCommunicator> alive(this);
    while (QTcpSocket *socket = alive ? m_server->nextPendingConnection() : nullptr) {
        if (m_open >= m_limits.maxConnections) {
            logWarning(QStringLiteral("refused connection: %1 connections already open").arg(m_open));
            emit connectionRejected(QStringLiteral("too many connections"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_open;
        QPointer<TolvexCommunicator> self(this);
        new IncomingConnection(
            socket, m_limits,
            [self](const Message &message) {
                if (!self)
                    return;
                try {
                    self->m_onMessage(message);
                } catch (const std::exception &error) {
                    logWarning(QStringLiteral("handling a message failed: %1").arg(QString::fromUtf8(error.what())));
                }
            },
            [self](const QString &reason) {
                if (self)
                    emit self->connectionRejected(reason);
            },
            [self] {
                if (self)
                    --self->m_open;
            });
    }
}

QCoro::Task<SendOutcome> TolvexCommunicator::sendMessage(quint16 port, QByteArray bytes)
{
    // The waits below resume inside the socket's own signals, so the socket is deleted later,
    // never while it emits.
    const std::unique_ptr<QTcpSocket, DeleteLater> socket(new QTcpSocket);
    QElapsedTimer clock;
    clock.start();
    socket->connectToHost(QHostAddress::LocalHost, port);
    // A refused connection ends in the unconnected state with an error, not in connected().
    while (socket->state() != QAbstractSocket::ConnectedState && socket->state() != QAbstractSocket::UnconnectedState
        && clock.elapsed() < socketTimeoutMs) {
        SignalLatch latch(std::chrono::milliseconds(socketTimeoutMs - clock.elapsed()));
        latch.wakeOn(socket.get(), &QAbstractSocket::connected);
        latch.wakeOn(socket.get(), &QAbstractSocket::errorOccurred);
        co_await latch;
    }
    if (socket->state() != QAbstractSocket::ConnectedState) {
        if (socket->error() == QAbstractSocket::ConnectionRefusedError)
            co_return SendOutcome::refused;
        throw CommunicationException(socket->errorString());
    }
    socket->write(bytes);
    // Hands the bytes to the system now instead of on the next turn of the event loop; what the
    // system does not take yet is written as it drains.
    socket->flush();
    while (socket->bytesToWrite() > 0) {
        SignalLatch latch { std::chrono::milliseconds(socketTimeoutMs) };
        latch.wakeOn(socket.get(), &QIODevice::bytesWritten);
        latch.wakeOn(socket.get(), &QAbstractSocket::errorOccurred);
        if (!co_await latch || socket->state() != QAbstractSocket::ConnectedState)
            throw CommunicationException(socket->errorString());
    }
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState) {
        SignalLatch latch { std::chrono::milliseconds(socketTimeoutMs) };
        latch.wakeOn(socket.get(), &QAbstractSocket::disconnected);
        latch.wakeOn(socket.get(), &QAbstractSocket::errorOccurred);
        co_await latch;
    }
    co_return SendOutcome::sent;
}

} // namespace tolvex
