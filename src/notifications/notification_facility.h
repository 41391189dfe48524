#pragma once

#include "reminder_schedule.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace hw {

// The Android channel a reminder is posted on; other systems ignore it.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;

    bool operator==(const NotificationChannel &) const = default;
};

// One reminder handed to the system. Scheduling a request with the identifier of one
// already scheduled replaces it.
struct NotificationRequest {
    int id = 0;
    QString title;
    QString body;
    QDateTime firstTime; // an absolute point in time
    ReminderRule repeat;
    QTimeZone zone; // where the wall-clock times of repeat are read
    NotificationChannel channel;
    bool allowWhileIdle = true;
    QString payload;
};

// The system's local notifications as the game needs them. Each phone system gets its own
// implementation; while the game runs without one, InProcessNotificationFacility stands in.
// Every call, and every handler, runs on the interface thread.
class NotificationFacility {
public:
    // The player tapped a reminder; the payload is absent when the system gave none.
    using TapHandler = std::function<void(const std::optional<QString> &payload)>;
    // A reminder arrived while the game was in the foreground.
    using DeliveryHandler
        = std::function<void(const std::optional<QString> &title, const std::optional<QString> &body)>;

    virtual ~NotificationFacility() = default;

    // False when the system refuses; the facility is then unusable until the next start.
    virtual bool initialise(TapHandler onTap, DeliveryHandler onForegroundDelivery) = 0;
    // Asks the player to allow alerts, sounds and badges where the system asks at all.
    virtual void requestPermission() = 0;
    // Removes every reminder the game has scheduled.
    virtual void cancelAll() = 0;
    // False when the system did not take the reminder.
    virtual bool schedule(const NotificationRequest &request) = 0;
};

} // namespace hw
