/*
 * Implements the toolbox's message hub, one CommunicationApi per id, acting either as the master
 * or as a plugin. The master keeps the registry of plugins and their menu items and saves it to a
 * per-id state file. A plugin registers and activates itself with the master and hands storage
 * events to a PassthroughController. Incoming messages go through receivedMessage: act() does the
 * master's bookkeeping, then notify() calls the listeners registered for that type. Outgoing ones
 * go through sendMessage, which starts a target with no known port, waits for it to announce
 * itself and retries refused sends. The state directory, master port and default timing are
 * process-wide statics, read at construction or at use.
 */
#include "communication/communication_api.h"

#include "base/tolvex_log.h"
#include "communication/plugin_starter.h"
#include "communication/send_and_wait.h"
#include "communication/signal_latch.h"
#include "storage/passthrough_controller.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace tolvex {

namespace {
// Process-wide settings live in function-local statics, shared by every CommunicationApi in the
// process and created on first use.
QString &stateDirectorySlot()
{
    static QString directory;
    return directory;
}
quint16 &masterPortSlot()
{
    static quint16 port = 12348;
    return port;
}
CommunicationApi::Timing &defaultTimingSlot()
{
    static CommunicationApi::Timing timing;
    return timing;
}
QString &masterExecutorSlot()
{
    static QString executor;
    return executor;
}

// The state file is ours, but a damaged one must not make the program read without bound.
constexpr qint64 maxStateFileBytes = 16 * 1024 * 1024;

// Suspends the calling coroutine for duration without blocking the event loop; the timer lives in
// the coroutine frame, so it survives the await.
QCoro::Task<void> pause(std::chrono::milliseconds duration)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

// A start failure is only logged; the caller then waits or retries, and the wait's own timeout is
// what ends the attempt.
void tryStart(const PluginInformation &information, bool inBackground)
{
    try {
        PluginStarter::startPlugin(information, inBackground);
    } catch (const std::exception &error) {
        logWarning(
            QStringLiteral("could not start plugin %1: %2").arg(information.id(), QString::fromUtf8(error.what())));
    }
}

// Completes when the awaited plugin registers or activates.
class StartupWaiter : public QObject, public PluginListener {
    Q_OBJECT
public:
    explicit StartupWaiter(QString pluginId)
        : m_pluginId(std::move(pluginId))
    {
    }
    // waitForStartup listens to both registration and activation, so either can land here. The
    // flag makes arrived fire at most once and later tells an arrival apart from a timeout.
    void pluginEvent(const Message &message) override
    {
        if (message.sourceId() == m_pluginId && !m_arrived) {
            m_arrived = true;
            emit arrived();
        }
    }
    [[nodiscard]] QString listenerName() const override { return QStringLiteral("StartupWaiter"); }
    bool m_arrived = false;
signals:
    void arrived();

private:
    QString m_pluginId;
};
} // namespace

// Lets task run with no one awaiting it; an exception it throws is caught and logged under the
// label instead of being lost. The capture-less lambda takes its arguments by value, so they live
// in the lambda's own coroutine frame after runDetached returns.
void runDetached(QCoro::Task<void> task, const QString &what)
{
    [](QCoro::Task<void> inner, QString label) -> QCoro::Task<void> {
        try {
            co_await std::move(inner);
        } catch (const std::exception &error) {
            logWarning(QStringLiteral("%1 failed: %2").arg(label, QString::fromUtf8(error.what())));
        }
    }(std::move(task), what);
}

// Timing is copied here, so a later setDefaultTiming leaves this API unchanged. The communicator
// hands every incoming message to receivedMessage. A plugin routes STORAGE_EVENT messages to its
// PassthroughController.
CommunicationApi::CommunicationApi(QString executor, QString id, QObject *parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_executor(std::move(executor))
    , m_timing(defaultTimingSlot())
{
    m_communicator = new TolvexCommunicator([this](const Message &m) { receivedMessage(m); }, this);
    if (!isMaster()) {
        m_storage = std::make_unique<PassthroughController>(*this);
        registerListener({ MessageType::STORAGE_EVENT }, m_storage.get());
    }
}

CommunicationApi::~CommunicationApi() = default;

void CommunicationApi::setStateDirectory(const QString &directory)
{
    stateDirectorySlot() = directory;
}

// An empty setting falls back to Qt's application data folder.
QString CommunicationApi::stateDirectory()
{
    if (stateDirectorySlot().isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return stateDirectorySlot();
}

void CommunicationApi::setDefaultTiming(const Timing &timing)
{
    defaultTimingSlot() = timing;
}
CommunicationApi::Timing CommunicationApi::defaultTiming()
{
    return defaultTimingSlot();
}

void CommunicationApi::setMasterPort(quint16 port)
{
    masterPortSlot() = port;
}
quint16 CommunicationApi::masterPort()
{
    return masterPortSlot();
}
void CommunicationApi::setMasterExecutor(const QString &executor)
{
    masterExecutorSlot() = executor;
}
QString CommunicationApi::masterExecutor()
{
    return masterExecutorSlot();
}

// State is restored before the communicator starts, so early messages meet the saved registry. The
// master listens on masterPort(). A plugin passes 0, then registers and activates in that order,
// and each step waits for the master's reply.
QCoro::Task<void> CommunicationApi::initialize()
{
    restoreState();
    m_communicator->start(isMaster() ? masterPort() : 0);
    if (!isMaster()) {
        co_await registerPlugin();
        co_await activatePlugin();
    }
}

// A fresh random secret is drawn each time a registration message is built, and the plugin's
// current port goes with it.
Message CommunicationApi::registrationMessage() const
{
    const PluginInformation information(
        m_id, m_executor, m_communicator->port(), Declaration::doShareData, CommunicationSecret::random());
    return Message(m_id, masterId, MessageType::REGISTER_PLUGIN,
        TolvexUrl(QStringLiteral("tolvex"), masterId, QStringLiteral("registerPlugin")), information.toByteArray());
}

Message CommunicationApi::activationMessage() const
{
    // Activation carries only the plugin's port, as a 4-byte integer; the master's act() throws on
    // any other length.
    return Message(m_id, masterId, MessageType::ACTIVATE_PLUGIN, std::nullopt,
        SerializerHelper::intToByteArray(m_communicator->port(), 4));
}

QCoro::Task<void> CommunicationApi::registerPlugin()
{
    co_await CommunicationHelper::sendAndWait(*this, registrationMessage());
}

QCoro::Task<void> CommunicationApi::activatePlugin()
{
    co_await CommunicationHelper::sendAndWait(*this, activationMessage());
}

// Stores or replaces the record under id and rewrites the whole state file at once.
void CommunicationApi::registerPlugin(const QString &id, const PluginInformation &information)
{
    m_plugins.put(StorableString { id }, information);
    logInfo(QStringLiteral("registered Plugin %1 executable: %2 port: %3")
                .arg(information.id(), information.executable())
                .arg(information.port()));
    storeState();
}

// Keys are collected first and removed afterwards, so nothing is removed while entries() is being
// walked. Every menu item whose action belongs to the plugin goes with it.
void CommunicationApi::deregisterPlugin(const QString &id)
{
    QList<Storable> menus;
    for (const auto &[key, value] : m_menuItems.entries()) {
        if (const auto *item = std::get_if<MenuItem>(&value); item && item->action().pluginId() == id)
            menus << key;
    }
    for (const Storable &key : menus)
        m_menuItems.remove(key);
    m_plugins.remove(StorableString { id });
    storeState();
}

// A listener added twice for one type is notified twice; deregisterListener removes all of its
// copies.
void CommunicationApi::registerListener(const QList<MessageType> &types, PluginListener *listener)
{
    for (const MessageType &type : types)
        m_listeners[type.id].append(listener);
}

void CommunicationApi::deregisterListener(const QList<MessageType> &types, PluginListener *listener)
{
    for (const MessageType &type : types)
        m_listeners[type.id].removeAll(listener);
}

// Returns nothing when id is unknown or its stored value is not PluginInformation.
std::optional<PluginInformation> CommunicationApi::plugin(const QString &id) const
{
    if (const Storable *value = m_plugins.get(StorableString { id }))
        if (const auto *information = std::get_if<PluginInformation>(value))
            return *information;
    return std::nullopt;
}

// An unknown target gets a placeholder record: the master executor, a fresh secret, no data
// sharing, and port 0 (not running) unless the target is the master, which gets masterPort().
PluginInformation CommunicationApi::informationFor(const QString &target) const
{
    if (auto known = plugin(target))
        return *known;
    return PluginInformation(target, masterExecutor(), target == masterId ? masterPort() : 0,
        Declaration::doNotShareData, CommunicationSecret::random());
}

// Listens for registration or activation from pluginId until the latch fires or startupTimeout
// passes. The waiter's flag, not the latch, decides which one happened. The waiter lives in this
// frame, so it is deregistered before the frame ends on the normal path.
QCoro::Task<void> CommunicationApi::waitForStartup(const QString &pluginId)
{
    StartupWaiter waiter(pluginId);
    const QList<MessageType> types { MessageType::REGISTER_PLUGIN, MessageType::ACTIVATE_PLUGIN };
    registerListener(types, &waiter);
    SignalLatch arrived(m_timing.startupTimeout);
    arrived.wakeOn(&waiter, &StartupWaiter::arrived);
    co_await arrived;
    deregisterListener(types, &waiter);
    if (!waiter.m_arrived)
        throw CommunicationException(QStringLiteral("Plugin \"%1\" did not start in time.").arg(pluginId));
}

// An explicit pluginId wins over the message's target, and a message to this API's own id is
// handed straight to receivedMessage. Example: for target "x" at port 0, x is started in the
// background, this waits for it to announce itself, rereads its port, then tries up to
// sendAttempts sends.
QCoro::Task<void> CommunicationApi::sendMessage(Message message, std::optional<QString> pluginId)
{
    const QString target = pluginId.value_or(message.targetId().value_or(QString()));
    if (target == m_id) {
        receivedMessage(message);
        co_return;
    }
    logInfo(QStringLiteral("## Sending message to plugin %1 (%2)").arg(target, message.toString()));
    PluginInformation information = informationFor(target);
    // Only RETURNING_CONTROL starts the target in the foreground, and it is the one case in which
    // a target that already has a port is started again.
    const bool inBackground = !(message.type() == MessageType::RETURNING_CONTROL);
    if (information.port() == 0) {
        tryStart(information, inBackground);
        co_await waitForStartup(target);
        information = informationFor(target);
    } else if (!inBackground) {
        tryStart(information, false);
    }
    const QByteArray bytes = message.toBytes();
    // Each refused send starts the target again. The master then gets a fixed refusedPause, while
    // any other plugin must announce itself again and its new port is reread. Refusals alone end
    // in a warning with the message dropped, but a startup timeout throws out of the loop.
    for (int attempt = 1; attempt <= m_timing.sendAttempts; ++attempt) {
        if (co_await TolvexCommunicator::sendMessage(static_cast<quint16>(information.port()), bytes)
            == SendOutcome::sent)
            co_return;
        tryStart(information, inBackground);
        if (target == masterId) {
            co_await pause(m_timing.refusedPause);
        } else {
            co_await waitForStartup(target);
            information = informationFor(target);
        }
    }
    logWarning(
        QStringLiteral("gave up delivering to %1 after %2 refused attempts").arg(target).arg(m_timing.sendAttempts));
}

// Ids are taken first, then each copy is re-addressed from the master to one plugin and sent
// detached. One slow or failing plugin therefore holds up none of the others, and this task can
// finish before any delivery does.
QCoro::Task<void> CommunicationApi::broadcastMessage(const Message &message)
{
    QStringList ids;
    for (const auto &[key, value] : m_plugins.entries()) {
        if (const auto *id = std::get_if<StorableString>(&key))
            ids << id->value;
    }
    for (const QString &id : ids) {
        Message copy(masterId, id, message.type(), message.action(), message.payload());
        runDetached(sendMessage(std::move(copy)), QStringLiteral("broadcast to %1").arg(id));
    }
    co_return;
}

// A plugin takes messages only from the master id; the master takes them from anyone.
void CommunicationApi::receivedMessage(const Message &message)
{
    logInfo(QStringLiteral("## got message in plugin %1 => %2").arg(m_id, message.toString()));
    if (!isMaster() && message.sourceId() != masterId) {
        logWarning(
            QStringLiteral("dropped message from %1: a plugin only talks to the master").arg(message.sourceId()));
        return;
    }
    // A listener resumes its waiting coroutine on this stack, and that code may end this API.
    const QPointer<CommunicationApi> self(this);
    act(message);
    notify(message.type(), message);
    // self guards the second pass: an event also reaches ALL_EVENTS listeners only if this API
    // still exists after the first.
    if (self && message.type().isEvent())
        notify(MessageType::ALL_EVENTS, message);
}

// A missing or empty listener list logs a drop, except for ALL_EVENTS, which would otherwise log
// once for every event.
void CommunicationApi::notify(const MessageType &type, const Message &message)
{
    const auto it = m_listeners.find(type.id);
    if (it == m_listeners.end() || it->second.isEmpty()) {
        if (!(type == MessageType::ALL_EVENTS))
            logInfo(QStringLiteral("## no listener for %1, message dropped").arg(type.nameText()));
        return;
    }
    // A listener may deregister itself or others while it runs, or end this API.
    const QPointer<CommunicationApi> self(this);
    // The loop walks a copy and skips any listener no longer in the live list, so a removal made
    // during a callback neither disturbs the loop nor reaches the removed listener.
    const QList<PluginListener *> listeners = it->second;
    for (PluginListener *listener : listeners) {
        if (!self)
            return;
        if (!m_listeners[type.id].contains(listener))
            continue;
        logInfo(QStringLiteral("## notifying PluginListener %1 for msg %2 %3")
                    .arg(listener->listenerName(), message.type().nameText(),
                        message.action() ? message.action()->toString() : QStringLiteral("null")));
        // A throwing listener is logged, and the remaining listeners are still notified.
        try {
            listener->pluginEvent(message);
        } catch (const std::exception &error) {
            logWarning(QStringLiteral("listener %1 failed: %2")
                           .arg(listener->listenerName(), QString::fromUtf8(error.what())));
        }
        logInfo(QStringLiteral("## PluginEvent fired"));
    }
}

// The reply echoes the request's requestId and goes back to its sender; path names the call that
// was handled.
void CommunicationApi::reply(const Message &request, const QString &path)
{
    Message answer(m_id, request.sourceId(), MessageType::COMAPI_SUCCESS,
        TolvexUrl(QStringLiteral("tolvex"), request.sourceId(), path), std::nullopt, request.requestId());
    runDetached(sendMessage(std::move(answer)), QStringLiteral("reply %1").arg(path));
}

// PING is answered on master and plugin alike, echoing its payload and request id.
void CommunicationApi::act(const Message &message)
{
    const int type = message.type().id;
    const QString &sender = message.sourceId();
    if (type == MessageType::PING.id) {
        Message pong(m_id, sender, MessageType::PONG, std::nullopt, message.payload(), message.requestId());
        runDetached(sendMessage(std::move(pong)), QStringLiteral("pong"));
        return;
    }
    // Plugin bookkeeping is the master's; on a plugin these messages would only let any local
    // program that claims to be the master redirect the plugin's traffic.
    if (!isMaster())
        return;
    if (type == MessageType::REGISTER_PLUGIN.id) {
        registerPlugin(sender, PluginInformation::fromByteArray(message.payload()));
        reply(message, QStringLiteral("registerPlugin"));
    } else if (type == MessageType::ACTIVATE_PLUGIN.id) {
        // Any payload length other than 4 throws out of act and receivedMessage before any
        // listener runs.
        const QByteArray payload = message.payload();
        if (payload.size() != 4)
            throw CommunicationException(QStringLiteral("activation payload of %1 bytes").arg(payload.size()));
        const auto port = static_cast<int>(SerializerHelper::byteArrayToInt(payload, 4));
        // Activation keeps the executable, declaration and secret already known, or the
        // placeholder's for an unregistered sender, and replaces only the port.
        const PluginInformation known = informationFor(sender);
        m_plugins.put(StorableString { sender },
            PluginInformation(sender, known.executable(), port, known.declaration(), known.secret()));
        reply(message, QStringLiteral("activatePlugin"));
    } else if (type == MessageType::DEACTIVATE_PLUGIN.id) {
        // Deactivation keeps the record but sets its port to 0, so the next send to it starts it
        // again.
        reply(message, QStringLiteral("deactivatePlugin"));
        if (auto known = plugin(sender))
            m_plugins.put(StorableString { sender }, known->withPort(0));
    } else if (type == MessageType::DEREGISTER_PLUGIN.id) {
        // The reply is sent before deregistering; sendMessage looks the sender up first, while its
        // record is still there.
        reply(message, QStringLiteral("deregisterPlugin"));
        deregisterPlugin(sender);
    } else if (type == MessageType::REGISTER_MENU.id) {
        // Menu items are keyed by menu path, so registering the same path again replaces the
        // earlier item; DEREGISTER_MENU carries that path as UTF-8.
        ByteStream stream(message.payload());
        const MenuItem item = MenuItem::fromByteArrayStream(stream);
        m_menuItems.put(StorableString { item.menu().path() }, item);
        reply(message, QStringLiteral("registerMenu"));
    } else if (type == MessageType::DEREGISTER_MENU.id) {
        m_menuItems.remove(StorableString { QString::fromUtf8(message.payload()) });
        reply(message, QStringLiteral("deregisterMenu"));
    } else if (type == MessageType::ENABLE_MENU.id) {
        // Enable and disable are acknowledged without changing the stored item.
        reply(message, QStringLiteral("enableMenu"));
    } else if (type == MessageType::DISABLE_MENU.id) {
        reply(message, QStringLiteral("disableMenu"));
    } else if (type == MessageType::SCAN_PRESSED.id) {
        // A scan press is rebroadcast to every registered plugin, the sender included if it is
        // registered.
        runDetached(broadcastMessage(message), QStringLiteral("scan broadcast"));
    }
}

// One file per id, so several APIs sharing a directory keep separate state.
QString CommunicationApi::stateFilePath() const
{
    return QDir(stateDirectory()).filePath(QStringLiteral("TolvexApi.%1.state").arg(m_id));
}

// Plugins and menus are read in the order storeState writes them, and the maps are replaced only
// after both reads succeed. On any failure, from a missing file to a corrupt stream, the in-memory
// maps stay as they were and the file is rewritten from them, so a first run creates it.
void CommunicationApi::restoreState()
{
    const QString directory = stateDirectory();
    logInfo(QStringLiteral("loading state from %1").arg(directory));
    try {
        QFile file(stateFilePath());
        if (!file.open(QIODevice::ReadOnly))
            throw StorageException(file.errorString());
        if (file.size() > maxStateFileBytes)
            throw StorageException(QStringLiteral("state file larger than %1 bytes").arg(maxStateFileBytes));
        ByteStream stream(file.readAll());
        StorableHashMap plugins;
        plugins.readFrom(stream);
        StorableHashMap menus;
        menus.readFrom(stream);
        // No plugin counts as running after a restart.
        StorableHashMap stopped;
        // Each PluginInformation entry is kept with port 0; entries holding any other value type
        // are not carried over.
        for (const auto &[key, value] : plugins.entries()) {
            if (const auto *information = std::get_if<PluginInformation>(&value))
                stopped.put(key, information->withPort(0));
        }
        m_plugins = stopped;
        m_menuItems = menus;
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("unable to read state file from %1... rewriting\n%2")
                       .arg(directory, QString::fromUtf8(error.what())));
        storeState();
    }
}

// QSaveFile replaces the old file only when commit succeeds, so a failed write leaves it as it
// was. The failure is logged at severe level but not thrown, and callers go on with the in-memory
// state.
void CommunicationApi::storeState()
{
    const QString directory = stateDirectory();
    logInfo(QStringLiteral("storing state to %1").arg(directory));
    ByteSink sink;
    m_plugins.toByteArrayStream(sink);
    m_menuItems.toByteArrayStream(sink);
    sink.close();
    QDir().mkpath(directory);
    QSaveFile file(stateFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(sink.bytes()) != sink.bytes().size() || !file.commit())
        logSevere(QStringLiteral("unable to write state file to %1\n%2").arg(directory, file.errorString()));
}

// Clears both maps and saves the empty state.
void CommunicationApi::zapState()
{
    m_menuItems.clear();
    m_plugins.clear();
    storeState();
}

} // namespace tolvex

#include "communication_api.moc"
