// A node of the toolbox's storage tree: a path, a few fixed attributes (ordinals), keyed values
// and children. A skeleton node carries only its path, name and tombstone; its storage
// controller loads the rest.
#pragma once

#include "storage/field.h"
#include "storage/node_value.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tolvex {

class ByteSink;
class ByteStream;

class Node {
public:
    static constexpr const char *unsetOwner = "<UNSET>";

    // With a path the name may not contain ":"; without one the name is the full path.
    Node(const QString &name, const QString &owner, const std::optional<QString> &path = std::nullopt,
        Visibility visibility = Visibility::red);

    [[nodiscard]] QString path() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] std::optional<QString> parentPath() const;
    [[nodiscard]] bool isTombstone() const;
    [[nodiscard]] bool isSkeleton() const { return m_skeleton; }

    // Not readable on a skeleton ("Illegal access to non skeletal ordinal").
    [[nodiscard]] QString owner() const;
    [[nodiscard]] Visibility visibility() const;
    [[nodiscard]] qint64 lastModified() const;
    [[nodiscard]] std::optional<QString> ordinal(Field field) const;
    [[nodiscard]] const QList<std::pair<Field, QString>> &ordinals() const { return m_ordinals; }
    // Sets or (with none) removes owner, path, visibility, lastModified or expiry; tombstone
    // stores "true" or "false".
    void set(Field field, const std::optional<QString> &value);
    void setOwner(const QString &owner);
    void setTombstone(bool tombstone)
    {
        set(Field::tombstone, tombstone ? QStringLiteral("true") : QStringLiteral("false"));
    }

    void addValue(NodeValue value);
    void addOrUpdateValue(NodeValue value);
    void updateValue(NodeValue value);
    std::optional<NodeValue> removeValue(const QString &key);
    [[nodiscard]] std::optional<NodeValue> getValue(const QString &key) const;
    [[nodiscard]] QList<NodeValue> getValues() const;

    void addChild(Node child);
    void removeChild(const QString &name);
    [[nodiscard]] const std::vector<Node> &getChildren() const;
    [[nodiscard]] QString getChildNodesCsv() const;

    // Takes over the content of a fully loaded node of the same path.
    void loadFrom(const Node &full);

    [[nodiscard]] QString toString() const;
    friend bool operator==(const Node &a, const Node &b) { return a.toString() == b.toString(); }

    void toByteArrayStream(ByteSink &sink) const;
    static Node fromByteArrayStream(ByteStream &stream);

private:
    Node() = default;
    static Node readAt(ByteStream &stream, int depth);
    void setOrdinal(Field field, const std::optional<QString> &value);
    void stamp(qint64 millis);
    void requireLoaded() const;
    qsizetype valueIndex(const QString &key) const;

    bool m_skeleton = false;
    QList<std::pair<Field, QString>> m_ordinals;
    QList<NodeValue> m_values;
    std::vector<Node> m_children;
};

} // namespace tolvex
