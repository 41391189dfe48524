/*
 * Connects the game to the toolbox and writes its data there. The calls build on each other's
 * state: connectToTolvexAPI sets the plugin API, and connectToLocalStorage takes the storage from
 * it and then reads the current user and device ids. The writing steps need the storage and those
 * ids and fail through fail() when either is missing. Each coroutine catches std::exception and
 * turns it into a logged, reported false result. The event listener is created lazily, and its
 * registration is remembered so that the destructor can deregister it.
 */
#include "toolbox_link/tolvex_api_connector.h"

#include "core/debug_log.h"
#include "core/error_reporter.h"

#include "communication/tolvex_api.h"
#include "storage/passthrough_controller.h"
#include "wire/serialized_exception.h"

namespace hw {

namespace {
const Log log(QStringLiteral("tolvex_api_connector"));

// Identifies an object in the log by its address in hexadecimal.
QString hashCode(const void *object)
{
    return QString::number(reinterpret_cast<quintptr>(object), 16);
}

QString errorText(const std::exception &error)
{
    // A serialized exception prints its whole cause chain; any other error gives only its what()
    // text.
    if (const auto *serialized = dynamic_cast<const tolvex::SerializedException *>(&error))
        return serialized->toString();
    return QString::fromUtf8(error.what());
}

QString stackTraceOf(const std::exception &error)
{
    if (const auto *serialized = dynamic_cast<const tolvex::SerializedException *>(&error))
        return serialized->stackTrace();
    // A foreign exception carries no trace, so the trace taken at the point of reporting is used
    // instead.
    return currentStackTrace();
}

// Lists are made outside the coroutines: the compiler cannot keep an initializer list's
// array alive across a suspension.
QStringList names(const QString &first, const QString &second)
{
    QStringList list;
    list << first << second;
    return list;
}

// These keys are matched by position with pluginInfoValues, so both lists must keep the same order
// and length; sendDataNode rejects unequal lengths.
QStringList pluginInfoKeys()
{
    QStringList keys;
    keys << QStringLiteral("name") << QStringLiteral("company_name") << QStringLiteral("description");
    return keys;
}

QStringList pluginInfoValues()
{
    QStringList values;
    values << TolvexApiConnector::pluginName << QStringLiteral("Quellmark")
           << QStringLiteral("Hookwarden helps user to identify email phishing attack by playing game");
    return values;
}

void registerForAllEvents(tolvex::CommunicationApi &api, PluginEventListener *listener)
{
    // The listener hears every event type; filtering happens in its own handler map.
    api.registerListener({ tolvex::MessageType::ALL_EVENTS }, listener);
}

tolvex::Node sensorNode(const SensorDataModel &model, const QString &parent)
{
    // The node is named by the sensor id under `parent`. Every other model field becomes a value
    // keyed by its field name.
    tolvex::Node node(model.sensorId, QString(), parent);
    const std::pair<const char *, const QString *> values[] = { { "name", &model.name },
        { "description", &model.description }, { "minValue", &model.minValue }, { "maxValue", &model.maxValue },
        { "valueType", &model.valueType }, { "flag", &model.flag }, { "threatsImpact", &model.threatsImpact } };
    for (const auto &[key, text] : values)
        node.addOrUpdateValue(tolvex::NodeValue(QString::fromLatin1(key), *text));
    return node;
}

// A missing id cannot become part of a path: the step fails like any other.
const QString &required(const std::optional<QString> &id, const char *what)
{
    // A std::runtime_error is a std::exception, so each caller's catch block reports it like any
    // other failure.
    if (!id)
        throw std::runtime_error(std::string("the toolbox has no ") + what);
    return *id;
}
} // namespace

TolvexApiConnector::TolvexApiConnector(ErrorCallback onError)
    : onError_(std::move(onError))
{
}

TolvexApiConnector::~TolvexApiConnector()
{
    // Deregisters only when registration actually succeeded, using the same event list it
    // registered with.
    if (pluginApi_ && pluginListener_ && isListenerRegistered_)
        pluginApi_->deregisterListener({ tolvex::MessageType::ALL_EVENTS }, pluginListener_.get());
}

void TolvexApiConnector::fail(const QString &line, const std::exception &error) const
{
    log(line);
    log(errorText(error));
    // The error callback is optional; the log lines are written either way.
    if (onError_)
        onError_(errorText(error), stackTraceOf(error));
}

tolvex::PassthroughController &TolvexApiConnector::storage() const
{
    // Throwing here instead of returning null makes each step that uses the storage fail through
    // its own catch.
    if (!storageController_)
        throw tolvex::StorageException(QStringLiteral("not connected to the TolvexStorage"));
    return *storageController_;
}

QString TolvexApiConnector::sensorPath(const QString &sensorId) const
{
    // For user "u1" and sensor "s" this gives ":Users:u1:<pluginId>:data:metrics:s"; with no
    // current user, required() throws.
    return QStringLiteral(":Users:%1:%2:data:metrics:%3")
        .arg(required(currentUser_, "current user"), pluginId, sensorId);
}

QCoro::Task<bool> TolvexApiConnector::connectToTolvexAPI(QString masterExec, QString pluginExec)
{
    log(QStringLiteral("Trying to connect to the TolvexApi"));
    log(QStringLiteral("pluginExecutor: ") + pluginExec);
    log(QStringLiteral("masterExecutor: ") + masterExec);
    // A repeated call after success returns true without setting the master executor again.
    if (pluginApi_) {
        log(QStringLiteral("Plugin %1 has been initialized").arg(pluginId));
        co_return true;
    }
    try {
        // The master executor is set before the API is requested.
        tolvex::CommunicationApi::setMasterExecutor(masterExec);
        pluginApi_ = co_await tolvex::TolvexApi::getTolvexApi(pluginExec, pluginId);
        // A null API returned without an exception counts as a failure that is logged but not
        // passed to the error callback.
        if (!pluginApi_) {
            log(QStringLiteral("Failed to initialize the master plugin. Return null"));
            co_return false;
        }
        log(QStringLiteral("pluginApi: ") + hashCode(pluginApi_));
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to get the TolvexAPI"), error);
        co_return false;
    }
}

QCoro::Task<bool> TolvexApiConnector::connectToLocalStorage()
{
    log(QStringLiteral("Trying to connect to the TolvexStorage"));
    // On this early return the user and device ids are not refreshed.
    if (storageController_) {
        log(QStringLiteral("Plugin %1 has already connected to the TolvexStorage (%2)")
                .arg(pluginId, hashCode(storageController_)));
        co_return true;
    }
    try {
        if (!pluginApi_ || !pluginApi_->storage())
            throw tolvex::CommunicationException(QStringLiteral("no TolvexApi to take the storage from"));
        storageController_ = pluginApi_->storage();
        log(QStringLiteral("Connected to the TolvexStorage ") + hashCode(storageController_));
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to connect to the TolvexStorage"), error);
        co_return false;
    }
    // Once the storage is taken, overall success also depends on reading the user and device ids.
    co_return co_await updateCurrentIds();
}

QCoro::Task<bool> TolvexApiConnector::updateCurrentIds()
{
    log(QStringLiteral("Going to update the userId and the deviceId"));
    try {
        // Both ids come from separate fetches of the :Local node. A missing value yields nullopt
        // without failing, so this step can return true with an id unset, which later steps reject
        // through required().
        currentUser_ = co_await getUUID(QStringLiteral("currentUser"));
        currentDevice_ = co_await getUUID(QStringLiteral("currentDevice"));
        log(QStringLiteral("currentUserId: ") + currentUser_.value_or(QStringLiteral("null")));
        log(QStringLiteral("currentDeviceId: ") + currentDevice_.value_or(QStringLiteral("null")));
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to update the userId and the deviceId"), error);
        co_return false;
    }
}

QCoro::Task<std::optional<QString>> TolvexApiConnector::getUUID(QString key)
{
    const tolvex::Node local = co_await storage().get(QStringLiteral(":Local"));
    const std::optional<tolvex::NodeValue> value = local.getValue(key);
    // The value must have text for the default locale; otherwise the id is reported as absent.
    if (!value || !value->values().contains(QString::fromLatin1(tolvex::NodeValue::defaultLocale)))
        co_return std::nullopt;
    co_return value->value();
}

QCoro::Task<bool> TolvexApiConnector::prepareRoot(QStringList names)
{
    QString current;
    QString adding;
    try {
        for (const QString &name : names) {
            adding = name;
            // Each level is created under the path built so far, starting at ":". For ("Devices",
            // "d1"), "Devices" goes under ":" and "d1" under ":Devices", and current ends as
            // ":Devices:d1".
            tolvex::Node node(
                name, QString(), current.isEmpty() ? QStringLiteral(":") : current, tolvex::Visibility::white);
            co_await storage().addOrUpdate(node);
            current += QLatin1Char(':') + name;
        }
        // Cleared so that a failure in the final get reports the finished path instead of
        // repeating the last name.
        adding.clear();
        const tolvex::Node root = co_await storage().get(current);
        log(QStringLiteral("Root: ") + root.toString());
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to prepare the path: %1:%2").arg(current, adding), error);
        co_return false;
    }
}

QCoro::Task<bool> TolvexApiConnector::sendDataNode(QString nodePath, QStringList keys, QStringList values)
{
    if (keys.size() != values.size()) {
        log(QStringLiteral("The size of keys and values must be the same"));
        co_return false;
    }
    try {
        // The node is named by pluginId and placed under nodePath, so it ends up at
        // nodePath:pluginId.
        tolvex::Node node(pluginId, QString(), nodePath, tolvex::Visibility::white);
        for (qsizetype i = 0; i < keys.size(); ++i)
            node.addValue(tolvex::NodeValue(keys[i], values[i]));
        co_await storage().addOrUpdate(node);
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to send a data node: ") + nodePath, error);
        co_return false;
    }
}

QCoro::Task<bool> TolvexApiConnector::updatePluginInfo()
{
    QString device;
    try {
        // required() throws when the device id is unset; catching it here reports the failure
        // instead of letting it escape the coroutine.
        device = required(currentDevice_, "current device");
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to prepare the plugin node"), error);
        co_return false;
    }
    // The device's path must exist before the plugin node is written under it.
    if (!co_await prepareRoot(names(QStringLiteral("Devices"), device))) {
        log(QStringLiteral("Failed to prepare the plugin node"));
        co_return false;
    }
    const bool stored
        = co_await sendDataNode(QStringLiteral(":Devices:") + device, pluginInfoKeys(), pluginInfoValues());
    if (!stored) {
        log(QStringLiteral("Failed to store plugin information"));
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> TolvexApiConnector::addUserSensorNode(SensorDataModel model)
{
    co_return co_await addSensorNode(std::move(model));
}

QCoro::Task<bool> TolvexApiConnector::addSensorNode(SensorDataModel model)
{
    // Building the node and storing it are caught separately, so the failure line shows which of
    // the two steps failed.
    std::optional<tolvex::Node> node;
    try {
        const QString parent
            = QStringLiteral(":Users:%1:%2:data:metrics").arg(required(currentUser_, "current user"), pluginId);
        log(QStringLiteral("Before adding a sensor node ") + model.sensorId);
        node.emplace(sensorNode(model, parent));
        log(QStringLiteral("A node has been created"));
        log(node->toString());
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to add a sensor node ") + model.sensorId, error);
        co_return false;
    }
    try {
        co_await storage().addOrUpdate(*node);
        log(QStringLiteral("After adding a sensor node ") + model.sensorId);
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to update Storage"), error);
        co_return false;
    }
}

QCoro::Task<bool> TolvexApiConnector::sendUserSensorData(QString value)
{
    QString path = QStringLiteral(":Users:<none>:%1:data:metrics:%2").arg(pluginId, hookwardenSensor().sensorId);
    try {
        path = sensorPath(hookwardenSensor().sensorId);
        // The node is read first so its other values survive; only the TOLVEXvalue entry is added
        // or replaced.
        tolvex::Node node = co_await storage().get(path);
        node.addOrUpdateValue(tolvex::NodeValue(QStringLiteral("TOLVEXvalue"), value));
        co_await storage().addOrUpdate(node);
        log(QStringLiteral("Updated node: "));
        log(node.toString());
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to send a data node ") + path, error);
        co_return false;
    }
}

QCoro::Task<bool> TolvexApiConnector::sendPluginEventType(tolvex::MessageType type)
{
    log(QStringLiteral("Trying to send a message type ") + type.nameText());
    try {
        // Without a connected API the send fails through the catch below.
        if (!pluginApi_)
            throw tolvex::CommunicationException(QStringLiteral("no TolvexApi to send with"));
        tolvex::Message message(pluginId, tolvex::CommunicationApi::masterId, type, std::nullopt);
        co_await pluginApi_->sendMessage(std::move(message));
        log(QStringLiteral("A message type %1 has been sent successfully").arg(type.nameText()));
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to send a message type ") + type.nameText(), error);
        co_return false;
    }
}

void TolvexApiConnector::makeListener()
{
    // A single listener serves every call, so handlers added before and after registration all
    // reach the same object.
    if (pluginListener_)
        return;
    pluginListener_ = std::make_unique<PluginEventListener>(QStringLiteral("PluginListener-") + pluginId);
    log(QStringLiteral("PluginListener: ") + hashCode(pluginListener_.get()));
}

QCoro::Task<bool> TolvexApiConnector::registerPluginListener()
{
    if (isListenerRegistered_) {
        log(QStringLiteral("The plugin listener %1 has been registered already!").arg(hashCode(pluginListener_.get())));
        co_return true;
    }
    try {
        makeListener();
        if (!pluginApi_)
            throw tolvex::CommunicationException(QStringLiteral("no TolvexApi to register with"));
        registerForAllEvents(*pluginApi_, pluginListener_.get());
        log(QStringLiteral("PluginListener %1 (%2) has been registered and activated")
                .arg(hashCode(pluginListener_.get()), pluginId));
        // Set only after registration returns, so an exception leaves the flag false and a later
        // call retries.
        isListenerRegistered_ = true;
        co_return true;
    } catch (const std::exception &error) {
        fail(QStringLiteral("Failed to register a plugin listener"), error);
        co_return false;
    }
}

void TolvexApiConnector::addPluginEventhandler(const tolvex::MessageType &type, Handler handler)
{
    makeListener();
    // handledEvents_ gains an entry on every call, even for a repeated type, while the listener
    // keeps only the last handler for each type.
    handledEvents_.append(type);
    pluginListener_->setHandler(type, std::move(handler));
}

} // namespace hw
