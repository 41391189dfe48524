// A plugin's storage controller: it holds no nodes, it turns every operation into a request to
// the master and rebuilds the result from the reply.
#pragma once

#include "communication/plugin_listener.h"
#include "storage/node.h"
#include "storage/search_criteria.h"

#include <QCoro/QCoroTask>
#include <QHash>

#include <functional>
#include <map>
#include <optional>

namespace tolvex {

class CommunicationApi;

enum class EventType { create, update, remove, rename };

class StorageListener {
public:
    virtual ~StorageListener() = default;
    virtual void gotStorageChange(
        EventType type, const std::optional<Node> &oldNode, const std::optional<Node> &newNode)
        = 0;
};

class PassthroughController : public PluginListener {
public:
    explicit PassthroughController(CommunicationApi &api);
    ~PassthroughController() override;

    // Every operation fails with a StorageException "Remote call failed" whose cause is the
    // master's error, the reply time-out or the unreadable reply.
    QCoro::Task<Node> get(QString path);
    QCoro::Task<Node> getNodeOrTombstone(QString path);
    QCoro::Task<void> add(Node node);
    QCoro::Task<void> update(Node node);
    QCoro::Task<bool> addOrUpdate(Node node);
    QCoro::Task<Node> deleteNode(QString path);
    QCoro::Task<std::optional<NodeValue>> getValue(QString path, QString key);
    QCoro::Task<void> addValue(QString path, NodeValue value);
    QCoro::Task<void> updateValue(QString path, NodeValue value);
    QCoro::Task<bool> addOrUpdateValue(QString path, NodeValue value);
    QCoro::Task<NodeValue> deleteValue(QString path, QString key);
    QCoro::Task<void> rename(QString oldPath, QString newPathOrName);
    QCoro::Task<QList<Node>> search(SearchCriteria criteria);
    QCoro::Task<void> close();
    QCoro::Task<void> flush();
    QCoro::Task<void> zap();
    QCoro::Task<QString> dump(QString startPath, QString prefix);
    // Fetches the content of a skeleton node.
    QCoro::Task<void> load(Node &skeleton);

    QCoro::Task<QString> registerChangeListener(StorageListener *listener, SearchCriteria criteria);
    QCoro::Task<SearchCriteria> deregisterChangeListener(StorageListener *listener);

    void pluginEvent(const Message &message) override;
    [[nodiscard]] QString listenerName() const override { return QStringLiteral("PassthroughController"); }

    // The controller that skeleton nodes of this process belong to: the last one made.
    static PassthroughController *defaultController();

    using Writer = std::function<void(ByteSink &)>;
    using Reader = std::function<void(ByteStream &)>;

private:
    QCoro::Task<void> remoteCall(QString name, Writer writer, Reader reader);
    void handleChangeEvent(const Message &message);

    CommunicationApi &m_api;
    QHash<QString, StorageListener *> m_listenersById;
    std::map<SearchCriteria, QString> m_idsByCriteria;
    QHash<QString, SearchCriteria> m_criteriaById;
};

} // namespace tolvex
