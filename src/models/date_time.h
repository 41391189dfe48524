#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace hw {

// A date-time as documents carry it: microsecond precision, local unless it came with a
// zone. QDateTime alone stops at milliseconds.
struct DocDateTime {
    QDateTime dateTime; // to the millisecond; Qt::LocalTime or Qt::UTC
    int extraMicroseconds = 0; // 0..999, below the millisecond

    [[nodiscard]] bool isValid() const { return dateTime.isValid(); }
    [[nodiscard]] bool isUtc() const { return dateTime.timeSpec() == Qt::UTC; }

    static DocDateTime now();

    // Four-digit year ... seconds, a point and three digits of milliseconds, three more of
    // microseconds only when they are not zero; "Z" only for UTC values. Years before 1 have
    // a minus sign before their four digits; years past 9999 a plus sign and six or more.
    // parse() reads back every text written here as the same value.
    [[nodiscard]] QString toIsoText() const;

    // Accepts any ISO-8601 date or date-time text (basic or extended form, "T" or a blank,
    // any number of fraction digits, "Z" or an offset). A value with a zone becomes UTC.
    // A local time that the clock skips reads as the time the clock shows after the skip; one
    // that it shows twice, as its first pass.
    static std::optional<DocDateTime> parse(const QString &text);

    bool operator==(const DocDateTime &other) const
    {
        return dateTime == other.dateTime && dateTime.timeSpec() == other.dateTime.timeSpec()
            && extraMicroseconds == other.extraMicroseconds;
    }
};

} // namespace hw
