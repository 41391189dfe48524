#include "reminder_schedule.h"

namespace hw {
namespace {

constexpr qint64 minuteMs = 60 * 1000;

} // namespace

ReminderSchedule::ReminderSchedule(ReminderRule rule, const QTimeZone &zone)
    : rule_(rule)
    , zone_(zone)
{
}

// Every step below walks calendar days in the zone and then asks for the wall-clock time on
// that day: adding 24 hours instead would land an hour off on the days the clocks change.
QDateTime ReminderSchedule::at(QDate date) const
{
    return QDateTime(date, rule_.time, zone_);
}

QDate ReminderSchedule::firstWeekdayOfMonth(QDate anyDayOfMonth) const
{
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    return first.addDays((int(rule_.weekday) - first.dayOfWeek() + 7) % 7);
}

QDateTime ReminderSchedule::first(const QDateTime &now) const
{
    const QDate today = now.toTimeZone(zone_).date();
    switch (rule_.kind) {
    case ReminderRule::Kind::Daily:
        return at(today) < now ? at(today.addDays(1)) : at(today);
    case ReminderRule::Kind::Weekly: {
        QDate day = at(today) < now ? today.addDays(1) : today;
        while (day.dayOfWeek() != rule_.weekday)
            day = day.addDays(1);
        return at(day);
    }
    case ReminderRule::Kind::MonthlyFirstWeekday: {
        const QDate thisMonth = firstWeekdayOfMonth(today);
        if (at(thisMonth) >= now)
            return at(thisMonth);
        return at(firstWeekdayOfMonth(QDate(today.year(), today.month(), 1).addMonths(1)));
    }
    case ReminderRule::Kind::EveryMinute:
        return now.addMSecs(minuteMs);
    }
    return {};
}

QDateTime ReminderSchedule::nextAfter(const QDateTime &occurrence) const
{
    const QDate day = occurrence.toTimeZone(zone_).date();
    switch (rule_.kind) {
    case ReminderRule::Kind::Daily:
        return at(day.addDays(1));
    case ReminderRule::Kind::Weekly: {
        QDate next = day.addDays(1);
        while (next.dayOfWeek() != rule_.weekday)
            next = next.addDays(1);
        return at(next);
    }
    case ReminderRule::Kind::MonthlyFirstWeekday:
        return at(firstWeekdayOfMonth(QDate(day.year(), day.month(), 1).addMonths(1)));
    case ReminderRule::Kind::EveryMinute:
        return occurrence.addMSecs(minuteMs);
    }
    return {};
}

QDateTime ReminderSchedule::nextAfter(const QDateTime &occurrence, const QDateTime &now) const
{
    QDateTime next = nextAfter(occurrence);
    if (next >= now)
        return next;
    if (rule_.kind == ReminderRule::Kind::EveryMinute) {
        // Stay on the minutes counted from the first reminder.
        const qint64 behind = next.msecsTo(now);
        return next.addMSecs((behind + minuteMs - 1) / minuteMs * minuteMs);
    }
    // The calendar kinds have one grid in the zone, so the first time from now is on it.
    return first(now);
}

} // namespace hw
