/*
 * Keeps the game registered as a plugin with the toolbox master and answers the master's scan
 * requests with the player's overall value. A start runs through the connector in a fixed chain:
 * register with the master, read local storage, prepare the metrics root, write the plugin info
 * and the sensor, add the event handlers, then register the listener. isTolvexServiceReady_ and
 * starting_ are shared by the start paths so that the chain runs at most once. After any
 * suspension, each coroutine checks a QPointer to the service before it touches it again. A scan
 * request reads the value at once and then writes it and reports back in a detached coroutine,
 * which ends by emitting scanAnswered.
 */
#include "toolbox_link/tolvex_api_service.h"

#include "core/debug_log.h"
#include "core/error_reporter.h"
#include "core/number_text.h"
#include "services/loading_overlay.h"
#include "services/notice_queue.h"

#include "communication/communication_api.h"

#include <QPointer>

namespace hw {

namespace {
// One logger for every line this file writes, tagged so that the lines can be told apart from
// other services' output.
const Log log(QStringLiteral("tolvex_api"));

constexpr int noticeSeconds = 7;
const QString titleKey = QStringLiteral("tolvex_api.name");

// Runs a step nobody waits for; the steps report their own failures.
void detach(QCoro::Task<void> task)
{
    tolvex::runDetached(std::move(task), QStringLiteral("toolbox link"));
}
} // namespace

// Builds the root as Users, the toolbox's current user, the plugin id, data, metrics. Without a
// known user, the second segment is an empty string rather than a missing one, so the list always
// has five names.
QStringList TolvexApiService::rootNames() const
{
    QStringList names;
    names << QStringLiteral("Users") << connector_.currentUser().value_or(QString()) << TolvexApiConnector::pluginId
          << QStringLiteral("data") << QStringLiteral("metrics");
    return names;
}

QString scoreText(double score)
{
    return numberText(score);
}

// The connector is a member, so the error callback that captures this can never outlive the
// service it reports to.
TolvexApiService::TolvexApiService(Collaborators collaborators)
    : c_(std::move(collaborators))
    , connector_([this](const QString &error, const QString &trace) { reportError(error, trace); })
{
}

TolvexApiService::~TolvexApiService() = default;

// With no reporter set, the error goes only to the log; the trace is then dropped.
void TolvexApiService::reportError(const QString &error, const QString &stackTrace)
{
    log(QStringLiteral("TolvexAPI error: ") + error);
    if (reporter_)
        reporter_->report(error, stackTrace);
}

// Shows the connect notice and the overlay before the first suspension and hides the overlay only
// on the way out. The two early returns happen before either is shown, so they leave nothing to
// hide.
QCoro::Task<void> TolvexApiService::connectToTolvexToolbox(std::function<void()> onFailure)
{
    if (isTolvexServiceReady_)
        co_return;
    // A second delivery of the player's document while the first start still runs would
    // register the game twice and show every notice twice; the first start answers for both.
    if (starting_) {
        log(QStringLiteral("A start of the TolvexAPI is already under way"));
        co_return;
    }
    starting_ = true;
    // The service can be destroyed while the start is suspended; the QPointer turns null then, and
    // the check below keeps the code from touching a dead object.
    QPointer<TolvexApiService> self(this);
    c_.notices.show(titleKey, QStringLiteral("tolvex_api.connect"), noticeSeconds);
    c_.overlay.show();
    const bool connected = co_await initExternalPlugin();
    if (!self)
        co_return;
    // Cleared only after the chain answers, so a second call made during the whole chain returns
    // at once.
    starting_ = false;
    if (connected) {
        c_.notices.show(titleKey, QStringLiteral("tolvex_api.connect_successful"), noticeSeconds);
    } else {
        c_.notices.show(titleKey, QStringLiteral("tolvex_api.connect_failed"), noticeSeconds);
        if (onFailure)
            onFailure();
    }
    c_.overlay.hide();
}

// Every connector step can suspend, so each one is followed by a check of self. Any step answering
// false stops the chain and leaves the ready flag unset, so a later call starts over from
// registration.
QCoro::Task<bool> TolvexApiService::initExternalPlugin()
{
    if (isTolvexServiceReady_) {
        log(QStringLiteral("TolvexAPI has been initialized already"));
        co_return true;
    }
    QPointer<TolvexApiService> self(this);
    if (!co_await connector_.connectToTolvexAPI(masterExecutor, pluginExecutor) || !self)
        co_return false;
    if (!co_await connector_.connectToLocalStorage() || !self)
        co_return false;
    const bool rooted = co_await connector_.prepareRoot(rootNames());
    if (!rooted || !self)
        co_return false;
    co_await connector_.updatePluginInfo(); // its result does not stop the start
    // Checks self again before the sensor call, because updatePluginInfo suspended and its result
    // is not looked at.
    if (!self || !co_await connector_.addUserSensorNode(hookwardenSensor()) || !self)
        co_return false;
    connector_.addPluginEventhandler(tolvex::MessageType::SCAN_COMPLETED,
        [](const tolvex::Message &) { log(QStringLiteral("An external plugin has finished the scanning")); });
    // Captures this; the handler is stored in connector_, a member, so it lives no longer than the
    // service.
    connector_.addPluginEventhandler(
        tolvex::MessageType::SCAN_PRESSED, [this](const tolvex::Message &) { handleScanPressed(); });
    const bool listening = co_await connector_.registerPluginListener();
    if (!self)
        co_return false;
    // Set once the handlers are in place, whatever the listener answered; the return value is the
    // listener's answer.
    isTolvexServiceReady_ = true;
    co_return listening;
}

// Reads the value while still on the caller's stack, so the value written is the one current when
// the request came in.
void TolvexApiService::handleScanPressed()
{
    double value = 0;
    try {
        // With no value function given, the scan answers 0.0.
        value = c_.currentValue ? c_.currentValue() : 0.0;
    } catch (const std::exception &error) {
        // No player signed in: the toolbox gets no value, and no word that the scan is done.
        log.error(QStringLiteral("No overall value for the scan"), QString::fromUtf8(error.what()));
        return;
    }
    // Takes self and score as parameters, not captures: parameters are copied into the coroutine
    // frame, while captures would live in the temporary lambda object that is gone after the first
    // suspension.
    detach([](QPointer<TolvexApiService> self, double score) -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool written = co_await self->sendUserScore(score);
        if (!self)
            co_return;
        // SCAN_COMPLETED is sent even when the value could not be written; both results travel in
        // the signal.
        const bool completed = co_await self->connector_.sendPluginEventType(tolvex::MessageType::SCAN_COMPLETED);
        if (self)
            emit self->scanAnswered(written, completed);
    }(QPointer<TolvexApiService>(this), value));
}

QCoro::Task<bool> TolvexApiService::sendUserScore(double score)
{
    // Sent as text through scoreText, so 70 travels as "70.0".
    const bool sent = co_await connector_.sendUserSensorData(scoreText(score));
    if (!sent)
        log(QStringLiteral("Failed to send data"));
    co_return sent;
}

} // namespace hw
