#pragma once

#include "notification_facility.h"
#include "reminder_schedule.h"

#include <QString>

#include <optional>

namespace hw {

// What a stored frequency value means for its reminders.
struct ReminderKind {
    QString logLine;
    QString missionKey; // ends the reminder's message
    NotificationChannel channel;
    ReminderRule rule;
};

// The kind a frequency value of the player's document selects; none for "frequency.never".
// A value the game does not know schedules the every-minute reminder, which logs the value.
std::optional<ReminderKind> reminderKindFor(const QString &frequencyValue);

} // namespace hw
