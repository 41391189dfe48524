/*
 * Creates and carries the secret a plugin registers with. The secret is written as a type id, the
 * Base64 text of its bytes, and the type id again. The reader checks both ids, decodes the text
 * strictly, and replaces an empty secret with a new random one.
 */
#include "wire/communication_secret.h"

#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

#include <QRandomGenerator>

namespace tolvex {

CommunicationSecret CommunicationSecret::random()
{
    QByteArray bytes(32, '\0');
    // Fills all 32 bytes from the system generator, which QRandomGenerator provides as a
    // cryptographically secure source.
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return CommunicationSecret(bytes);
}

CommunicationSecret::CommunicationSecret(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

void CommunicationSecret::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::communicationSecret);
    writeString(sink, QString::fromLatin1(m_bytes.toBase64()));
    writeLong(sink, TypeId::communicationSecret);
}

CommunicationSecret CommunicationSecret::fromByteArrayStream(ByteStream &stream)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("CommunicationSecret");
    expectIdentifier(stream, typeName, TypeId::communicationSecret, 1);
    const QString text = readString(stream);
    expectIdentifier(stream, typeName, TypeId::communicationSecret, 2);
    // With AbortOnBase64DecodingErrors, any character outside Base64 makes the decode fail instead
    // of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw StorageException(QStringLiteral("communication secret is not valid Base64"));
    // Empty text decodes to no bytes; the fresh random secret then differs from what the peer
    // sent.
    if (decoded.decoded.isEmpty())
        return random();
    return CommunicationSecret(decoded.decoded);
}

} // namespace tolvex
