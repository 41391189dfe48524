#pragma once

#include "toolbox_link/plugin_event_listener.h"
#include "toolbox_link/sensor_data_model.h"

#include "communication/communication_api.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tolvex {
class PassthroughController;
}

namespace hw {

// The game's layer over the toolbox API: it obtains the plugin API and its storage, learns
// the toolbox's current user and device, and writes the plugin's description, the sensor
// and the sensor's value. No operation throws: each logs its failure, hands the error to the
// error callback and yields false.
class TolvexApiConnector {
public:
    using ErrorCallback = std::function<void(const QString &error, const QString &stackTrace)>;
    using Handler = PluginEventListener::Handler;

    static inline const QString pluginId = QStringLiteral("5a6487c7-c1c5-4f28-995e-8805e45bf1a3");
    static inline const QString pluginName = QStringLiteral("Hookwarden");

    explicit TolvexApiConnector(ErrorCallback onError);
    ~TolvexApiConnector();
    TolvexApiConnector(const TolvexApiConnector &) = delete;
    TolvexApiConnector &operator=(const TolvexApiConnector &) = delete;

    QCoro::Task<bool> connectToTolvexAPI(QString masterExec, QString pluginExec);
    QCoro::Task<bool> connectToLocalStorage();
    QCoro::Task<bool> updateCurrentIds();
    // The "en" text of the master's :Local value `key`; none when the node has no such value.
    QCoro::Task<std::optional<QString>> getUUID(QString key);
    // Makes sure every level of the path exists.
    QCoro::Task<bool> prepareRoot(QStringList names);
    QCoro::Task<bool> updatePluginInfo();
    // Writes the node nodePath:pluginId with the values.
    QCoro::Task<bool> sendDataNode(QString nodePath, QStringList keys, QStringList values);
    QCoro::Task<bool> addUserSensorNode(SensorDataModel model);
    QCoro::Task<bool> sendUserSensorData(QString value);
    QCoro::Task<bool> sendPluginEventType(tolvex::MessageType type);
    QCoro::Task<bool> registerPluginListener();
    void addPluginEventhandler(const tolvex::MessageType &type, Handler handler);

    [[nodiscard]] tolvex::CommunicationApi *pluginApi() const { return pluginApi_; }
    [[nodiscard]] const std::optional<QString> &currentUser() const { return currentUser_; }
    [[nodiscard]] const std::optional<QString> &currentDevice() const { return currentDevice_; }
    [[nodiscard]] const PluginEventListener *pluginListener() const { return pluginListener_.get(); }
    [[nodiscard]] bool isListenerRegistered() const { return isListenerRegistered_; }
    [[nodiscard]] const QList<tolvex::MessageType> &handledEvents() const { return handledEvents_; }

    // The path of the game's sensor under the toolbox's current user.
    [[nodiscard]] QString sensorPath(const QString &sensorId) const;

private:
    QCoro::Task<bool> addSensorNode(SensorDataModel model);
    // Logs the step's failure line and the error, reports the error; the step yields false.
    void fail(const QString &line, const std::exception &error) const;
    [[nodiscard]] tolvex::PassthroughController &storage() const;
    void makeListener();

    ErrorCallback onError_;
    tolvex::CommunicationApi *pluginApi_ = nullptr;
    tolvex::PassthroughController *storageController_ = nullptr;
    std::optional<QString> currentUser_;
    std::optional<QString> currentDevice_;
    std::unique_ptr<PluginEventListener> pluginListener_;
    bool isListenerRegistered_ = false;
    QList<tolvex::MessageType> handledEvents_;
};

} // namespace hw
