/*
 * Walks the toolbox link's start one step at a time against the master on the loopback, so that a
 * failing step can be pointed to by name. A local TolvexApiService is built with its own notice
 * queue, overlay and a value function that returns the fixed option value. The connector's calls
 * are then made directly, each one wrapped in step, which prints PASS or FAIL and returns the
 * result so that the chain stops at the first failure. The service finishes the start, writes the
 * value, and the check then waits for the service's scanAnswered signal to prove that a scan
 * request was answered.
 */
#include "toolbox_link/toolbox_check.h"

#include "toolbox_link/tolvex_api_service.h"

#include "core/number_text.h"
#include "services/loading_overlay.h"
#include "services/notice_queue.h"

#include "communication/communication_api.h"

#include <QCoro/QCoroSignal>

namespace hw {

QCoro::Task<bool> runToolboxCheck(ToolboxCheckOptions options, std::function<void(const QString &)> print)
{
    NoticeQueue notices;
    LoadingOverlay overlay;
    const double value = options.value;
    // The lambda copies the value, so every scan request during the check answers with
    // options.value.
    TolvexApiService service(TolvexApiService::Collaborators { notices, overlay, [value] { return value; } });
    TolvexApiConnector &connector = service.connector();

    // Prints one line per step and hands the result back, so each check can both report and decide
    // in one expression.
    const auto step = [&print](bool passed, const QString &what) {
        print(QStringLiteral("%1 %2").arg(passed ? QStringLiteral("PASS") : QStringLiteral("FAIL"), what));
        return passed;
    };
    // Used only in the printed step text; the connector finds the master on its own.
    const QString master = QStringLiteral("127.0.0.1:%1").arg(tolvex::CommunicationApi::masterPort());

    const bool registered = co_await connector.connectToTolvexAPI(masterExecutor, pluginExecutor);
    if (!step(registered, QStringLiteral("register and activate the plugin with the master on ") + master))
        co_return false;
    const bool connected = co_await connector.connectToLocalStorage();
    if (!step(connected,
            QStringLiteral("read the current user and device from :Local (user %1, device %2)")
                .arg(connector.currentUser().value_or(QStringLiteral("none")),
                    connector.currentDevice().value_or(QStringLiteral("none")))))
        co_return false;
    // Guards the dereferences of currentUser and currentDevice in the steps that follow.
    if (!step(connector.currentUser() && connector.currentDevice(), QStringLiteral("the master names both")))
        co_return false;
    QStringList root;
    root << QStringLiteral("Users") << *connector.currentUser() << TolvexApiConnector::pluginId
         << QStringLiteral("data") << QStringLiteral("metrics");
    if (!step(co_await connector.prepareRoot(root),
            QStringLiteral("prepare :Users:%1:%2:data:metrics")
                .arg(*connector.currentUser(), TolvexApiConnector::pluginId)))
        co_return false;
    if (!step(co_await connector.updatePluginInfo(),
            QStringLiteral("write the plugin node :Devices:%1:%2")
                .arg(*connector.currentDevice(), TolvexApiConnector::pluginId)))
        co_return false;
    if (!step(co_await connector.addUserSensorNode(hookwardenSensor()),
            QStringLiteral("write the sensor node ") + connector.sensorPath(hookwardenSensor().sensorId)))
        co_return false;
    // The rest of the start: the handlers and the listener (the steps above yield true at once).
    if (!step(co_await service.initExternalPlugin(), QStringLiteral("register the event handlers and the listener")))
        co_return false;
    // Writes the value before the wait, so the sensor already holds it when the master asks.
    if (!step(co_await service.sendUserScore(value), QStringLiteral("write TOLVEXvalue ") + scoreText(value)))
        co_return false;

    // Prints the wait in seconds: 30000 ms becomes 30000 / 1000.0 = 30.
    print(QStringLiteral("WAIT for a scan request (up to %1 s)")
              .arg(numberText(double(options.waitScan.count()) / 1000.0)));
    // With a timeout, qCoro yields an empty optional when the signal does not come in time;
    // otherwise it yields the signal's two arguments as a tuple.
    const auto answered = co_await qCoro(&service, &TolvexApiService::scanAnswered, options.waitScan);
    if (!step(answered.has_value(), QStringLiteral("receive a scan request")))
        co_return false;
    const auto [written, completed] = *answered;
    if (!step(written, QStringLiteral("answer the scan with TOLVEXvalue ") + scoreText(value)))
        co_return false;
    co_return step(completed, QStringLiteral("send SCAN_COMPLETED to the master"));
}

} // namespace hw
