#pragma once

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace hw {

// How a reminder comes back. The calendar kinds name a wall-clock time in the reminder's
// zone, so a change of daylight-saving time never moves them; the minute kind is a plain
// interval of absolute time.
struct ReminderRule {
    enum class Kind { Daily, Weekly, MonthlyFirstWeekday, EveryMinute };

    Kind kind = Kind::Daily;
    QTime time; // wall-clock time; unused by the minute kind
    Qt::DayOfWeek weekday = Qt::Monday; // weekly and monthly kinds

    bool operator==(const ReminderRule &) const = default;
};

// The times at which a rule fires in one zone. Pure: the caller gives "now", so tests run
// on a fixed clock.
class ReminderSchedule {
public:
    ReminderSchedule(ReminderRule rule, const QTimeZone &zone);

    // The first time at or after now; the minute kind starts one minute after now.
    [[nodiscard]] QDateTime first(const QDateTime &now) const;
    // The occurrence that follows occurrence.
    [[nodiscard]] QDateTime nextAfter(const QDateTime &occurrence) const;
    // The first occurrence after occurrence that is not before now: what comes next once a
    // reminder has fired, even when the device slept through some of them.
    [[nodiscard]] QDateTime nextAfter(const QDateTime &occurrence, const QDateTime &now) const;

    [[nodiscard]] const ReminderRule &rule() const { return rule_; }
    [[nodiscard]] const QTimeZone &zone() const { return zone_; }

private:
    [[nodiscard]] QDateTime at(QDate date) const;
    [[nodiscard]] QDate firstWeekdayOfMonth(QDate anyDayOfMonth) const;

    ReminderRule rule_;
    QTimeZone zone_;
};

} // namespace hw
