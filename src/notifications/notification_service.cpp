/*
 * Connects the system's notification facility to the game. init() installs the facility and sends
 * its tap and foreground-delivery callbacks into two LatestEventStream members. initState()
 * attaches the single set of listeners that turn these events into the reminderReceived signal and
 * a push of the mailbox route. setupNotification() replaces the scheduled reminder with the one
 * that a frequency value selects. Because the streams keep their latest event, a tap that arrives
 * before initState() still reaches the listeners later.
 */
#include "notification_service.h"

#include "core/debug_log.h"
#include "i18n/catalogue_translator.h"
#include "reminder_kinds.h"
#include "services/navigation.h"

#include <stdexcept>

namespace hw {
namespace {

const Log log(QStringLiteral("notifications"));

} // namespace

// The default clock reads the device's current time; init() may replace it so that tests run on a
// fixed "now".
NotificationService::NotificationService()
    : clock_([] { return QDateTime::currentDateTime(); })
{
}

NotificationService::~NotificationService() = default;

void NotificationService::init(std::unique_ptr<NotificationFacility> facility, const QTimeZone &zone, Clock clock)
{
    // Without a known zone the reminders would drift with every offset; UTC at least holds still.
    zone_ = zone.isValid() ? zone : QTimeZone::utc();
    if (clock)
        clock_ = std::move(clock);
    // The callbacks only feed the streams, so the facility may call them before initState() has
    // attached any listener.
    const bool ready
        = facility->initialise([this](const std::optional<QString> &payload) { selectNotification(payload); },
            [this](const std::optional<QString> &title, const std::optional<QString> &body) {
                received_.add({ title, body });
            });
    // The exception leaves facility_ as it was and drops the new facility, so isAvailable() does
    // not change.
    if (!ready)
        throw std::runtime_error("The system's notifications could not be initialised.");
    // availableChanged fires only on the change from unavailable to available; a second init()
    // just swaps the facility.
    const bool wasAvailable = isAvailable();
    facility_ = std::move(facility);
    if (!wasAvailable)
        emit availableChanged();
}

void NotificationService::initState()
{
    // A second set of listeners would open the mailbox twice for one tap.
    if (listening_)
        return;
    listening_ = true;
    if (facility_)
        facility_->requestPermission();
    received_.listen([this](const ReceivedNotification &received) {
        emit reminderReceived(received.title.value_or(QString()), received.body.value_or(QString()));
    });
    tapped_.listen([this](const std::optional<QString> &) {
        if (navigation_)
            navigation_->push(QStringLiteral("/emails"));
        else
            log(QStringLiteral("A tapped reminder found no navigation to open the mailbox with"));
    });
}

void NotificationService::setNavigation(Navigation *navigation)
{
    navigation_ = navigation;
}

void NotificationService::setupNotification(const QString &frequencyValue)
{
    if (!facility_) {
        log(QStringLiteral("Reminders are not available on this device"));
        return;
    }
    // Cancelling comes before the lookup, so "frequency.never", which selects no kind, leaves
    // nothing scheduled.
    facility_->cancelAll();
    const std::optional<ReminderKind> kind = reminderKindFor(frequencyValue);
    if (!kind)
        return;
    log(kind->logLine);

    // The texts are those of the language current now; the system shows them as they are.
    NotificationRequest request;
    request.id = 0;
    request.title = hw::tr(QStringLiteral("notification.title"));
    request.body = hw::tr(QStringLiteral("notification.message")) + u' ' + hw::tr(kind->missionKey);
    // Only the first firing is computed here, from the clock in zone_; after that the facility
    // follows request.repeat, read in request.zone.
    request.firstTime = ReminderSchedule(kind->rule, zone_).first(clock_());
    request.repeat = kind->rule;
    request.zone = zone_;
    request.channel = kind->channel;
    request.allowWhileIdle = true;
    request.payload = QStringLiteral("");
    if (!facility_->schedule(request))
        log(QStringLiteral("Failed to schedule the reminder"));
}

void NotificationService::selectNotification(const std::optional<QString> &payload)
{
    if (payload)
        log(QStringLiteral("notification payload: ") + *payload);
    tapped_.add(payload);
}

} // namespace hw
