// Date-time text: everything the writer writes reads back as the same value, whatever the
// year, and a local time that the clock skips or shows twice still reads. The process runs
// under Paris's summer-time rule, which has a gap in March and a fold in October.
#include "core/local_time_zone.h"
#include "models/date_time.h"

#include <QFile>
#include <QTest>

#include <ctime>
#include <random>

using namespace hw;

namespace {

// Paris's rule written out, so the test needs no time-zone database and every year has it.
constexpr char parisRule[] = "CET-1CEST,M3.5.0,M10.5.0/3";

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

class TestDateTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("TZ", parisRule);
        tzset();
        QCOMPARE(local(2026, 7, 1, 12).offsetFromUtc(), 7200);
        QCOMPARE(local(2026, 1, 1, 12).offsetFromUtc(), 3600);
    }

    void yearsOfEveryWidth_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("year 1") << local(1, 1, 1) << "0001-01-01T00:00:00.000";
        QTest::newRow("year 9999") << local(9999, 12, 31, 23, 59, 59, 999) << "9999-12-31T23:59:59.999";
        QTest::newRow("year -1") << local(-1, 12, 31) << "-0001-12-31T00:00:00.000";
        QTest::newRow("year -2") << local(-2, 2, 20) << "-0002-02-20T00:00:00.000";
        QTest::newRow("year -999") << utc(-999, 6, 1, 12) << "-0999-06-01T12:00:00.000Z";
        QTest::newRow("year -9999") << utc(-9999, 1, 1) << "-9999-01-01T00:00:00.000Z";
        QTest::newRow("year 10000") << local(10000, 1, 1) << "+010000-01-01T00:00:00.000";
        QTest::newRow("year -10000") << utc(-10000, 1, 1) << "-010000-01-01T00:00:00.000Z";
        QTest::newRow("year 1234567") << utc(1234567, 3, 4, 5, 6, 7, 8) << "+1234567-03-04T05:06:07.008Z";
    }

    void yearsOfEveryWidth()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        const DocDateTime written { value, 0 };
        QCOMPARE(written.toIsoText(), text);
        const auto back = DocDateTime::parse(text);
        QVERIFY(back);
        QCOMPARE(*back, written);
    }

    // The clock goes from 02:00 to 03:00 on 29 March 2026: a reading in between is taken
    // with the winter offset, which the clock shows as an hour later.
    void gapTimeReadsAsTheClockAfterTheGap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");

        QTest::newRow("start of the gap") << "2026-03-29T02:00:00.000" << utc(2026, 3, 29, 1);
        QTest::newRow("inside the gap") << "2026-03-29T02:30:00.000" << utc(2026, 3, 29, 1, 30);
        QTest::newRow("last microsecond") << "2026-03-29T02:59:59.999999" << utc(2026, 3, 29, 1, 59, 59, 999);
        QTest::newRow("end of the gap") << "2026-03-29T03:00:00.000" << utc(2026, 3, 29, 1);
        QTest::newRow("basic form") << "20260329T0215" << utc(2026, 3, 29, 1, 15);
    }

    void gapTimeReadsAsTheClockAfterTheGap()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        const auto read = DocDateTime::parse(text);
        QVERIFY(read);
        QVERIFY(!read->isUtc());
        QCOMPARE(read->dateTime.toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
        QCOMPARE(read->dateTime.offsetFromUtc(), 7200);
    }

    // The clock shows 02:00 to 03:00 twice on 25 October 2026; a reading without a zone
    // cannot say which, and the reader takes the first (summer) pass, like the gap with the
    // offset before the change. It once took either, after whichever conversion came before.
    void foldTimeReadsAsTheFirstPass()
    {
        const qint64 firstPass = utc(2026, 10, 25, 0, 30).toMSecsSinceEpoch();
        for (const QDateTime &earlier : { local(2026, 7, 1, 12), local(2026, 10, 25, 2, 30), local(2026, 1, 1, 12),
                 utc(2026, 10, 25, 1, 30).toLocalTime() }) {
            QVERIFY(earlier.isValid());
            const auto read = DocDateTime::parse(QStringLiteral("2026-10-25T02:30:00.000"));
            QVERIFY(read);
            QCOMPARE(read->dateTime.toMSecsSinceEpoch(), firstPass);
            QCOMPARE(read->toIsoText(), QStringLiteral("2026-10-25T02:30:00.000"));
        }
    }

    void textsOutsideTheCalendarAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("year 0") << "0000-01-01T00:00:00.000";
        QTest::newRow("three-digit year") << "-002-02-20T00:00:00.000";
        QTest::newRow("ten-digit year") << "+1000000000-01-01T00:00:00.000Z";
        QTest::newRow("29 February of a common year") << "2026-02-29";
        QTest::newRow("minute 60") << "2026-03-05T10:60";
        QTest::newRow("colon without minutes") << "2026-03-05T10:";
        QTest::newRow("point without fraction") << "2026-03-05T10:00:00.";
        QTest::newRow("fraction without seconds") << "2026-03-05T10:00.5";
        QTest::newRow("offset of one digit") << "2026-03-05T10:00+2";
        QTest::newRow("zone on a date alone") << "2026-03-05Z";
        QTest::newRow("two blanks before the zone") << "2026-03-05T10:00  Z";
        QTest::newRow("lower-case separator") << "2026-03-05t10:00";
        QTest::newRow("24:01") << "2026-03-05T24:01";
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٠٢٦-03-05");
    }

    void textsOutsideTheCalendarAreRefused()
    {
        QFETCH(QString, text);
        QVERIFY2(!DocDateTime::parse(text), qPrintable(text));
    }

    // Every form the reader took before it was written by hand still reads the same.
    void readingForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");

        QTest::newRow("mixed dashes, year first") << "2026-0305"
                                                  << "2026-03-05T00:00:00.000";
        QTest::newRow("mixed dashes, day last") << "202603-05"
                                                << "2026-03-05T00:00:00.000";
        QTest::newRow("six-digit year, basic") << "+0100000101"
                                               << "+010000-01-01T00:00:00.000";
        QTest::newRow("hours only") << "2026-03-05T07"
                                    << "2026-03-05T07:00:00.000";
        QTest::newRow("mixed colons") << "2026-03-05T07:0809"
                                      << "2026-03-05T07:08:09.000";
        QTest::newRow("blank before the zone") << "2026-03-05T07:08 z"
                                               << "2026-03-05T07:08:00.000Z";
        QTest::newRow("offset hours only") << "2026-03-05T07:08-05"
                                           << "2026-03-05T12:08:00.000Z";
        QTest::newRow("offset basic") << "2026-03-05T07:08:09.25+0130"
                                      << "2026-03-05T05:38:09.250Z";
        QTest::newRow("end of the day") << "2026-03-05T24:00"
                                        << "2026-03-06T00:00:00.000";
        QTest::newRow("surrounding blanks") << "  2026-03-05T07:08:09.000001\n"
                                            << "2026-03-05T07:08:09.000001";
        QTest::newRow("plus sign on four digits") << "+2026-03-05"
                                                  << "2026-03-05T00:00:00.000";
    }

    void readingForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto read = DocDateTime::parse(text);
        QVERIFY2(read, qPrintable(text));
        QCOMPARE(read->toIsoText(), written);
    }

    // A seeded sample over the whole range a date-time can hold, every year from -10001 to
    // 10001, and every minute around both changes of the clock in 2026: the text read back
    // is the same value. The only exception is a local reading that the clock shows twice,
    // which reads as its first pass (foldTimeReadsAsTheFirstPass).
    void everyWrittenValueReadsBack()
    {
        std::vector<DocDateTime> values;
        std::mt19937_64 rng(20261215);
        const qint64 first = QDateTime(QDate(-292000000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 last = QDateTime(QDate(292000000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        std::uniform_int_distribution<qint64> anyInstant(first, last);
        std::uniform_int_distribution<int> micros(0, 999);
        std::uniform_int_distribution<qint64> dayTime(0, qint64(86400) * 1000 - 1);
        auto both = [&](qint64 ms) {
            const int extra = micros(rng);
            values.push_back({ QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC), extra });
            values.push_back({ QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime), extra });
        };
        for (int i = 0; i < 5000; ++i)
            both(anyInstant(rng));
        for (int year = -10001; year <= 10001; ++year)
            if (year != 0)
                both(utc(year, 1 + int(rng() % 12), 1 + int(rng() % 28)).toMSecsSinceEpoch() + dayTime(rng));
        for (const QDateTime &change : { utc(2026, 3, 29, 1), utc(2026, 10, 25, 1) })
            for (int minute = -180; minute <= 180; ++minute)
                both(change.toMSecsSinceEpoch() + qint64(minute) * 60000);

        int folds = 0;
        for (const DocDateTime &v : values) {
            QVERIFY(v.isValid());
            const QString text = v.toIsoText();
            const auto back = DocDateTime::parse(text);
            QVERIFY2(back, qPrintable(text));
            QCOMPARE(back->toIsoText(), text);
            if (*back == v)
                continue;
            // The second pass of a fold: same clock reading, read as the summer one.
            QVERIFY2(!v.isUtc() && v.dateTime.offsetFromUtc() == 3600 && back->dateTime.offsetFromUtc() == 7200,
                qPrintable(text));
            QCOMPARE(back->dateTime.toMSecsSinceEpoch(), v.dateTime.toMSecsSinceEpoch() - 3600 * 1000);
            ++folds;
        }
        // The second pass of the October fold: 60 minutes of it in the minute sample.
        QVERIFY(folds >= 60);
    }

    // The zone is read once only when nobody chose one: a TZ in the environment, even an
    // empty one (UTC to the C library), is never replaced.
    void theMachinesZoneIsSettledOnlyWhenNoneIsChosen_data()
    {
        QTest::addColumn<bool>("isSet");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray machine = QFile::exists(QStringLiteral("/etc/localtime")) ? ":/etc/localtime" : "";
        QTest::newRow("none chosen") << false << QByteArray() << machine;
        QTest::newRow("a rule") << true << QByteArray(parisRule) << QByteArray(parisRule);
        QTest::newRow("a zone name") << true << QByteArray("Asia/Tokyo") << QByteArray("Asia/Tokyo");
        QTest::newRow("empty") << true << QByteArray() << QByteArray();
    }

    void theMachinesZoneIsSettledOnlyWhenNoneIsChosen()
    {
        QFETCH(bool, isSet);
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, expected);
        if (isSet)
            qputenv("TZ", chosen);
        else
            qunsetenv("TZ");
        settleLocalTimeZone();
        QCOMPARE(qgetenv("TZ"), expected);
        qputenv("TZ", parisRule);
        tzset();
    }
};

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
