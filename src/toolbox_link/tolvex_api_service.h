#pragma once

#include "toolbox_link/tolvex_api_connector.h"

#include "core/controller.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace hw {

class ErrorReporter;
class LoadingOverlay;
class NoticeQueue;

// The game's side of the toolbox link: while the player shares the score with the toolbox,
// the game is a plugin of the toolbox master, keeps its sensor there and writes the player's
// overall value into it after every answer and on every scan request.
class TolvexApiService : public Controller {
    Q_OBJECT
public:
    struct Collaborators {
        NoticeQueue &notices;
        LoadingOverlay &overlay;
        // The player's overall value now, for a scan request.
        std::function<double()> currentValue;
    };

    explicit TolvexApiService(Collaborators collaborators);
    ~TolvexApiService() override;

    // Starts the link unless it is up (or a start is under way); tells the player how it went
    // and calls onFailure when it failed.
    QCoro::Task<void> connectToTolvexToolbox(std::function<void()> onFailure);
    // True when the game is registered, its sensor written and its listener in place.
    QCoro::Task<bool> initExternalPlugin();
    // Writes the score into the sensor.
    QCoro::Task<bool> sendUserScore(double score);
    // The connector's error callback: a log line, then the error reporter.
    void reportError(const QString &error, const QString &stackTrace);

    void setErrorReporter(ErrorReporter *reporter) { reporter_ = reporter; }
    [[nodiscard]] bool isReady() const { return isTolvexServiceReady_; }
    [[nodiscard]] TolvexApiConnector &connector() { return connector_; }
    [[nodiscard]] const TolvexApiConnector &connector() const { return connector_; }

signals:
    // A scan request has been answered: the value written (or not) and SCAN_COMPLETED sent.
    void scanAnswered(bool valueWritten, bool completedSent);

private:
    void handleScanPressed();
    // The path from :Users down to the game's metrics under the toolbox's current user.
    [[nodiscard]] QStringList rootNames() const;

    Collaborators c_;
    TolvexApiConnector connector_;
    ErrorReporter *reporter_ = nullptr;
    bool isTolvexServiceReady_ = false;
    bool starting_ = false;
};

// The text a score travels as: the shortest decimal form that reads back as the same double,
// always with a fractional part (70 gives "70.0").
QString scoreText(double score);

} // namespace hw
