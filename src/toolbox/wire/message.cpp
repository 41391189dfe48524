/*
 * Builds, compares, writes and reads one toolbox message. The fields are source, optional target,
 * type id, optional action, request id and optional Base64 payload text. Each optional field is
 * preceded on the wire by an int flag of 1 or 0, and the whole message is framed by the message
 * type id at both ends. The reader keeps the raw type id alongside the resolved type, so an
 * unknown id stays visible.
 */
#include "wire/message.h"

#include "base/extended_timestamp.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

Message::Message(QString sourceId, std::optional<QString> targetId, MessageType type, std::optional<TolvexUrl> action,
    const std::optional<QByteArray> &payload, QString requestId)
    : m_sourceId(std::move(sourceId))
    , m_targetId(std::move(targetId))
    , m_type(type)
    , m_wireTypeId(type.id)
    , m_action(std::move(action))
    , m_requestId(requestId.isNull() ? QString::number(ExtendedTimestamp::now()) : std::move(requestId))
    , m_payloadString(payload ? QString::fromLatin1(payload->toBase64()) : QStringLiteral(""))
{
}

QByteArray Message::payload() const
{
    // Only messages read without a payload reach this branch; empty text decodes to an empty array
    // too.
    if (!m_payloadString)
        return {};
    const auto decoded
        = QByteArray::fromBase64Encoding(m_payloadString->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw StorageException(QStringLiteral("payload is not valid Base64"));
    return decoded.decoded;
}

QString Message::toString() const
{
    return QStringLiteral("Message{source=%1, target=%2, type=%3, action=%4, requestId=%5, payload=%6 chars}")
        .arg(m_sourceId, m_targetId.value_or(QStringLiteral("<none>")), m_type.nameText(),
            m_action ? m_action->toString() : QStringLiteral("<none>"), m_requestId)
        .arg(m_payloadString ? m_payloadString->size() : 0);
}

// m_wireTypeId is not compared. Two messages read with different unknown ids both resolve to
// COMAPI_ERROR and compare equal if the rest matches.
bool operator==(const Message &a, const Message &b)
{
    return a.m_sourceId == b.m_sourceId && a.m_targetId == b.m_targetId && a.m_type == b.m_type
        && a.m_action == b.m_action && a.m_requestId == b.m_requestId && a.m_payloadString == b.m_payloadString;
}

void Message::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::message);
    writeString(sink, m_sourceId);
    if (m_targetId) {
        writeInt(sink, 1);
        writeString(sink, *m_targetId);
    } else {
        writeInt(sink, 0);
    }
    writeInt(sink, m_type.id);
    if (m_action) {
        writeInt(sink, 1);
        m_action->toByteArrayStream(sink);
    } else {
        writeInt(sink, 0);
    }
    writeString(sink, m_requestId);
    if (m_payloadString) {
        writeInt(sink, 1);
        writeString(sink, *m_payloadString);
    } else {
        writeInt(sink, 0);
    }
    writeLong(sink, TypeId::message);
}

QByteArray Message::toBytes() const
{
    ByteSink sink;
    toByteArrayStream(sink);
    // The sink hands out no bytes until it is closed.
    sink.close();
    return sink.bytes();
}

Message Message::fromByteArray(ByteStream &stream)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("Message");
    expectIdentifier(stream, typeName, TypeId::message, 1);
    Message m;
    m.m_sourceId = readString(stream);
    // A null source is stored as empty text.
    if (m.m_sourceId.isNull())
        m.m_sourceId = QStringLiteral("");
    // Any nonzero flag counts as present.
    if (readInt(stream) != 0)
        m.m_targetId = readString(stream);
    m.m_wireTypeId = readInt(stream);
    // An unknown id resolves to COMAPI_ERROR, while m_wireTypeId keeps the number that was read.
    m.m_type = MessageType::getById(m.m_wireTypeId).value_or(MessageType::COMAPI_ERROR);
    if (readInt(stream) != 0)
        m.m_action = TolvexUrl::fromByteArrayStream(stream);
    m.m_requestId = readString(stream);
    if (readInt(stream) != 0)
        m.m_payloadString = readString(stream);
    expectIdentifier(stream, typeName, TypeId::message, 2);
    return m;
}

} // namespace tolvex
