/*
 * Holds a storage node as ordered ordinal pairs, keyed values and child nodes, checks path rules
 * on construction and in set(), and writes and reads the whole tree in a binary form framed by the
 * node type id. Field changes go through set(), which validates the field, stores the text and
 * restamps lastModified; value changes also stamp the node and copy that time onto the value.
 * Accessors for owner, visibility, time, values and children refuse a skeleton until loadFrom()
 * fills it. readAt() rebuilds a tree recursively and stops at maxDepth.
 */
#include "storage/node.h"

#include "base/extended_timestamp.h"
#include "storage/node_path.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

#include <QDateTime>

namespace tolvex {

namespace {
// A peer can nest children without end; deeper trees are refused rather than recursed into.
constexpr int maxDepth = 64;

// A path must start with ":" and may end with one only when it is the root: ":a" and ":" pass,
// while "a" and ":a:" throw.
void checkEnds(const QString &path)
{
    const QString colon = QStringLiteral(":");
    if (!path.startsWith(colon) || (path.endsWith(colon) && path != colon))
        throw StorageException(QStringLiteral("illegal name (got %1)").arg(path));
}

// Two separators in a row would mean an empty name, as in ":a::b".
void checkNoEmptyName(const QString &path)
{
    if (path.contains(QStringLiteral("::")))
        throw StorageException(QStringLiteral("path must not contain two : in a row (got %1)").arg(path));
}

void checkPath(const QString &path)
{
    checkEnds(path);
    checkNoEmptyName(path);
}

// Each node is framed by the node type id before and after its content; a mismatch at either end
// means the stream is not positioned at a node.
void checkId(ByteStream &stream, const char *which)
{
    if (SerializerHelper::readLong(stream) != TypeId::node)
        throw StorageException(QStringLiteral("failed to parse NodeImpl (%1)").arg(QLatin1String(which)));
}
} // namespace

Node::Node(const QString &name, const QString &owner, const std::optional<QString> &path, Visibility visibility)
{
    // Example: name "b" with path ":a" gives ":a:b"; with path ":" it gives ":b" rather than
    // "::b"; with no path, "b" alone fails checkEnds because it lacks the leading ":".
    const QString colon = QStringLiteral(":");
    if (path && name.contains(colon))
        throw StorageException(QStringLiteral("name may not contain a \":\" when providing a name"));
    QString full = name;
    if (path)
        full = *path == colon ? colon + name : *path + colon + name;
    checkEnds(full);
    if (path) {
        if (!path->startsWith(colon))
            throw StorageException(QStringLiteral("path must start with a :"));
        if (path->endsWith(colon) && *path != colon)
            throw StorageException(QStringLiteral("path must not end with a :"));
    }
    checkNoEmptyName(full);
    // The path is appended directly, without a stamp. setOwner then adds owner and lastModified,
    // so a new node's ordinals are path, owner, lastModified and visibility, in that order.
    m_ordinals.append({ Field::path, full });
    setOwner(owner);
    // setOrdinal does not restamp, so the time set through setOwner stays.
    setOrdinal(Field::visibility, visibilityText(visibility));
}

QString Node::path() const
{
    return ordinal(Field::path).value_or(QString());
}

QString Node::name() const
{
    return NodePath::nameOf(path());
}

std::optional<QString> Node::parentPath() const
{
    return NodePath::parentOf(path());
}

// An absent tombstone ordinal compares unequal, so a node without one is not a tombstone.
bool Node::isTombstone() const
{
    return ordinal(Field::tombstone) == QStringLiteral("true");
}

void Node::requireLoaded() const
{
    if (m_skeleton)
        throw StorageException(QStringLiteral("Illegal access to non skeletal ordinal"));
}

QString Node::owner() const
{
    requireLoaded();
    return ordinal(Field::owner).value_or(QString::fromLatin1(unsetOwner));
}

Visibility Node::visibility() const
{
    requireLoaded();
    return visibilityFromText(ordinal(Field::visibility).value_or(QString()));
}

qint64 Node::lastModified() const
{
    requireLoaded();
    // A missing or non-numeric time reads as 0, because toLongLong returns 0 when conversion
    // fails.
    return ordinal(Field::lastModified).value_or(QString()).toLongLong();
}

std::optional<QString> Node::ordinal(Field field) const
{
    for (const auto &[f, text] : m_ordinals) {
        if (f == field)
            return text;
    }
    return std::nullopt;
}

// Updates the first pair for this field in place and keeps its position; with none, it removes
// that pair. An absent field is appended only when a value is given, so removing a missing field
// does nothing.
void Node::setOrdinal(Field field, const std::optional<QString> &value)
{
    for (qsizetype i = 0; i < m_ordinals.size(); ++i) {
        if (m_ordinals[i].first != field)
            continue;
        if (value)
            m_ordinals[i].second = *value;
        else
            m_ordinals.removeAt(i);
        return;
    }
    if (value)
        m_ordinals.append({ field, *value });
}

void Node::stamp(qint64 millis)
{
    setOrdinal(Field::lastModified, QString::number(millis));
}

void Node::set(Field field, const std::optional<QString> &value)
{
    // Only owner, path, visibility, lastModified, expiry and tombstone may be set; name, key,
    // value and type reach the default case and throw.
    switch (field) {
    case Field::owner:
        if (value && value->contains(QLatin1Char(':')))
            throw StorageException(QStringLiteral("owner may not contain \":\" character"));
        break;
    case Field::path:
        if (value)
            checkPath(*value);
        break;
    case Field::visibility:
    case Field::lastModified:
    case Field::expiry:
        break;
    case Field::tombstone:
        // Any value other than "true", none included, stores "false". The node is stamped here
        // because this case returns before the common stamp below.
        setOrdinal(field, value == QStringLiteral("true") ? QStringLiteral("true") : QStringLiteral("false"));
        stamp(ExtendedTimestamp::now());
        return;
    default:
        throw StorageException(QStringLiteral("unable to set field %1").arg(fieldName(field)));
    }
    setOrdinal(field, value);
    // A lastModified that was just set would otherwise be overwritten at once by a fresh stamp.
    if (field != Field::lastModified)
        stamp(ExtendedTimestamp::now());
}

void Node::setOwner(const QString &owner)
{
    set(Field::owner, owner);
}

qsizetype Node::valueIndex(const QString &key) const
{
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values[i].key() == key)
            return i;
    }
    return -1;
}

void Node::addValue(NodeValue value)
{
    requireLoaded();
    if (valueIndex(value.key()) >= 0)
        throw StorageException(
            QStringLiteral("value \"%1\" does already exist in the node \"%2\"").arg(value.key(), path()));
    // The node is stamped first and the value copies the node's new time, so both carry the same
    // millisecond.
    stamp(QDateTime::currentMSecsSinceEpoch());
    value.setLastModified(lastModified());
    m_values.append(std::move(value));
}

void Node::addOrUpdateValue(NodeValue value)
{
    stamp(QDateTime::currentMSecsSinceEpoch());
    value.setLastModified(ordinal(Field::lastModified).value_or(QString()).toLongLong());
    const qsizetype at = valueIndex(value.key());
    // A value with the same key is replaced at its position; otherwise the new value is appended.
    if (at >= 0)
        m_values[at] = std::move(value);
    else
        m_values.append(std::move(value));
}

void Node::updateValue(NodeValue value)
{
    requireLoaded();
    const qsizetype at = valueIndex(value.key());
    // Throws when the key is absent, before anything is stamped.
    if (at < 0)
        throw StorageException(QStringLiteral("Value %1 not found in node %2").arg(value.key(), name()));
    stamp(ExtendedTimestamp::now());
    value.setLastModified(lastModified());
    m_values[at] = std::move(value);
}

std::optional<NodeValue> Node::removeValue(const QString &key)
{
    requireLoaded();
    stamp(QDateTime::currentMSecsSinceEpoch());
    const qsizetype at = valueIndex(key);
    if (at < 0)
        return std::nullopt;
    return m_values.takeAt(at);
}

std::optional<NodeValue> Node::getValue(const QString &key) const
{
    requireLoaded();
    const qsizetype at = valueIndex(key);
    if (at < 0)
        return std::nullopt;
    return m_values[at];
}

QList<NodeValue> Node::getValues() const
{
    requireLoaded();
    return m_values;
}

void Node::addChild(Node child)
{
    requireLoaded();
    const QString childName = child.name();
    // A child whose name is already present is dropped silently, and the first child of that name
    // is kept.
    for (const Node &existing : m_children) {
        if (existing.name() == childName)
            return;
    }
    m_children.push_back(std::move(child));
}

void Node::removeChild(const QString &childName)
{
    requireLoaded();
    // Removes every child with that name; an unknown name changes nothing.
    std::erase_if(m_children, [&](const Node &c) { return c.name() == childName; });
}

const std::vector<Node> &Node::getChildren() const
{
    requireLoaded();
    return m_children;
}

QString Node::getChildNodesCsv() const
{
    QStringList names;
    // Goes through getChildren(), so a skeleton throws here too.
    for (const Node &c : getChildren())
        names << c.name();
    return names.join(QLatin1Char(','));
}

void Node::loadFrom(const Node &full)
{
    // The path is copied along with the other ordinals, which is why the node passed in must have
    // the same path.
    m_ordinals = full.m_ordinals;
    m_values = full.m_values;
    m_children = full.m_children;
    m_skeleton = false;
}

QString Node::toString() const
{
    QString text = path() + QLatin1Char('[');
    if (isTombstone())
        text += QStringLiteral("<tombstone>,");
    // Reading a skeleton's owner, visibility or time would throw, so only a marker is printed.
    if (m_skeleton) {
        text += QStringLiteral("{<skeletonized>}");
    } else {
        text += QStringLiteral("owner=%1,visibility=%2,lastModified=%3")
                    .arg(owner(), visibilityText(visibility()))
                    .arg(lastModified());
    }
    text += QStringLiteral("]{");
    QStringList values;
    // Values contribute their key, type and locale texts but not their descriptions or times, and
    // children contribute only their names, so operator== does not see those differences.
    for (const NodeValue &v : m_values)
        values << v.toString();
    text += values.join(QLatin1Char(',')) + QLatin1Char('}');
    if (!m_children.empty()) {
        QStringList names;
        for (const Node &c : m_children)
            names << c.name();
        text += QStringLiteral(" children{") + names.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return text;
}

void Node::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::node);
    // Layout: id, skeleton flag, path, ordinal count with name and text pairs, values only when
    // the node is loaded, children, then the closing id; readAt() reads in the same order.
    writeInt(sink, m_skeleton ? 1 : 0);
    writeString(sink, path());
    // The count leaves out the path pair, which is written on its own just above and skipped in
    // the loop.
    writeInt(sink, static_cast<qint32>(m_ordinals.size() - 1));
    for (const auto &[field, text] : m_ordinals) {
        if (field == Field::path)
            continue;
        writeString(sink, fieldName(field));
        writeString(sink, text);
    }
    if (!m_skeleton) {
        writeInt(sink, static_cast<qint32>(m_values.size()));
        for (const NodeValue &v : m_values) {
            // The key is written once here and again inside the value; readAt() discards this
            // first copy.
            writeString(sink, v.key());
            v.toByteArrayStream(sink);
        }
    }
    writeInt(sink, static_cast<qint32>(m_children.size()));
    for (const Node &c : m_children) {
        writeString(sink, c.name());
        c.toByteArrayStream(sink);
    }
    writeLong(sink, TypeId::node);
}

Node Node::fromByteArrayStream(ByteStream &stream)
{
    return readAt(stream, 0);
}

Node Node::readAt(ByteStream &stream, int depth)
{
    using namespace SerializerHelper;
    // Example: the root is read at depth 0, so children nested 65 levels below it throw here
    // instead of recursing further.
    if (depth > maxDepth)
        throw StorageException(QStringLiteral("node tree too deep"));
    checkId(stream, "bad stream?");
    const bool skeleton = readInt(stream) == 1;
    const QString path = readString(stream);
    // The constructor validates the path read from the stream. The owner "NONE" and the
    // construction-time stamp remain only if the stream carries no ordinals for them.
    Node node(path, QStringLiteral("NONE"));
    const qint32 fields = readInt(stream);
    for (qint32 i = 0; i < fields; ++i) {
        const QString name = readString(stream);
        const QString text = readString(stream);
        const Field field = fieldFromString(name).value_or(Field::owner);
        // The path was already read from its own slot, so a path among the ordinals is refused.
        if (field == Field::path)
            throw StorageException(QStringLiteral("node field path given twice (got %1)").arg(text));
        node.setOrdinal(field, text);
    }
    // A skeleton stream has no values section, matching toByteArrayStream, so a skeleton node
    // keeps no values.
    if (!skeleton) {
        const qint32 count = readInt(stream);
        for (qint32 i = 0; i < count; ++i) {
            readString(stream); // the key again; the value carries its own
            NodeValue v = NodeValue::fromByteArrayStream(stream);
            const qsizetype at = node.valueIndex(v.key());
            // A key repeated in the stream replaces the earlier value instead of adding a second
            // one.
            if (at >= 0)
                node.m_values[at] = std::move(v);
            else
                node.m_values.append(std::move(v));
        }
    }
    const qint32 children = readInt(stream);
    for (qint32 i = 0; i < children; ++i) {
        readString(stream); // the child's name again; its path carries it
        // Each child is read one level deeper, and that depth is what maxDepth counts.
        node.m_children.push_back(readAt(stream, depth + 1));
    }
    checkId(stream, "bad stream end?");
    node.m_skeleton = skeleton;
    return node;
}

} // namespace tolvex
