#pragma once

#include "notification_facility.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace hw {

// Reminders kept by the game itself while it runs, for a device whose system facility the
// game has no implementation for. A reminder that comes due is delivered as one arriving
// in the foreground; it then waits for its next occurrence. Nothing survives the process.
class InProcessNotificationFacility : public NotificationFacility {
public:
    using Clock = std::function<QDateTime()>;

    // The facility asks the clock again at least every longestWait, so a reminder fires
    // on time even when the wall clock jumps or the device sleeps meanwhile.
    explicit InProcessNotificationFacility(
        Clock clock = {}, std::chrono::milliseconds longestWait = std::chrono::minutes(1));
    ~InProcessNotificationFacility() override;

    bool initialise(TapHandler onTap, DeliveryHandler onForegroundDelivery) override;
    void requestPermission() override { }
    void cancelAll() override;
    bool schedule(const NotificationRequest &request) override;

    // When the reminder with identifier id fires next; invalid when none is waiting.
    [[nodiscard]] QDateTime nextDue(int id = 0) const;

private:
    struct Pending {
        NotificationRequest request;
        QDateTime due;
        QTimer timer;
    };

    void arm(Pending &pending);
    void onTimeout(int id);

    Clock clock_;
    qint64 longestWaitMs_;
    DeliveryHandler deliver_;
    bool initialised_ = false;
    std::map<int, std::unique_ptr<Pending>> pending_;
};

} // namespace hw
