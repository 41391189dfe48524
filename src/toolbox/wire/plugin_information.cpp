/*
 * Holds and serializes what the master knows of a plugin. The wire form is the type id, the id,
 * the executable, the port, a declaration int and the nested secret with its own framing, then the
 * type id again. Reading turns null strings into empty ones, and any nonzero declaration counts as
 * sharing data.
 */
#include "wire/plugin_information.h"

#include "wire/byte_sink.h"
#include "wire/byte_stream.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

PluginInformation::PluginInformation(
    QString id, QString executable, int port, Declaration declaration, std::optional<CommunicationSecret> secret)
    : m_id(std::move(id))
    , m_executable(std::move(executable))
    , m_port(port)
    , m_declaration(declaration)
    , m_secret(secret ? *secret : CommunicationSecret::random())
{
}

PluginInformation PluginInformation::withPort(int port) const
{
    // Copies everything, the secret included, and changes only the port.
    PluginInformation copy = *this;
    copy.m_port = port;
    return copy;
}

void PluginInformation::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::pluginInformation);
    writeString(sink, m_id);
    writeString(sink, m_executable);
    writeInt(sink, m_port);
    // Writes 1 for doShareData and 0 otherwise.
    writeInt(sink, m_declaration == Declaration::doShareData ? 1 : 0);
    m_secret.toByteArrayStream(sink);
    writeLong(sink, TypeId::pluginInformation);
}

PluginInformation PluginInformation::fromByteArrayStream(ByteStream &stream)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("PluginInformation");
    // This reader passes the step 1 at both identifiers.
    expectIdentifier(stream, typeName, TypeId::pluginInformation, 1);
    QString id = readString(stream);
    QString executable = readString(stream);
    const int port = readInt(stream);
    const Declaration declaration = readInt(stream) != 0 ? Declaration::doShareData : Declaration::doNotShareData;
    // A secret that is empty on the wire comes back as a new random one.
    CommunicationSecret secret = CommunicationSecret::fromByteArrayStream(stream);
    expectIdentifier(stream, typeName, TypeId::pluginInformation, 1);
    return PluginInformation(id.isNull() ? QStringLiteral("") : id,
        executable.isNull() ? QStringLiteral("") : executable, port, declaration, secret);
}

QByteArray PluginInformation::toByteArray() const
{
    // Any std::exception thrown while writing turns into an empty array.
    try {
        ByteSink sink;
        toByteArrayStream(sink);
        sink.close();
        return sink.bytes();
    } catch (const std::exception &) {
        return {};
    }
}

PluginInformation PluginInformation::fromByteArray(const QByteArray &bytes)
{
    // The stream is complete, so input that is too short fails instead of asking for more bytes.
    ByteStream stream(bytes);
    return fromByteArrayStream(stream);
}

} // namespace tolvex
