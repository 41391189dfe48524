// One plugin's (or the master's) side of the toolbox protocol: its listener, the plugins and
// menus it knows, its listeners by message type, delivery with retries, and the state file.
#pragma once

#include "communication/communicator.h"
#include "communication/plugin_listener.h"
#include "communication/storable.h"
#include "wire/plugin_information.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace tolvex {

class PassthroughController;

class CommunicationApi : public QObject {
    Q_OBJECT
public:
    static inline const QString masterId = QStringLiteral("__MASTERPLUGIN__");

    // The waits of the protocol; tests shorten them.
    struct Timing {
        std::chrono::milliseconds replyTimeout { 30'000 };
        std::chrono::milliseconds refusedPause { 1'000 };
        std::chrono::milliseconds startupTimeout { 15'000 };
        int sendAttempts = 10;
    };

    CommunicationApi(QString executor, QString id, QObject *parent = nullptr);
    ~CommunicationApi() override;

    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] const QString &executor() const { return m_executor; }
    [[nodiscard]] bool isMaster() const { return m_id == masterId; }
    [[nodiscard]] Declaration declaration() const { return Declaration::doShareData; }
    // The pass-through controller of a plugin; none on the master, whose storage is its own.
    [[nodiscard]] PassthroughController *storage() const { return m_storage.get(); }
    [[nodiscard]] TolvexCommunicator &communicator() { return *m_communicator; }
    [[nodiscard]] Timing &timing() { return m_timing; }
    // The timing every API object made from now on starts with; tests shorten it.
    static void setDefaultTiming(const Timing &timing);
    static Timing defaultTiming();

    // Restores the state, listens and, for a plugin, registers and activates it.
    QCoro::Task<void> initialize();
    QCoro::Task<void> registerPlugin();
    QCoro::Task<void> activatePlugin();
    // Master side: records a plugin and stores the state.
    void registerPlugin(const QString &id, const PluginInformation &information);
    void deregisterPlugin(const QString &id);

    void registerListener(const QList<MessageType> &types, PluginListener *listener);
    void deregisterListener(const QList<MessageType> &types, PluginListener *listener);

    // Delivers to pluginId or, without one, to the message's target.
    QCoro::Task<void> sendMessage(Message message, std::optional<QString> pluginId = std::nullopt);
    void receivedMessage(const Message &message);
    // Master side: a copy to every known plugin.
    QCoro::Task<void> broadcastMessage(const Message &message);

    [[nodiscard]] std::optional<PluginInformation> plugin(const QString &id) const;
    [[nodiscard]] const StorableHashMap &plugins() const { return m_plugins; }
    [[nodiscard]] const StorableHashMap &menuItems() const { return m_menuItems; }

    [[nodiscard]] QString stateFilePath() const;
    void restoreState();
    void storeState();
    void zapState();

    // Where state files live for every API object of the process (the application-support
    // folder unless a host or a test chooses another).
    static void setStateDirectory(const QString &directory);
    static QString stateDirectory();
    // The master's port for every API object of the process: 12348 unless a test moves it.
    static void setMasterPort(quint16 port);
    static quint16 masterPort();
    // The executor text used to start a plugin that is not known yet, the master included.
    static void setMasterExecutor(const QString &executor);
    static QString masterExecutor();

private:
    [[nodiscard]] Message registrationMessage() const;
    [[nodiscard]] Message activationMessage() const;
    void act(const Message &message);
    void notify(const MessageType &type, const Message &message);
    void reply(const Message &request, const QString &path);
    QCoro::Task<void> waitForStartup(const QString &pluginId);
    PluginInformation informationFor(const QString &target) const;

    QString m_id;
    QString m_executor;
    Timing m_timing;
    TolvexCommunicator *m_communicator = nullptr;
    std::unique_ptr<PassthroughController> m_storage;
    StorableHashMap m_plugins;
    StorableHashMap m_menuItems;
    std::map<int, QList<PluginListener *>> m_listeners;
};

// Runs a task nobody waits for; its failure is logged, never thrown.
void runDetached(QCoro::Task<void> task, const QString &what);

} // namespace tolvex
