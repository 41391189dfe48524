/*
 * Builds, prints and serialises a plugin operation address. The constructor normalises and
 * validates the three parts. The stream form wraps the three strings between two copies of the
 * type identifier. Reading checks both identifiers and then builds the object through the same
 * constructor, so stored data meets the same rules.
 */
#include "wire/tolvex_url.h"

#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

TolvexUrl::TolvexUrl(const QString &protocol, const QString &pluginId, const QString &path)
    : m_protocol(protocol.isNull() ? QStringLiteral("tolvex") : protocol)
    , m_pluginId(pluginId)
    , m_path(path == QLatin1String("null") || path.isNull() ? QStringLiteral("") : path)
{
    if (m_protocol.isEmpty())
        throw MalformedUrlException(QStringLiteral("protocol cannot be empty"));
    if (m_pluginId.isEmpty())
        throw MalformedUrlException(QStringLiteral("pluginId cannot be null nor empty"));
}

QString TolvexUrl::toString() const
{
    return m_protocol + QStringLiteral("://") + m_pluginId + QLatin1Char('/') + m_path;
}

void TolvexUrl::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::tolvexUrl);
    writeString(sink, m_protocol);
    writeString(sink, m_pluginId);
    writeString(sink, m_path);
    writeLong(sink, TypeId::tolvexUrl);
}

TolvexUrl TolvexUrl::fromByteArrayStream(ByteStream &stream)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("TolvexUrl");
    expectIdentifier(stream, typeName, TypeId::tolvexUrl, 1);
    // The three strings must be read in the order toByteArrayStream wrote them.
    const QString protocol = readString(stream);
    const QString pluginId = readString(stream);
    const QString path = readString(stream);
    expectIdentifier(stream, typeName, TypeId::tolvexUrl, 2);
    // A stored null reads as empty, so a missing protocol fails instead of turning into "tolvex".
    return TolvexUrl(protocol.isNull() ? QStringLiteral("") : protocol, pluginId, path);
}

} // namespace tolvex
