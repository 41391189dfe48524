#pragma once

#include "core/controller.h"
#include "latest_event_stream.h"
#include "notification_facility.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace hw {

// A reminder the system delivered while the game was in the foreground.
struct ReceivedNotification {
    std::optional<QString> title;
    std::optional<QString> body;
};

// The reminders that ask the player to train, at the frequency chosen on the settings
// screen. One instance, kept in the service registry; it is usable only after init(),
// which start-up calls on phones alone.
class Navigation;

class NotificationService : public Controller {
    Q_OBJECT
    // False until init() has succeeded: the settings screen offers reminders only then.
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)
public:
    using Clock = std::function<QDateTime()>;

    NotificationService();
    ~NotificationService() override;

    // Takes the system's facility and the zone whose wall clock the reminders follow.
    // Throws std::runtime_error when the facility cannot be initialised; reminders then
    // stay unavailable until the next start.
    void init(std::unique_ptr<NotificationFacility> facility, const QTimeZone &zone = QTimeZone::systemTimeZone(),
        Clock clock = {});

    // The application root, once built: asks for the permission to remind and starts
    // listening, receiving at once a reminder that was delivered or tapped before.
    Q_INVOKABLE void initState();

    // Replaces every scheduled reminder by those of frequencyValue, a value of the player's
    // document ("frequency.never", "frequency.daily", …).
    Q_INVOKABLE void setupNotification(const QString &frequencyValue);

    // Where a tapped reminder opens the mailbox. The wiring point sets it; on phones this
    // service is made before the navigation requests exist.
    void setNavigation(Navigation *navigation);

    // The system calls this when the player taps a reminder.
    void selectNotification(const std::optional<QString> &payload);

    [[nodiscard]] bool isAvailable() const { return facility_ != nullptr; }
    [[nodiscard]] const std::optional<ReceivedNotification> &latestReceived() const { return received_.latest(); }

signals:
    void availableChanged();
    // The root shows it as a dialog; an absent title or body comes as an empty text.
    void reminderReceived(const QString &title, const QString &body);

private:
    std::unique_ptr<NotificationFacility> facility_;
    QTimeZone zone_;
    Clock clock_;
    LatestEventStream<ReceivedNotification> received_;
    LatestEventStream<std::optional<QString>> tapped_;
    bool listening_ = false;
    QPointer<Navigation> navigation_;
};

} // namespace hw
