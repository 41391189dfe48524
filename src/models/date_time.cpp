#include "date_time.h"

#include <cstdlib>
#include <limits>

namespace hw {
namespace {

// Years the reader takes, beyond which QDateTime cannot hold a date anyway.
constexpr qsizetype maxYearDigits = 9;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Writes n with at least width digits.
char16_t *writeNumber(char16_t *out, unsigned n, int width)
{
    char16_t digits[10];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int i = count; i < width; ++i)
        *out++ = u'0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

// Reads a fixed-format ISO-8601 text by hand; it is read for every answer and player.
class Reader {
public:
    explicit Reader(QStringView text)
        : text_(text)
    {
    }

    bool atEnd() const { return pos_ == text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_[pos_]; }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }
    bool takeOneOf(QStringView chars)
    {
        if (atEnd() || !chars.contains(text_[pos_]))
            return false;
        ++pos_;
        return true;
    }
    // The run of digits from here, taken whole.
    QStringView digitRun()
    {
        const qsizetype start = pos_;
        while (!atEnd() && isDigit(text_[pos_]))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }
    // Exactly two digits, or nothing taken.
    std::optional<int> twoDigits()
    {
        if (pos_ + 2 > text_.size() || !isDigit(text_[pos_]) || !isDigit(text_[pos_ + 1]))
            return std::nullopt;
        const int v = (text_[pos_].unicode() - u'0') * 10 + (text_[pos_ + 1].unicode() - u'0');
        pos_ += 2;
        return v;
    }
    // Two digits after an optional colon, or nothing taken.
    std::optional<int> twoDigitsAfterColon()
    {
        const qsizetype start = pos_;
        take(u':');
        if (auto v = twoDigits())
            return v;
        pos_ = start;
        return std::nullopt;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

int numberOf(QStringView digits)
{
    int v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

struct DateFields {
    int year;
    int month;
    int day;
};

// The date: a year of four or more digits (a sign before it when it has one), then month
// and day of two digits each, with or without dashes between the three.
std::optional<DateFields> readDate(Reader &in)
{
    int sign = 1;
    if (in.take(u'-'))
        sign = -1;
    else
        in.take(u'+');
    QStringView groups[3];
    int count = 0;
    groups[count++] = in.digitRun();
    while (count < 3 && in.take(u'-'))
        groups[count++] = in.digitRun();

    QStringView year, month, day;
    if (count == 1 && groups[0].size() >= 8) {
        year = groups[0].chopped(4);
        month = groups[0].mid(year.size(), 2);
        day = groups[0].last(2);
    } else if (count == 2 && groups[0].size() >= 4 && groups[1].size() == 4) {
        year = groups[0];
        month = groups[1].first(2);
        day = groups[1].last(2);
    } else if (count == 2 && groups[0].size() >= 6 && groups[1].size() == 2) {
        year = groups[0].chopped(2);
        month = groups[0].last(2);
        day = groups[1];
    } else if (count == 3 && groups[0].size() >= 4 && groups[1].size() == 2 && groups[2].size() == 2) {
        year = groups[0];
        month = groups[1];
        day = groups[2];
    } else {
        return std::nullopt;
    }
    if (year.size() > maxYearDigits)
        return std::nullopt;
    return DateFields { sign * numberOf(year), numberOf(month), numberOf(day) };
}

struct TimeFields {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int micros = 0;
    bool hasZone = false;
    int offsetSeconds = 0; // east of UTC
};

// After "T" or a blank: hours, then optionally minutes, then optionally seconds with an
// optional fraction (a point or a comma, any number of digits), colons optional; then,
// after an optional blank, "Z" or an offset of hours and optional minutes.
std::optional<TimeFields> readTime(Reader &in)
{
    TimeFields t;
    const auto hour = in.twoDigits();
    if (!hour)
        return std::nullopt;
    t.hour = *hour;
    if (const auto minute = in.twoDigitsAfterColon()) {
        t.minute = *minute;
        if (const auto second = in.twoDigitsAfterColon()) {
            t.second = *second;
            if (in.takeOneOf(u".,")) {
                const QStringView fraction = in.digitRun();
                if (fraction.isEmpty())
                    return std::nullopt;
                // Six digits are kept; further digits are below what we can hold.
                const QStringView kept = fraction.left(6);
                t.micros = numberOf(kept);
                for (qsizetype i = kept.size(); i < 6; ++i)
                    t.micros *= 10;
            }
        }
    }
    in.take(u' ');
    if (in.takeOneOf(u"Zz")) {
        t.hasZone = true;
    } else if (in.peek() == u'+' || in.peek() == u'-') {
        const int sign = in.peek() == u'-' ? -1 : 1;
        in.take(in.peek());
        const auto hours = in.twoDigits();
        if (!hours)
            return std::nullopt;
        const int minutes = in.twoDigitsAfterColon().value_or(0);
        t.hasZone = true;
        t.offsetSeconds = sign * (*hours * 60 + minutes) * 60;
    }
    return t;
}

// The instant that a local clock reading without a zone stands for. Both readings a change
// of the clock makes hard are taken with the offset in force before the change: one it shows
// twice (the hour summer time ends) is its first pass, and one it skips (the hour summer time
// begins) is the instant the clock shows as that much later, so 02:30 in a gap from 02:00 to
// 03:00 is 03:30. A document written on another machine may well hold such a time. QDateTime
// refuses the skipped readings and leaves the repeated ones to mktime, whose answer depends on
// the conversion before it.
QDateTime localInstant(const QDate &date, const QTime &time)
{
    const QDateTime asUtc(date, time, Qt::UTC);
    if (!asUtc.isValid())
        return {};
    const qint64 reading = asUtc.toMSecsSinceEpoch();
    const auto offsetAt
        = [](qint64 ms) { return qint64(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc()) * 1000; };
    // A day before the reading is before a change near it and after the one before, for any
    // offset a zone can have.
    constexpr qint64 day = qint64(24) * 3600 * 1000;
    const qint64 before = offsetAt(reading > std::numeric_limits<qint64>::min() + day ? reading - day : reading);
    QDateTime first = QDateTime::fromMSecsSinceEpoch(reading - before, Qt::LocalTime);
    const qint64 after = qint64(first.offsetFromUtc()) * 1000;
    if (after == before)
        return first;
    // The clock changed between the day before and the reading.
    QDateTime second = QDateTime::fromMSecsSinceEpoch(reading - after, Qt::LocalTime);
    if (qint64(second.offsetFromUtc()) * 1000 == after)
        return second;
    return first; // skipped by the clock
}

} // namespace

DocDateTime DocDateTime::now()
{
    return DocDateTime { QDateTime::currentDateTime(), 0 };
}

QString DocDateTime::toIsoText() const
{
    if (!isValid())
        return {};
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    char16_t buf[40];
    char16_t *out = buf;
    // Four digits and a minus sign before them when negative; past four digits, a sign and
    // at least six, as ISO-8601's expanded years. The reader takes both.
    const int year = d.year();
    const bool expanded = year < -9999 || year > 9999;
    if (year < 0)
        *out++ = u'-';
    else if (expanded)
        *out++ = u'+';
    out = writeNumber(out, unsigned(std::abs(year)), expanded ? 6 : 4);
    *out++ = u'-';
    out = writeNumber(out, unsigned(d.month()), 2);
    *out++ = u'-';
    out = writeNumber(out, unsigned(d.day()), 2);
    *out++ = u'T';
    out = writeNumber(out, unsigned(t.hour()), 2);
    *out++ = u':';
    out = writeNumber(out, unsigned(t.minute()), 2);
    *out++ = u':';
    out = writeNumber(out, unsigned(t.second()), 2);
    *out++ = u'.';
    out = writeNumber(out, unsigned(t.msec()), 3);
    if (extraMicroseconds != 0)
        out = writeNumber(out, unsigned(extraMicroseconds), 3);
    if (isUtc())
        *out++ = u'Z';
    return QString(reinterpret_cast<const QChar *>(buf), out - buf);
}

std::optional<DocDateTime> DocDateTime::parse(const QString &text)
{
    Reader in(QStringView(text).trimmed());
    const auto dateFields = readDate(in);
    if (!dateFields)
        return std::nullopt;
    TimeFields t;
    if (!in.atEnd()) {
        if (!in.takeOneOf(u"T "))
            return std::nullopt;
        const auto time = readTime(in);
        if (!time)
            return std::nullopt;
        t = *time;
    }
    if (!in.atEnd())
        return std::nullopt;

    const QDate date(dateFields->year, dateFields->month, dateFields->day);
    if (!date.isValid())
        return std::nullopt;

    // "24:00" is the end of the day, as ISO-8601 allows.
    const bool endOfDay = t.hour == 24 && t.minute == 0 && t.second == 0 && t.micros == 0;
    const QTime time = endOfDay ? QTime(0, 0) : QTime(t.hour, t.minute, t.second, t.micros / 1000);
    if (!time.isValid())
        return std::nullopt;

    QDateTime dt;
    if (t.hasZone) {
        dt = QDateTime(date, time, Qt::UTC);
        if (t.offsetSeconds != 0)
            dt = dt.addSecs(-t.offsetSeconds);
    } else {
        dt = localInstant(date, time);
    }
    if (endOfDay)
        dt = dt.addDays(1);
    if (!dt.isValid())
        return std::nullopt;
    return DocDateTime { dt, t.micros % 1000 };
}

} // namespace hw
