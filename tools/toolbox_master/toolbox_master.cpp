/*
 * Builds the master: a NodeTable wrapped in a StorageHandler, and a communication API under the
 * master id with two function listeners, one answering STORAGE_EVENT messages through the handler
 * and one re-emitting every event as eventReceived. The constructor writes the ":Local" node and
 * sets up the scan timer; start must then be called to initialize the communication layer and, if
 * asked for, start periodic scans. command serves the console's text commands and returns the text
 * to print.
 */
#include "toolbox_master.h"

#include "base/tolvex_log.h"
#include "communication/communication_api.h"
#include "wire/serialized_exception.h"

namespace toolbox_master {

using namespace tolvex;

ToolboxMaster::ToolboxMaster(const MasterOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_table(options.database)
    , m_storage(m_table)
{
    // These class-wide settings are applied before the API object below is created and
    // initialized.
    CommunicationApi::setMasterPort(m_options.port);
    if (!m_options.stateDirectory.isEmpty())
        CommunicationApi::setStateDirectory(m_options.stateDirectory);
    m_api = std::make_unique<CommunicationApi>(QString(), CommunicationApi::masterId);
    m_storageListener = std::make_unique<FunctionListener>(
        QStringLiteral("master storage"), [this](const Message &message) { answerStorage(message); });
    // The listeners are owned here and registered by raw pointer, which is why the destructor
    // deregisters them.
    m_api->registerListener({ MessageType::STORAGE_EVENT }, m_storageListener.get());
    m_eventListener = std::make_unique<FunctionListener>(
        QStringLiteral("master events"), [this](const Message &message) { emit eventReceived(message); });
    m_api->registerListener({ MessageType::ALL_EVENTS }, m_eventListener.get());
    // The ":Local" row is written at construction, so it exists before any plugin connects, and it
    // replaces whatever a reused database file held at that path.
    writeLocal();
    // The interval is at least one second even for a zero setting; the timer only starts in start,
    // and only when the setting is above zero.
    m_scanTimer.setInterval(std::chrono::seconds(qMax(1, m_options.scanEverySeconds)));
    connect(&m_scanTimer, &QTimer::timeout, this, &ToolboxMaster::scan);
}

ToolboxMaster::~ToolboxMaster()
{
    // Deregistering in the destructor body leaves the API with no pointers to the listener
    // members, which are destroyed after it.
    m_api->deregisterListener({ MessageType::STORAGE_EVENT }, m_storageListener.get());
    m_api->deregisterListener({ MessageType::ALL_EVENTS }, m_eventListener.get());
}

void ToolboxMaster::writeLocal()
{
    // The master's own node: the toolbox's current user and device, readable by every plugin.
    Node local(QStringLiteral(":Local"), CommunicationApi::masterId, std::nullopt, Visibility::white);
    // A user or device that was not given is left out entirely rather than stored as an empty
    // value.
    if (!m_options.user.isEmpty())
        local.addOrUpdateValue(NodeValue(QStringLiteral("currentUser"), m_options.user));
    if (!m_options.device.isEmpty())
        local.addOrUpdateValue(NodeValue(QStringLiteral("currentDevice"), m_options.device));
    m_table.put(local);
}

void ToolboxMaster::start()
{
    runDetached(m_api->initialize(), QStringLiteral("master start"));
    // A port of 0 after initialization is taken to mean that listening failed; the exception
    // reaches main, which exits with code 1.
    if (m_api->communicator().port() == 0)
        throw CommunicationException(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(m_options.port));
    if (m_options.scanEverySeconds > 0)
        m_scanTimer.start();
}

quint16 ToolboxMaster::port() const
{
    return m_api->communicator().port();
}

void ToolboxMaster::scan()
{
    const Message press(CommunicationApi::masterId, CommunicationApi::masterId, MessageType::SCAN_PRESSED,
        TolvexUrl(QStringLiteral("tolvex"), CommunicationApi::masterId, QStringLiteral("scan")));
    runDetached(m_api->broadcastMessage(press), QStringLiteral("scan"));
}

void ToolboxMaster::answerStorage(const Message &request)
{
    // The request name is the action's path; a message without an action gives an empty name,
    // which handle answers as an unknown function.
    const QString name = request.action() ? request.action()->path() : QString();
    const StorageReply reply = m_storage.handle(request.sourceId(), name, request.payload());
    // The answer goes back to the sender with the same action and request id, so the plugin can
    // pair it with its request.
    Message answer(CommunicationApi::masterId, request.sourceId(), reply.type, request.action(), reply.payload,
        request.requestId());
    runDetached(m_api->sendMessage(std::move(answer)), QStringLiteral("storage reply"));
}

QString ToolboxMaster::command(const QString &line)
{
    // quit is not handled here; an unknown word returns the command list, and a blank line returns
    // nothing.
    const QString word = line.trimmed();
    if (word == QStringLiteral("scan")) {
        scan();
        return QStringLiteral("SCAN_PRESSED sent to %1 plugin(s)\n").arg(m_api->plugins().size());
    }
    if (word == QStringLiteral("dump"))
        return dump();
    if (word == QStringLiteral("plugins")) {
        QString out;
        for (const auto &[key, value] : m_api->plugins().entries()) {
            // Only entries that hold plugin information are listed.
            if (const auto *information = std::get_if<PluginInformation>(&value))
                out += QStringLiteral("%1 port %2\n").arg(information->id()).arg(information->port());
        }
        return out.isEmpty() ? QStringLiteral("no plugins\n") : out;
    }
    if (word.isEmpty())
        return {};
    return QStringLiteral("commands: scan, dump, plugins, quit\n");
}

} // namespace toolbox_master
