#include "in_process_notification_facility.h"

#include <algorithm>

namespace hw {

// A timer counts monotonic time in an int of milliseconds: it neither follows the wall
// clock across a sleep of the device nor reaches a month ahead. Hence the bounded waits.
InProcessNotificationFacility::InProcessNotificationFacility(Clock clock, std::chrono::milliseconds longestWait)
    : clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); })
    , longestWaitMs_(std::max(qint64(longestWait.count()), qint64(1)))
{
}

InProcessNotificationFacility::~InProcessNotificationFacility() = default;

bool InProcessNotificationFacility::initialise(TapHandler, DeliveryHandler onForegroundDelivery)
{
    // Nothing shows outside the game here, so nothing can be tapped.
    deliver_ = std::move(onForegroundDelivery);
    initialised_ = true;
    return true;
}

void InProcessNotificationFacility::cancelAll()
{
    pending_.clear();
}

bool InProcessNotificationFacility::schedule(const NotificationRequest &request)
{
    if (!initialised_ || !request.firstTime.isValid())
        return false;
    auto pending = std::make_unique<Pending>();
    pending->request = request;
    pending->due = request.firstTime;
    pending->timer.setSingleShot(true);
    const int id = request.id;
    QObject::connect(&pending->timer, &QTimer::timeout, [this, id] { onTimeout(id); });
    Pending &ref = *pending;
    pending_[id] = std::move(pending);
    arm(ref);
    return true;
}

QDateTime InProcessNotificationFacility::nextDue(int id) const
{
    const auto it = pending_.find(id);
    if (it == pending_.end() || !it->second->timer.isActive())
        return {};
    return it->second->due;
}

void InProcessNotificationFacility::arm(Pending &pending)
{
    const qint64 wait = std::clamp(clock_().msecsTo(pending.due), qint64(0), longestWaitMs_);
    pending.timer.start(int(wait));
}

void InProcessNotificationFacility::onTimeout(int id)
{
    const auto it = pending_.find(id);
    if (it == pending_.end())
        return;
    Pending &pending = *it->second;
    const QDateTime now = clock_();
    if (now < pending.due) {
        arm(pending);
        return;
    }
    const ReminderSchedule schedule(pending.request.repeat, pending.request.zone);
    pending.due = schedule.nextAfter(pending.due, now);
    arm(pending);
    // Copied and delivered last: the handler may cancel or replace this very reminder.
    const QString title = pending.request.title;
    const QString body = pending.request.body;
    if (deliver_)
        deliver_(title, body);
}

} // namespace hw
