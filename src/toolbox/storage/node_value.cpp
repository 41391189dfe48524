/*
 * Stores a value's texts and descriptions in maps keyed by normalised locale tags, picks among
 * them by a language range, and writes and reads them framed by the value type id. Tags are
 * normalised both when put and when read from a stream, so the lookups in pick() compare
 * normalised forms on both sides.
 */
#include "storage/node_value.h"

#include "base/extended_timestamp.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

namespace {
const QString defaultTag = QString::fromLatin1(NodeValue::defaultLocale);

void writeMap(ByteSink &sink, const QMap<QString, QString> &map)
{
    SerializerHelper::writeInt(sink, static_cast<qint32>(map.size()));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        SerializerHelper::writeString(sink, it.key());
        SerializerHelper::writeString(sink, it.value());
    }
}

QMap<QString, QString> readMap(ByteStream &stream)
{
    QMap<QString, QString> map;
    const qint32 count = SerializerHelper::readInt(stream);
    for (qint32 i = 0; i < count; ++i) {
        const QString tag = SerializerHelper::readString(stream);
        // Tags are normalised as they are read in; two tags that normalise to the same form keep
        // the later text.
        map.insert(NodeValue::normalizeTag(tag), SerializerHelper::readString(stream));
    }
    return map;
}

void checkId(ByteStream &stream, const char *which)
{
    if (SerializerHelper::readLong(stream) != TypeId::nodeValue)
        throw StorageException(QStringLiteral("failed to parse NodeValueImpl (%1)").arg(QLatin1String(which)));
}
} // namespace

NodeValue::NodeValue(
    QString key, const QString &value, QString type, const QString &description, std::optional<qint64> lastModified)
    : m_key(std::move(key))
    , m_type(std::move(type))
    , m_lastModified(lastModified ? *lastModified : ExtendedTimestamp::now())
{
    // A null value or description leaves its map empty, while an empty but non-null string is
    // stored.
    if (!value.isNull())
        m_values.insert(defaultTag, value);
    if (!description.isNull())
        m_descriptions.insert(defaultTag, description);
}

QString NodeValue::normalizeTag(const QString &tag)
{
    // Every stored value's tags pass through here on each read, so no regular expression:
    // compiling one per tag was most of a storage round trip.
    QString unified = tag.trimmed();
    // Example: " EN_latn_us " is trimmed, becomes "EN-latn-us" and ends as "en-Latn-US"; empty
    // parts are dropped, so "en--us" gives "en-US".
    unified.replace(QLatin1Char('_'), QLatin1Char('-'));
    QStringList parts = unified.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString &p = parts[i];
        // The first part is the language; after it a script has four letters, a region two
        // letters or three digits.
        if (i > 0 && p.size() == 4)
            p = p.left(1).toUpper() + p.mid(1).toLower();
        else if (i > 0 && (p.size() == 2 || (p.size() == 3 && p.front().isDigit())))
            p = p.toUpper();
        else
            p = p.toLower();
    }
    return parts.join(QLatin1Char('-'));
}

QString NodeValue::pick(const QMap<QString, QString> &map, const QString &languageRange)
{
    // An empty map yields a null string.
    if (map.isEmpty())
        return map.value(defaultTag);
    const QStringList wanted = languageRange.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // First pass: each wanted locale is looked up as a whole tag, in the order given.
    for (const QString &locale : wanted) {
        const auto it = map.constFind(normalizeTag(locale));
        if (it != map.cend())
            return *it;
    }
    // Second pass: only the language part is used. With texts under "en" and "de", the range
    // "de-AT fr" finds nothing in the first pass and returns the "de" text here.
    for (const QString &locale : wanted) {
        const auto it = map.constFind(normalizeTag(locale).section(QLatin1Char('-'), 0, 0));
        if (it != map.cend())
            return *it;
    }
    return map.value(defaultTag);
}

void NodeValue::put(QMap<QString, QString> &map, const QString &locale, const QString &text)
{
    const QString tag = normalizeTag(locale);
    // Example: setting "de" on a value with no "en" text throws; "EN" normalises to the default
    // tag and is always accepted.
    if (tag != defaultTag && !map.contains(defaultTag))
        throw StorageException(QStringLiteral("undefined string for locale %1 Locale %2").arg(defaultTag, tag));
    map.insert(tag, text);
}

QString NodeValue::toString() const
{
    QString text = m_key;
    if (!m_type.isNull())
        text += QLatin1Char(':') + m_type;
    QStringList parts;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        QString escaped = it.value();
        // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is
        // not doubled again: a"b prints as a\"b.
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        parts << it.key() + QStringLiteral("=>\"") + escaped + QLatin1Char('"');
    }
    return text + QStringLiteral("={") + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

void NodeValue::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::nodeValue);
    writeString(sink, m_key);
    // QMap iterates in key order, so tags are written sorted; fromByteArrayStream() reads the
    // fields in this same order.
    writeMap(sink, m_values);
    writeString(sink, m_type);
    writeLong(sink, m_lastModified);
    writeMap(sink, m_descriptions);
    writeLong(sink, TypeId::nodeValue);
}

NodeValue NodeValue::fromByteArrayStream(ByteStream &stream)
{
    using namespace SerializerHelper;
    checkId(stream, "bad stream?");
    // The private default constructor skips the clock stamp, and every field is then taken from
    // the stream.
    NodeValue v;
    v.m_key = readString(stream);
    v.m_values = readMap(stream);
    v.m_type = readString(stream);
    v.m_lastModified = readLong(stream);
    v.m_descriptions = readMap(stream);
    checkId(stream, "bad stream end?");
    return v;
}

} // namespace tolvex
