/*
 * Answers plugins' storage requests against a NodeTable. handle first looks the request name up in
 * a table of error texts, which also serves as the list of accepted names, then run reads the
 * arguments from the payload, applies the owner and visibility rules and encodes the result. Any
 * exception from run becomes a STORAGE_ERROR reply whose payload is a StorageException carrying
 * that request's error text, with the original error as its cause. Change listeners are kept in a
 * hash keyed by a generated id. The helpers in the anonymous namespace check owners, filter out
 * hidden children, match search criteria and format dumps.
 */
#include "storage_handler.h"

#include "communication/communication_api.h"
#include "storage/node_path.h"
#include "wire/byte_stream.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"

#include <QRegularExpression>
#include <QUuid>

#include <map>

namespace toolbox_master {

using namespace tolvex;
namespace SH = tolvex::SerializerHelper;

namespace {
// A request name that is missing here is refused before run is reached, so a new request needs
// both an entry here and a branch in run.
const std::map<QString, QString> &errorTexts()
{
    static const std::map<QString, QString> texts {
        { QStringLiteral("getNode"), QStringLiteral("Could not get node") },
        { QStringLiteral("getNodeOrTombstone"), QStringLiteral("Could not get node or tombstone") },
        { QStringLiteral("addNode"), QStringLiteral("Could not add node") },
        { QStringLiteral("updateNode"), QStringLiteral("Could not update node") },
        { QStringLiteral("addOrUpdateNode"), QStringLiteral("Could not add or update node") },
        { QStringLiteral("deleteNode"), QStringLiteral("Could not delete node") },
        { QStringLiteral("getValue"), QStringLiteral("Could not get node value") },
        { QStringLiteral("addValue"), QStringLiteral("Could not add node value") },
        { QStringLiteral("updateValue"), QStringLiteral("Could not update node value") },
        { QStringLiteral("addOrUpdateValue"), QStringLiteral("Could not add or update node value") },
        { QStringLiteral("deleteValue"), QStringLiteral("Could not delete node value") },
        { QStringLiteral("renameNode"), QStringLiteral("Could not rename node") },
        { QStringLiteral("searchNodes"), QStringLiteral("Could not search nodes") },
        { QStringLiteral("close"), QStringLiteral("Could not close") },
        { QStringLiteral("flush"), QStringLiteral("Could not flush") },
        { QStringLiteral("zap"), QStringLiteral("Could not zap") },
        { QStringLiteral("dump"), QStringLiteral("Could not dump") },
        { QStringLiteral("registerChangeListener"), QStringLiteral("Could not register listener") },
        { QStringLiteral("deregisterChangeListeners"), QStringLiteral("Could not deregister listeners") },
    };
    return texts;
}

// A peer's count is never trusted beyond what its payload could hold.
constexpr qint32 maxCount = 100'000;

// Runs the writer on a fresh sink and returns the bytes; every reply payload that is not empty is
// built this way.
QByteArray written(const std::function<void(ByteSink &)> &write)
{
    ByteSink sink;
    write(sink);
    sink.close();
    return sink.bytes();
}

bool isMaster(const QString &requester)
{
    return requester == CommunicationApi::masterId;
}

bool ownedByOther(const Node &node, const QString &requester)
{
    // This is false for the master on any node and for a plugin on its own nodes.
    return !isMaster(requester) && node.owner() != requester;
}

// Nodes of other owners marked red or black stay hidden from a plugin.
bool readable(const Node &node, const QString &requester)
{
    // The master and the owner can always read a node; anyone else can read it unless it is red or
    // black, so for example a white node of another plugin is readable.
    if (!ownedByOther(node, requester))
        return true;
    const Visibility visibility = node.visibility();
    return visibility != Visibility::red && visibility != Visibility::black;
}

// An unreadable child is dropped together with its whole subtree, even if nodes further down would
// be readable.
Node visibleCopy(const Node &node, const QString &requester)
{
    Node copy = withoutChildren(node);
    for (const Node &child : node.getChildren()) {
        if (readable(child, requester))
            copy.addChild(visibleCopy(child, requester));
    }
    return copy;
}

[[noreturn]] void accessDenied()
{
    throw StorageException(QStringLiteral("access denied"));
}

// The probe is thrown away; any exception from building it reaches handle and becomes a
// STORAGE_ERROR reply.
void checkOwnPath(const QString &path)
{
    // Builds a node only to check the path's form.
    Node probe(path, QString());
}

bool matches(const Node &node, const SearchCriteria &criteria)
{
    // Every criterion must match, so they combine as AND.
    for (const auto &[field, pattern] : criteria.patterns()) {
        QString text;
        if (field == Field::path) {
            // The path criterion names a subtree.
            if (pattern == QStringLiteral(":"))
                continue;
            // The path ":A" matches ":A" and ":A:B" but not ":AB", because a descendant has to
            // continue with a colon.
            if (node.path() != pattern && !node.path().startsWith(pattern + QLatin1Char(':')))
                return false;
            continue;
        }
        if (field == Field::name)
            text = node.name();
        else if (field == Field::owner)
            text = node.owner();
        else if (field == Field::key || field == Field::value || field == Field::type) {
            bool any = false;
            // The regular expression is built once per criterion, not once per value, and the
            // wildcard must match the whole text; a node with no values fails a key, value or type
            // criterion.
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
            for (const NodeValue &value : node.getValues()) {
                const QString candidate = field == Field::key ? value.key()
                    : field == Field::value                   ? value.value()
                                                              : value.type();
                any = any || re.match(candidate).hasMatch();
            }
            if (!any)
                return false;
            continue;
        } else
            text = node.ordinal(field).value_or(QString());
        if (!QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(text).hasMatch())
            return false;
    }
    return true;
}

void dumpInto(QString &out, const Node &node, const QString &indent)
{
    // Each node gets one line, such as "B  [owner=p, white]", with its values four spaces further
    // in and its children two spaces further in; the root is written as ":".
    out += indent + (node.path() == QStringLiteral(":") ? QStringLiteral(":") : node.name())
        + QStringLiteral("  [owner=") + node.owner() + QStringLiteral(", ") + visibilityName(node.visibility())
        + (node.isTombstone() ? QStringLiteral(", tombstone") : QString()) + QStringLiteral("]\n");
    for (const NodeValue &value : node.getValues())
        out += indent + QStringLiteral("    ") + value.key() + QStringLiteral(" = \"") + value.value()
            + QStringLiteral("\"\n");
    for (const Node &child : node.getChildren())
        dumpInto(out, child, indent + QStringLiteral("  "));
}
} // namespace

StorageHandler::StorageHandler(NodeTable &table)
    : m_table(table)
{
}

QString StorageHandler::dump(const QString &startPath, const QString &prefix) const
{
    QString out;
    // For an empty path or ":", each top-level node is dumped in turn and the root row itself is
    // not printed; tombstoned subtrees are skipped because get leaves them out, and a missing
    // start path gives empty text.
    if (startPath == QStringLiteral(":") || startPath.isEmpty()) {
        for (const QString &top : m_table.childPaths(QStringLiteral(":")))
            if (auto node = m_table.get(top))
                dumpInto(out, *node, prefix);
        return out;
    }
    if (auto node = m_table.get(startPath))
        dumpInto(out, *node, prefix);
    return out;
}

StorageReply StorageHandler::handle(const QString &requester, const QString &request, const QByteArray &payload)
{
    const auto text = errorTexts().find(request);
    if (text == errorTexts().end()) {
        // An unknown request gets a fixed error with no cause, and run is never called.
        return { MessageType::STORAGE_ERROR, written([](ByteSink &sink) {
                    StorageException(QStringLiteral("Could not find specified function.")).toByteArrayStream(sink);
                }) };
    }
    try {
        return { MessageType::STORAGE_SUCCESS, run(requester, request, payload) };
    } catch (const std::exception &error) {
        std::shared_ptr<const SerializedException> cause;
        // A SerializedException is copied as it is, so a peer's error keeps its contents; any
        // other exception is wrapped as a cause.
        if (const auto *serialized = dynamic_cast<const SerializedException *>(&error))
            cause = std::make_shared<SerializedException>(*serialized);
        else
            cause = SerializedException::asCause(error);
        const StorageException failure(text->second, cause);
        return { MessageType::STORAGE_ERROR, written([&failure](ByteSink &sink) { failure.toByteArrayStream(sink); }) };
    }
}

QByteArray StorageHandler::run(const QString &requester, const QString &request, const QByteArray &payload)
{
    ByteStream in(payload);
    // Loads the node with its subtree; a tombstone counts as not found.
    const auto stored = [this](const QString &path) {
        auto node = m_table.get(path);
        if (!node)
            throw StorageException(QStringLiteral("node not found (path: %1)").arg(path));
        return *node;
    };
    // The value requests touch one node's own values: its row is enough, and reading the
    // subtree below it would make each value request cost as much as the tree is large.
    const auto storedRow = [this](const QString &path) {
        auto node = m_table.row(path);
        if (!node || node->isTombstone())
            throw StorageException(QStringLiteral("node not found (path: %1)").arg(path));
        return *node;
    };
    // What a plugin stores is stored as its own.
    const auto adopt = [&requester](Node &node) {
        // Only the owner field is rewritten; each child is adopted when storeTree reaches it.
        if (!isMaster(requester) && node.owner() != requester)
            node.setOwner(requester);
        // The children are returned because put stores the node without them, and storeTree still
        // has to recurse into them.
        std::vector<Node> children = node.getChildren();
        return children;
    };
    // The lambda gets itself as self so it can recurse. Parents are written before their children,
    // and existing child rows that are absent from the new tree are left in place.
    const auto storeTree = [this, &adopt](Node node, const auto &self) -> void {
        const std::vector<Node> children = adopt(node);
        m_table.put(node);
        for (const Node &child : children)
            self(child, self);
    };

    if (request == QStringLiteral("getNode") || request == QStringLiteral("getNodeOrTombstone")) {
        const QString path = SH::readString(in);
        const auto node = m_table.get(path, request == QStringLiteral("getNodeOrTombstone"));
        if (!node)
            throw StorageException(QStringLiteral("node not found (path: %1)").arg(path));
        // Readability is checked on the requested node; visibleCopy then filters the nodes below
        // it.
        if (!readable(*node, requester))
            accessDenied();
        return written([&](ByteSink &sink) { visibleCopy(*node, requester).toByteArrayStream(sink); });
    }
    if (request == QStringLiteral("addNode") || request == QStringLiteral("updateNode")
        || request == QStringLiteral("addOrUpdateNode")) {
        const Node node = Node::fromByteArrayStream(in);
        if (node.isSkeleton())
            throw StorageException(QStringLiteral("a skeleton node cannot be stored (path: %1)").arg(node.path()));
        // get ignores tombstones, so addNode on a deleted path succeeds and overwrites the
        // tombstone row.
        const auto existing = m_table.get(node.path());
        if (request == QStringLiteral("addNode") && existing)
            throw StorageException(QStringLiteral("node already exists (path: %1)").arg(node.path()));
        if (request == QStringLiteral("updateNode") && !existing)
            throw StorageException(QStringLiteral("node not found (path: %1)").arg(node.path()));
        if (existing && ownedByOther(*existing, requester)) {
            // A path level another plugin already made is shared: writing it without values
            // (as every plugin prepares its root) leaves it as it is; anything more is refused.
            if (request == QStringLiteral("addOrUpdateNode") && node.getValues().isEmpty()
                && node.getChildren().empty())
                return written([](ByteSink &sink) { SH::writeInt(sink, 1); });
            accessDenied();
        }
        storeTree(node, storeTree);
        // Only addOrUpdateNode answers with the integer 1; addNode and updateNode answer with an
        // empty payload.
        if (request == QStringLiteral("addOrUpdateNode"))
            return written([](ByteSink &sink) { SH::writeInt(sink, 1); });
        return {};
    }
    if (request == QStringLiteral("deleteNode")) {
        const QString path = SH::readString(in);
        const Node node = stored(path);
        if (ownedByOther(node, requester))
            throw StorageException(QStringLiteral("cannot delete nodes of foreign owners (path: %1)").arg(path));
        // The subtree rows are removed and a tombstone keeping the old owner and visibility takes
        // the path's place; the reply holds the deleted node with its subtree as it was.
        m_table.remove(path);
        Node tombstone(path, node.owner(), std::nullopt, node.visibility());
        tombstone.setTombstone(true);
        m_table.put(tombstone);
        return written([&node](ByteSink &sink) { node.toByteArrayStream(sink); });
    }
    if (request == QStringLiteral("getValue") || request == QStringLiteral("deleteValue")) {
        const QString path = SH::readString(in);
        const QString key = SH::readString(in);
        // Because readability is checked first, deleteValue on a hidden foreign node is also
        // refused as access denied.
        Node node = storedRow(path);
        if (!readable(node, requester))
            accessDenied();
        if (request == QStringLiteral("getValue")) {
            const auto value = node.getValue(key);
            // A missing key yields an empty payload, not an error, whereas deleteValue on a
            // missing key throws.
            return value ? written([&value](ByteSink &sink) { value->toByteArrayStream(sink); }) : QByteArray();
        }
        if (ownedByOther(node, requester))
            accessDenied();
        const auto removed = node.removeValue(key);
        if (!removed)
            throw StorageException(QStringLiteral("Value %1 not found in node %2").arg(key, node.name()));
        m_table.put(node);
        return written([&removed](ByteSink &sink) { removed->toByteArrayStream(sink); });
    }
    if (request == QStringLiteral("addValue") || request == QStringLiteral("updateValue")
        || request == QStringLiteral("addOrUpdateValue")) {
        const QString path = SH::readString(in);
        const NodeValue value = NodeValue::fromByteArrayStream(in);
        Node node = storedRow(path);
        if (ownedByOther(node, requester)) {
            // addValue on another owner's node succeeds without changing anything, while
            // updateValue and addOrUpdateValue are refused.
            if (request == QStringLiteral("addValue"))
                return {}; // has no effect on a foreign node
            accessDenied();
        }
        if (request == QStringLiteral("addValue"))
            node.addValue(value);
        else if (request == QStringLiteral("updateValue"))
            node.updateValue(value);
        else
            node.addOrUpdateValue(value);
        m_table.put(node);
        if (request == QStringLiteral("addOrUpdateValue"))
            return written([](ByteSink &sink) { SH::writeInt(sink, 1); });
        return {};
    }
    if (request == QStringLiteral("renameNode")) {
        const QString oldPath = SH::readString(in);
        const QString newPathOrName = SH::readString(in);
        const Node node = stored(oldPath);
        if (ownedByOther(node, requester))
            accessDenied();
        // A name starting with ':' is taken as a full path; otherwise it replaces the last part,
        // so ":A:B" renamed to "C" becomes ":A:C", and ":B" becomes ":C" rather than "::C".
        const QString newPath = newPathOrName.startsWith(QLatin1Char(':'))
            ? newPathOrName
            : (node.parentPath().value_or(QStringLiteral(":")) == QStringLiteral(":")
                      ? QStringLiteral(":")
                      : node.parentPath().value_or(QString()) + QLatin1Char(':'))
                + newPathOrName;
        checkOwnPath(newPath);
        // get ignores tombstones, so a deleted target path is allowed and its tombstone row is
        // overwritten.
        if (m_table.get(newPath))
            throw StorageException(QStringLiteral("node already exists (path: %1)").arg(newPath));
        // Each child's new path is built from its new parent path and its own name; unlike
        // deleteNode, no tombstone is left at the old path.
        const auto moveTree = [this](const Node &at, const QString &to, const auto &self) -> void {
            Node moved = withoutChildren(at);
            moved.set(Field::path, to);
            m_table.put(moved);
            for (const Node &child : at.getChildren())
                self(child, to + QLatin1Char(':') + child.name(), self);
        };
        m_table.remove(oldPath);
        moveTree(node, newPath, moveTree);
        return {};
    }
    if (request == QStringLiteral("searchNodes")) {
        const SearchCriteria criteria = SearchCriteria::fromByteArrayStream(in);
        std::vector<Node> found;
        // The rows from all() carry no children, so each result is a single node, and readability
        // is checked for each one separately; the reply is a count followed by the nodes.
        for (const Node &node : m_table.all()) {
            if (!node.isTombstone() && readable(node, requester) && matches(node, criteria))
                found.push_back(node);
        }
        return written([&found](ByteSink &sink) {
            SH::writeInt(sink, qint32(found.size()));
            for (const Node &node : found)
                node.toByteArrayStream(sink);
        });
    }
    // These are accepted and have no effect.
    if (request == QStringLiteral("close") || request == QStringLiteral("flush"))
        return {};
    if (request == QStringLiteral("zap")) {
        // Only the master empties the whole tree.
        if (!isMaster(requester))
            accessDenied();
        m_table.clear();
        return {};
    }
    if (request == QStringLiteral("dump")) {
        // The start path and then the prefix are read, and the dump text comes back as one string.
        const QString start = SH::readString(in);
        const QString prefix = SH::readString(in);
        const QString text = dump(start, prefix);
        return written([&text](ByteSink &sink) { SH::writeString(sink, text); });
    }
    if (request == QStringLiteral("registerChangeListener")) {
        const SearchCriteria criteria = SearchCriteria::fromByteArrayStream(in);
        // The listener is kept under a random id, which is returned so that it can be passed to
        // deregisterChangeListeners later.
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_listeners.insert(id, criteria);
        return written([&id](ByteSink &sink) { SH::writeString(sink, id); });
    }
    // deregisterChangeListeners
    const qint32 count = SH::readInt(in);
    // Only deregisterChangeListeners gets this far, since handle refused every other name; the
    // count is bounded before the loop, and unknown ids are ignored.
    if (count < 0 || count > maxCount)
        throw StorageException(QStringLiteral("bad listener count %1").arg(count));
    for (qint32 i = 0; i < count; ++i)
        m_listeners.remove(SH::readString(in));
    return {};
}

} // namespace toolbox_master
