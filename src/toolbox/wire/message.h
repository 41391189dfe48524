// One toolbox message: the whole content of one TCP connection.
#pragma once

#include "wire/message_type.h"
#include "wire/tolvex_url.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolvex {

class ByteSink;
class ByteStream;

class Message {
public:
    // Without a request id the message takes the next value of the toolbox clock. The payload
    // travels as Base64 text; a message built without one carries the empty text.
    Message(QString sourceId, std::optional<QString> targetId, MessageType type, std::optional<TolvexUrl> action,
        const std::optional<QByteArray> &payload = std::nullopt, QString requestId = {});

    [[nodiscard]] const QString &sourceId() const { return m_sourceId; }
    [[nodiscard]] const std::optional<QString> &targetId() const { return m_targetId; }
    [[nodiscard]] const MessageType &type() const { return m_type; }
    // The id as it was read; differs from type().id when the peer sent an unknown id.
    [[nodiscard]] int wireTypeId() const { return m_wireTypeId; }
    [[nodiscard]] const std::optional<TolvexUrl> &action() const { return m_action; }
    [[nodiscard]] const QString &requestId() const { return m_requestId; }
    [[nodiscard]] const std::optional<QString> &payloadString() const { return m_payloadString; }
    // The decoded payload; empty when there is none.
    [[nodiscard]] QByteArray payload() const;

    [[nodiscard]] QString toString() const;
    friend bool operator==(const Message &a, const Message &b);

    void toByteArrayStream(ByteSink &sink) const;
    [[nodiscard]] QByteArray toBytes() const;
    static Message fromByteArray(ByteStream &stream);

private:
    Message() = default;

    QString m_sourceId;
    std::optional<QString> m_targetId;
    MessageType m_type;
    int m_wireTypeId = 0;
    std::optional<TolvexUrl> m_action;
    QString m_requestId;
    std::optional<QString> m_payloadString;
};

} // namespace tolvex
