/*
 * Reads and writes storable values. The reader peeks at each value's type id and hands off to that
 * type's own reader, while the writer lets each alternative write itself. StorableHashMap keeps
 * its entries in insertion order in a list and compares keys by content. It serializes as type id,
 * count, the key/value pairs, then the type id again, and map nesting is bounded on read.
 */
#include "communication/storable.h"

#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

namespace {
// Maps can hold maps; a peer's nesting is bounded rather than recursed into without end.
constexpr int maxDepth = 16;

Storable readAt(ByteStream &stream, int depth)
{
    // Peeking leaves the stream unconsumed, so the chosen reader still sees its own header. When
    // fewer than 16 bytes are there, an incomplete stream asks for the consumed count plus 16 so
    // the caller retries later; a complete stream fails.
    const QByteArray head = stream.peekBytes(16);
    if (head.size() < 16) {
        if (!stream.isComplete())
            throw NeedMoreBytes { stream.consumed() + 16 };
        throw StorageException(QStringLiteral("unexpected end of stream (wanted 16 bytes, %1 left)").arg(head.size()));
    }
    // Bytes 8 to 15 of the head are read as the type id that picks the reader.
    const qint64 id = SerializerHelper::byteArrayToInt(head.mid(8, 8), 8);
    switch (id) {
    case TypeId::tolvexUrl:
        return TolvexUrl::fromByteArrayStream(stream);
    case TypeId::menuItem:
        return MenuItem::fromByteArrayStream(stream);
    case TypeId::storableHashMap: {
        // The top level starts at depth 0, and each map reads its entries at its own depth plus
        // one. So sixteen maps inside one another are read, and a seventeenth throws.
        if (depth >= maxDepth)
            throw StorageException(QStringLiteral("maps nested too deep"));
        auto map = std::make_shared<StorableHashMap>();
        map->readAt(stream, depth + 1);
        return map;
    }
    case TypeId::pluginInformation:
        return PluginInformation::fromByteArrayStream(stream);
    case TypeId::storableString:
        return StorableString::fromByteArrayStream(stream);
    default:
        throw StorageException(QStringLiteral("unable to parse %1").arg(id));
    }
}
} // namespace

void StorableString::toByteArrayStream(ByteSink &sink) const
{
    SerializerHelper::writeLong(sink, TypeId::storableString);
    SerializerHelper::writeString(sink, value);
}

StorableString StorableString::fromByteArrayStream(ByteStream &stream)
{
    SerializerHelper::expectIdentifier(stream, QStringLiteral("StorableString"), TypeId::storableString, 1);
    return StorableString { SerializerHelper::readString(stream) };
}

void writeStorable(ByteSink &sink, const Storable &value)
{
    std::visit(
        [&](const auto &v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::shared_ptr<StorableHashMap>>)
                v->toByteArrayStream(sink);
            else
                v.toByteArrayStream(sink);
        },
        value);
}

Storable readObject(ByteStream &stream)
{
    return readAt(stream, 0);
}

bool storableEquals(const Storable &a, const Storable &b)
{
    if (a.index() != b.index())
        return false;
    // Maps are held by shared pointer, so plain variant equality would compare pointers; this
    // compares contents in order instead. Two maps with the same entries in a different order are
    // unequal, two null pointers are equal, and a null and a non-null pointer are not.
    if (const auto *ma = std::get_if<std::shared_ptr<StorableHashMap>>(&a)) {
        const auto &mb = std::get<std::shared_ptr<StorableHashMap>>(b);
        if (!*ma || !mb)
            return *ma == mb;
        if ((*ma)->size() != mb->size())
            return false;
        for (qsizetype i = 0; i < mb->size(); ++i) {
            if (!storableEquals((*ma)->entries()[i].first, mb->entries()[i].first)
                || !storableEquals((*ma)->entries()[i].second, mb->entries()[i].second))
                return false;
        }
        return true;
    }
    return a == b;
}

void StorableHashMap::put(Storable key, Storable value)
{
    for (auto &entry : m_entries) {
        // This is a linear search: an existing key gets the new value in its old position, and a
        // new key is appended.
        if (storableEquals(entry.first, key)) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.append({ std::move(key), std::move(value) });
}

const Storable *StorableHashMap::get(const Storable &key) const
{
    for (const auto &entry : m_entries) {
        if (storableEquals(entry.first, key))
            return &entry.second;
    }
    return nullptr;
}

bool StorableHashMap::remove(const Storable &key)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (storableEquals(m_entries[i].first, key)) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

void StorableHashMap::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::storableHashMap);
    // The count is cast to a 32-bit int.
    writeInt(sink, static_cast<qint32>(m_entries.size()));
    for (const auto &[key, value] : m_entries) {
        writeStorable(sink, key);
        writeStorable(sink, value);
    }
    writeLong(sink, TypeId::storableHashMap);
}

void StorableHashMap::readAt(ByteStream &stream, int depth)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("StorableHashMap");
    // Clearing first makes a read replace the map's contents rather than merge into them.
    clear();
    expectIdentifier(stream, typeName, TypeId::storableHashMap, 1);
    const qint32 count = readInt(stream);
    // Reading goes through put, so a key repeated in the stream keeps its first position and its
    // last value. A negative count reads no entries before the closing id is checked.
    for (qint32 i = 0; i < count; ++i) {
        Storable key = tolvex::readAt(stream, depth);
        Storable value = tolvex::readAt(stream, depth);
        put(std::move(key), std::move(value));
    }
    expectIdentifier(stream, typeName, TypeId::storableHashMap, 2);
}

} // namespace tolvex
