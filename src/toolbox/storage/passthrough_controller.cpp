/*
 * Forwards each storage operation to the master as a STORAGE_EVENT message whose URL path names
 * the operation, with the arguments serialised as the payload, and waits for a STORAGE_SUCCESS or
 * STORAGE_ERROR reply. remoteCall() builds, sends and decodes each request, and every operation
 * supplies a writer for its arguments and a reader for the reply. Change listeners are kept in
 * three maps (id to listener, criteria to id, id to criteria) that registration and deregistration
 * keep in step, and pluginEvent() routes incoming change events to them by id. The most recently
 * constructed controller serves as the default one.
 */
#include "storage/passthrough_controller.h"

#include "base/tolvex_log.h"
#include "communication/communication_api.h"
#include "communication/send_and_wait.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"

namespace tolvex {

namespace {
PassthroughController *&defaultSlot()
{
    // Holds the most recently constructed controller, or null once that controller is destroyed.
    static PassthroughController *controller = nullptr;
    return controller;
}

using namespace SerializerHelper;

const QList<MessageType> &storageReplies()
{
    static const QList<MessageType> types { MessageType::STORAGE_SUCCESS, MessageType::STORAGE_ERROR };
    return types;
}

PassthroughController::Writer pathWriter(const QString &path)
{
    return [path](ByteSink &sink) { writeString(sink, path); };
}
} // namespace

PassthroughController::PassthroughController(CommunicationApi &api)
    : m_api(api)
{
    defaultSlot() = this;
}

PassthroughController::~PassthroughController()
{
    // Cleared only if this controller is still the default, so destroying an older controller
    // leaves a newer one in place.
    if (defaultSlot() == this)
        defaultSlot() = nullptr;
}

PassthroughController *PassthroughController::defaultController()
{
    return defaultSlot();
}

QCoro::Task<void> PassthroughController::remoteCall(QString name, Writer writer, Reader reader)
{
    try {
        ByteSink sink;
        // Without a writer, the request carries no payload at all rather than an empty one.
        if (writer)
            writer(sink);
        sink.close();
        Message request(m_api.id(), CommunicationApi::masterId, MessageType::STORAGE_EVENT,
            TolvexUrl(QStringLiteral("tolvex"), CommunicationApi::masterId, name),
            writer ? std::optional<QByteArray>(sink.bytes()) : std::nullopt);
        // The call resumes on the first reply of either storage type.
        const Message reply = co_await CommunicationHelper::sendAndWait(m_api, std::move(request), storageReplies());
        ByteStream stream(reply.payload());
        // An error reply carries a serialised exception, which is rebuilt here with its message,
        // cause and stack trace.
        if (reply.type() == MessageType::STORAGE_ERROR) {
            const SerializedException error = SerializedException::fromByteArrayStream(stream);
            throw StorageException(error.message(), error.sharedCause(), error.stackTrace());
        }
        if (reader)
            reader(stream);
    } catch (const std::exception &error) {
        // Failures deriving from std::exception, whether in writing, sending, the reply or the
        // reader, are rethrown as a StorageException with the original as cause.
        throw StorageException(QStringLiteral("Remote call failed"), SerializedException::asCause(error));
    }
}

QCoro::Task<Node> PassthroughController::get(QString path)
{
    // Node has no public default constructor, so the reply is held in an optional. The lambdas
    // capture locals by reference and run only inside the awaited remoteCall, while those locals
    // still exist.
    std::optional<Node> out;
    co_await remoteCall(
        QStringLiteral("getNode"), pathWriter(path), [&](ByteStream &s) { out = Node::fromByteArrayStream(s); });
    co_return *out;
}

QCoro::Task<Node> PassthroughController::getNodeOrTombstone(QString path)
{
    std::optional<Node> out;
    co_await remoteCall(QStringLiteral("getNodeOrTombstone"), pathWriter(path),
        [&](ByteStream &s) { out = Node::fromByteArrayStream(s); });
    co_return *out;
}

QCoro::Task<void> PassthroughController::add(Node node)
{
    // With an empty reader, the body of the success reply is not read.
    co_await remoteCall(QStringLiteral("addNode"), [&](ByteSink &s) { node.toByteArrayStream(s); }, {});
}

QCoro::Task<void> PassthroughController::update(Node node)
{
    co_await remoteCall(QStringLiteral("updateNode"), [&](ByteSink &s) { node.toByteArrayStream(s); }, {});
}

QCoro::Task<bool> PassthroughController::addOrUpdate(Node node)
{
    bool added = false;
    co_await remoteCall(
        QStringLiteral("addOrUpdateNode"), [&](ByteSink &s) { node.toByteArrayStream(s); },
        [&](ByteStream &s) { added = readInt(s) == 1; });
    co_return added;
}

QCoro::Task<Node> PassthroughController::deleteNode(QString path)
{
    std::optional<Node> out;
    co_await remoteCall(
        QStringLiteral("deleteNode"), pathWriter(path), [&](ByteStream &s) { out = Node::fromByteArrayStream(s); });
    co_return *out;
}

QCoro::Task<std::optional<NodeValue>> PassthroughController::getValue(QString path, QString key)
{
    std::optional<NodeValue> out;
    co_await remoteCall(
        QStringLiteral("getValue"),
        [&](ByteSink &s) {
            writeString(s, path);
            writeString(s, key);
        },
        [&](ByteStream &s) {
            // An empty reply body means no value exists under that key, and none is returned.
            if (s.available() > 0)
                out = NodeValue::fromByteArrayStream(s);
        });
    co_return out;
}

QCoro::Task<void> PassthroughController::addValue(QString path, NodeValue value)
{
    co_await remoteCall(QStringLiteral("addValue"),
        [&](ByteSink &s) {
            writeString(s, path);
            value.toByteArrayStream(s);
        },
        {});
}

QCoro::Task<void> PassthroughController::updateValue(QString path, NodeValue value)
{
    co_await remoteCall(QStringLiteral("updateValue"),
        [&](ByteSink &s) {
            writeString(s, path);
            value.toByteArrayStream(s);
        },
        {});
}

QCoro::Task<bool> PassthroughController::addOrUpdateValue(QString path, NodeValue value)
{
    bool added = false;
    co_await remoteCall(
        QStringLiteral("addOrUpdateValue"),
        [&](ByteSink &s) {
            writeString(s, path);
            value.toByteArrayStream(s);
        },
        [&](ByteStream &s) { added = readInt(s) == 1; });
    co_return added;
}

QCoro::Task<NodeValue> PassthroughController::deleteValue(QString path, QString key)
{
    std::optional<NodeValue> out;
    co_await remoteCall(
        QStringLiteral("deleteValue"),
        [&](ByteSink &s) {
            writeString(s, path);
            writeString(s, key);
        },
        [&](ByteStream &s) { out = NodeValue::fromByteArrayStream(s); });
    co_return *out;
}

QCoro::Task<void> PassthroughController::rename(QString oldPath, QString newPathOrName)
{
    co_await remoteCall(QStringLiteral("renameNode"),
        [&](ByteSink &s) {
            writeString(s, oldPath);
            writeString(s, newPathOrName);
        },
        {});
}

QCoro::Task<QList<Node>> PassthroughController::search(SearchCriteria criteria)
{
    QList<Node> out;
    co_await remoteCall(
        QStringLiteral("searchNodes"), [&](ByteSink &s) { criteria.toByteArrayStream(s); },
        [&](ByteStream &s) {
            // The reply is a count followed by that many nodes.
            const qint32 count = readInt(s);
            for (qint32 i = 0; i < count; ++i)
                out.append(Node::fromByteArrayStream(s));
        });
    co_return out;
}

QCoro::Task<void> PassthroughController::close()
{
    co_await remoteCall(QStringLiteral("close"), {}, {});
}

QCoro::Task<void> PassthroughController::flush()
{
    co_await remoteCall(QStringLiteral("flush"), {}, {});
}

QCoro::Task<void> PassthroughController::zap()
{
    co_await remoteCall(QStringLiteral("zap"), {}, {});
}

QCoro::Task<QString> PassthroughController::dump(QString startPath, QString prefix)
{
    QString out;
    co_await remoteCall(
        QStringLiteral("dump"),
        [&](ByteSink &s) {
            writeString(s, startPath);
            writeString(s, prefix);
        },
        [&](ByteStream &s) { out = readString(s); });
    co_return out;
}

QCoro::Task<void> PassthroughController::load(Node &skeleton)
{
    // A loaded node is left as it is; a skeleton is filled from a full fetch of its own path.
    if (!skeleton.isSkeleton())
        co_return;
    const Node full = co_await get(skeleton.path());
    skeleton.loadFrom(full);
}

QCoro::Task<QString> PassthroughController::registerChangeListener(StorageListener *listener, SearchCriteria criteria)
{
    // Equal criteria reuse the id from the first registration, with no remote call and without
    // recording this listener.
    if (const auto known = m_idsByCriteria.find(criteria); known != m_idsByCriteria.end())
        co_return known->second;
    QString id;
    co_await remoteCall(
        QStringLiteral("registerChangeListener"), [&](ByteSink &s) { criteria.toByteArrayStream(s); },
        [&](ByteStream &s) { id = readString(s); });
    // All three maps are updated together, so deregistration can find each direction.
    m_listenersById.insert(id, listener);
    m_idsByCriteria[criteria] = id;
    m_criteriaById.insert(id, criteria);
    co_return id;
}

QCoro::Task<SearchCriteria> PassthroughController::deregisterChangeListener(StorageListener *listener)
{
    // Collects every id registered to this listener; an unknown listener throws before any remote
    // call.
    const QStringList ids = m_listenersById.keys(listener);
    if (ids.isEmpty())
        throw StorageException(QStringLiteral("Cannot unregistered not registered StorageListener."));
    co_await remoteCall(QStringLiteral("deregisterChangeListeners"),
        [&](ByteSink &s) {
            // All of the listener's ids go in one request, as a count followed by the ids.
            writeInt(s, static_cast<qint32>(ids.size()));
            for (const QString &id : ids)
                writeString(s, id);
        },
        {});
    SearchCriteria criteria;
    for (const QString &id : ids) {
        criteria = m_criteriaById.take(id);
        m_listenersById.remove(id);
        m_idsByCriteria.erase(criteria);
    }
    // When there are several ids, the criteria of the last one taken are returned.
    co_return criteria;
}

void PassthroughController::pluginEvent(const Message &message)
{
    // Only messages whose action path ends in "changeEvent" are handled; all others are ignored.
    if (!message.action() || !message.action()->path().endsWith(QStringLiteral("changeEvent")))
        return;
    try {
        handleChangeEvent(message);
    } catch (const std::exception &error) {
        logWarning(
            QStringLiteral("Got exception while processing change event.\n%1").arg(QString::fromUtf8(error.what())));
    }
}

void PassthroughController::handleChangeEvent(const Message &message)
{
    ByteStream stream(message.payload());
    const QString id = readString(stream);
    const QString typeText = readString(stream);
    // Bit 1 of the flags means an old node follows and bit 2 a new one; flags 3 carries both, old
    // first.
    const qint32 flags = readInt(stream);
    std::optional<Node> oldNode;
    std::optional<Node> newNode;
    if (flags & 1)
        oldNode = Node::fromByteArrayStream(stream);
    if (flags & 2)
        newNode = Node::fromByteArrayStream(stream);
    StorageListener *listener = m_listenersById.value(id);
    if (!listener)
        throw StorageException(QStringLiteral("Listener \"%1\" for change event not found.").arg(id));
    // The type may arrive bare or with the "EventType." prefix, and "delete" maps to
    // EventType::remove.
    static const std::array<std::pair<const char *, EventType>, 4> names { { { "create", EventType::create },
        { "update", EventType::update }, { "delete", EventType::remove }, { "rename", EventType::rename } } };
    for (const auto &[name, type] : names) {
        const QString bare = QString::fromLatin1(name);
        if (typeText == bare || typeText == QStringLiteral("EventType.") + bare) {
            listener->gotStorageChange(type, oldNode, newNode);
            return;
        }
    }
    // Reached only when no known type name matched.
    throw StorageException(QStringLiteral("Change event contained invalid event type \"%1\".").arg(typeText));
}

} // namespace tolvex
