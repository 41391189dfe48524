/*
 * Maps a stored frequency value to the log line, the message key, the Android channel and the
 * repeat rule of its reminder; the service sends the channel to the facility and builds the
 * schedule from the rule.
 */
#include "reminder_kinds.h"

namespace hw {
namespace {

// Every calendar kind fires at 20:00 wall-clock time in the reminder's zone.
const QTime eightPm(20, 0);

} // namespace

std::optional<ReminderKind> reminderKindFor(const QString &frequencyValue)
{
    using Kind = ReminderRule::Kind;
    // Android keeps a channel's settings under its id once made, so the ids and texts stay
    // exactly as they have always been, odd spacing included.
    if (frequencyValue == u"frequency.never")
        return std::nullopt;
    // Only the weekly and monthly kinds read the Monday; for the daily kind it is just the field's
    // default value.
    if (frequencyValue == u"frequency.daily")
        return ReminderKind { QStringLiteral("Daily"), QStringLiteral("frequency.daily.mission"),
            { QStringLiteral("daily notification channel id"), QStringLiteral("daily notification channel name"),
                QStringLiteral("daily notification description") },
            { Kind::Daily, eightPm, Qt::Monday } };
    if (frequencyValue == u"frequency.weekly")
        return ReminderKind { QStringLiteral("Weekly"), QStringLiteral("frequency.weekly.mission"),
            { QStringLiteral("weekly notification channel id"), QStringLiteral("weekly notification channel name"),
                QStringLiteral("weekly notificationdescription") },
            { Kind::Weekly, eightPm, Qt::Monday } };
    if (frequencyValue == u"frequency.monthly")
        return ReminderKind { QStringLiteral("Monthly"), QStringLiteral("frequency.monthly.mission"),
            { QStringLiteral("monthly notification channel id"), QStringLiteral("monthly notification channel name"),
                QStringLiteral("monthly notificationdescription") },
            { Kind::MonthlyFirstWeekday, eightPm, Qt::Monday } };
    // Any other value, including an empty text, ends up here and becomes the log line itself; the
    // minute kind never reads the null time.
    return ReminderKind { frequencyValue, QStringLiteral("frequency.minute.mission"),
        { QStringLiteral("repeating channel id"), QStringLiteral("repeating channel name"),
            QStringLiteral("repeating description") },
        { Kind::EveryMinute, QTime(), Qt::Monday } };
}

} // namespace hw
