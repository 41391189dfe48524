#include "date_time.h"

#include <QRegularExpression>

namespace hw {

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
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
                       .arg(d.year(), 4, 10, QLatin1Char('0'))
                       .arg(d.month(), 2, 10, QLatin1Char('0'))
                       .arg(d.day(), 2, 10, QLatin1Char('0'))
                       .arg(t.hour(), 2, 10, QLatin1Char('0'))
                       .arg(t.minute(), 2, 10, QLatin1Char('0'))
                       .arg(t.second(), 2, 10, QLatin1Char('0'))
                       .arg(t.msec(), 3, 10, QLatin1Char('0'));
    if (extraMicroseconds != 0)
        text += QStringLiteral("%1").arg(extraMicroseconds, 3, 10, QLatin1Char('0'));
    if (isUtc())
        text += u'Z';
    return text;
}

std::optional<DocDateTime> DocDateTime::parse(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))" // date
                                                      R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)" // time
                                                      R"( ?(?:(Z|z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)")); // zone
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;

    const int year = m.captured(1).toInt();
    const QDate date(year, m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;

    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // Six digits of the fraction are kept; further digits are below what we can hold.
    QString fraction = m.captured(7).left(6);
    fraction = fraction.leftJustified(6, u'0');
    const int micros = fraction.toInt();

    // "24:00" is the end of the day, as ISO-8601 allows.
    bool endOfDay = hour == 24 && minute == 0 && second == 0 && micros == 0;
    const QTime time = endOfDay ? QTime(0, 0) : QTime(hour, minute, second, micros / 1000);
    if (!time.isValid())
        return std::nullopt;

    const bool hasZone = !m.captured(8).isEmpty() || !m.captured(9).isEmpty();
    QDateTime dt;
    if (hasZone) {
        dt = QDateTime(date, time, Qt::UTC);
        if (!m.captured(9).isEmpty()) {
            const int sign = m.captured(9) == u"-" ? -1 : 1;
            const int offMinutes = m.captured(10).toInt() * 60 + m.captured(11).toInt();
            dt = dt.addSecs(-sign * offMinutes * 60);
        }
    } else {
        dt = QDateTime(date, time, Qt::LocalTime);
    }
    if (endOfDay)
        dt = dt.addDays(1);
    if (!dt.isValid())
        return std::nullopt;
    return DocDateTime { dt, micros % 1000 };
}

} // namespace hw
