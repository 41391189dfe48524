/*
 * Reads and writes search criteria in the toolbox wire format. A type id comes first, then the
 * count of patterns, then one pair of field name and pattern per pattern, then the same type id
 * again. The reader checks both ids and rebuilds the pattern map from what it finds between them.
 */
#include "storage/search_criteria.h"

#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

namespace {
// Any id other than the search-criteria type id fails with the fixed text, and `which` tells the
// start check from the end check.
void checkId(ByteStream &stream, const char *which)
{
    // The toolbox names this reader's failure after the exception type; peers match the text.
    if (SerializerHelper::readLong(stream) != TypeId::searchCriteria)
        throw StorageException(QStringLiteral("failed to parse StorageException (%1)").arg(QLatin1String(which)));
}
} // namespace

void SearchCriteria::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::searchCriteria);
    writeInt(sink, static_cast<qint32>(m_patterns.size()));
    // The map iterates in Field order, so the same criteria always give the same bytes.
    for (const auto &[field, pattern] : m_patterns) {
        writeString(sink, fieldName(field));
        writeString(sink, pattern);
    }
    writeLong(sink, TypeId::searchCriteria);
}

SearchCriteria SearchCriteria::fromByteArrayStream(ByteStream &stream)
{
    using namespace SerializerHelper;
    checkId(stream, "bad stream?");
    SearchCriteria criteria;
    // Drops the default path pattern the constructor set, so the result holds only the patterns
    // that were read.
    criteria.m_patterns.clear();
    const qint32 count = readInt(stream);
    // A count of zero or below reads no pairs and leaves the map empty.
    for (qint32 i = 0; i < count; ++i) {
        const QString name = readString(stream);
        const QString pattern = readString(stream);
        const auto field = fieldFromString(name);
        if (!field)
            throw StorageException(QStringLiteral("unknown search field %1").arg(name));
        // A field name sent twice keeps the last pattern read.
        criteria.m_patterns[*field] = pattern;
    }
    checkId(stream, "bad stream end?");
    return criteria;
}

} // namespace tolvex
