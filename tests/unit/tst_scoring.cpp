// Scoring of answers, score rounding and the number text.
#include "core/number_text.h"
#include "core/utils.h"
#include "game/answer_scoring.h"
#include "game/problem_zones.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace hw;
using scoring::AnswerChoice;

namespace {

// A catalogue of ten reasons, r1 to r10, all scoped Body; the reason sub-score is a share of these
// ten.
std::vector<PhishingReason> tenReasons()
{
    std::vector<PhishingReason> out;
    for (int i = 1; i <= 10; ++i)
        out.push_back(PhishingReason { QStringLiteral("r%1").arg(i), {}, {}, {}, QStringLiteral("Body") });
    return out;
}

// A catalogue of four types, t1 to t4; the type sub-score is a share of these four.
std::vector<PhishingType> fourTypes()
{
    std::vector<PhishingType> out;
    for (int i = 1; i <= 4; ++i)
        out.push_back(PhishingType { QStringLiteral("t%1").arg(i), {}, {}, {} });
    return out;
}

// The phishing e-mail has zones Subject and Body, reasons r1 and r2, and type t1; every expected
// number below is worked out against it.
EmailModel phishingEmail()
{
    EmailModel e;
    e.emailId = "e1";
    e.problemZones = { "Subject", "Body" };
    e.reasons = { "r1", "r2" };
    e.phishingTypes = { "t1" };
    return e;
}

} // namespace

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void score_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("emailIsPhishing");
        QTest::addColumn<bool>("verdict");
        QTest::addColumn<QStringList>("zones");
        QTest::addColumn<QStringList>("reasons");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("emailWithoutReasonsAndTypes");
        QTest::addColumn<double>("expected");

        const QStringList none;
        // A verdict of "legitimate" is all that counts, at every level.
        for (int level = 0; level <= 3; ++level) {
            QTest::addRow("L%d legitimate on legitimate", level)
                << level << false << false << none << none << none << false << 100.0;
            QTest::addRow("L%d legitimate on phishing", level)
                << level << true << false << QStringList { "Subject" } << none << none << false << 0.0;
            QTest::addRow("L%d phishing on legitimate", level)
                << level << false << true << QStringList { "Subject" } << QStringList { "r1" } << none << false << 0.0;
        }
        // At level 0 only the verdict counts, so an unlisted zone and a wrong reason still score
        // 100.
        QTest::newRow("L0 correct phishing, any lists")
            << 0 << true << true << QStringList { "Footer" } << QStringList { "r9" } << none << false << 100.0;
        // Level 1 expects 50 plus half the zone score: Subject alone agrees on seven of the eight
        // zones, which is 87.5, so 50 + 43.75 = 93.75.
        QTest::newRow("L1 one zone of two")
            << 1 << true << true << QStringList { "Subject" } << none << none << false << 93.75;
        // An empty zone choice gives exactly 50, not 50 + 75 / 2, even though problemZoneScore
        // alone gives 75 for it.
        QTest::newRow("L1 no zone") << 1 << true << true << none << none << none << false << 50.0;
        QTest::newRow("L1 repeated zone counts once")
            << 1 << true << true << QStringList { "Subject", "Subject" } << none << none << false << 93.75;
        // Signature is not among the zone names, so choosing it changes nothing.
        QTest::newRow("L1 unknown zone ignored")
            << 1 << true << true << QStringList { "Subject", "Signature" } << none << none << false << 93.75;
        QTest::newRow("L1 perfect") << 1 << true << true << QStringList { "Subject", "Body" } << none << none << false
                                    << 100.0;
        // The level 2 rows fit a third each for the verdict, the zones and the reasons, with no
        // reason chosen adding nothing: 100 / 3 + 87.5 / 3 = 62.5, and r1 adds 90 / 3 = 30 for
        // 92.5.
        QTest::newRow("L2 no reason") << 2 << true << true << QStringList { "Subject" } << none << none << false
                                      << 62.5;
        QTest::newRow("L2 one reason of two")
            << 2 << true << true << QStringList { "Subject" } << QStringList { "r1" } << none << false << 92.5;
        QTest::newRow("L2 unknown reason ignored")
            << 2 << true << true << QStringList { "Subject" } << QStringList { "r1", "zz" } << none << false << 92.5;
        QTest::newRow("L2 perfect") << 2 << true << true << QStringList { "Subject", "Body" }
                                    << QStringList { "r1", "r2" } << none << false << 100.0;
        // On an e-mail that lists no reasons or types, choosing a reason is expected to give 100,
        // while choosing none keeps the usual 62.5.
        QTest::newRow("L2 reasons on e-mail without reasons")
            << 2 << true << true << none << QStringList { "r5" } << none << true << 100.0;
        QTest::newRow("L2 none on e-mail without reasons")
            << 2 << true << true << QStringList { "Subject" } << none << none << true << 62.5;
        // One zone of eight agreeing, no reason agreeing, no type: 25 + 3.125 + 0 = 28.125.
        QTest::newRow("L3 exact half rounds up")
            << 3 << true << true
            << QStringList { "Sender's information", "Receiver's information", "Sending Time", "Footer", "Attachment",
                   "Other", "Body" }
            << QStringList { "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10" } << none << false << 28.13;
        // Level 3 gives a quarter each to the verdict, zones, reasons and types.
        QTest::newRow("L3 perfect") << 3 << true << true << QStringList { "Subject", "Body" }
                                    << QStringList { "r1", "r2" } << QStringList { "t1" } << false << 100.0;
        QTest::newRow("L3 types on e-mail without types")
            << 3 << true << true << none << none << QStringList { "t2" } << true << 100.0;
        // Choosing t2 where the e-mail has t1 agrees only on t3 and t4, which is 50, so 75 + 50 /
        // 4 = 87.5.
        QTest::newRow("L3 wrong type") << 3 << true << true << QStringList { "Subject", "Body" }
                                       << QStringList { "r1", "r2" } << QStringList { "t2" } << false << 87.5;
        // A level outside 0 to 3 scores 0 even with the right verdict.
        QTest::newRow("level 4") << 4 << true << true << QStringList { "Subject" } << none << none << false << 0.0;
        QTest::newRow("level -1") << -1 << true << true << QStringList { "Subject" } << none << none << false << 0.0;
    }

    void score()
    {
        QFETCH(int, level);
        QFETCH(bool, emailIsPhishing);
        QFETCH(bool, verdict);
        QFETCH(QStringList, zones);
        QFETCH(QStringList, reasons);
        QFETCH(QStringList, types);
        QFETCH(bool, emailWithoutReasonsAndTypes);
        QFETCH(double, expected);

        EmailModel email = phishingEmail();
        // A legitimate e-mail is a default EmailModel, with no zones, reasons or types.
        if (!emailIsPhishing)
            email = EmailModel {};
        // Only the reasons and types are cleared, so the zones still count as usual.
        if (emailWithoutReasonsAndTypes) {
            email.reasons.clear();
            email.phishingTypes.clear();
        }
        const double s = scoring::calculateScore(
            level, email, AnswerChoice { verdict, zones, reasons, types }, tenReasons(), fourTypes());
        QCOMPARE(s, expected);
        // Every row must also stay at or below 100.
        QVERIFY(s <= 100.0);
    }

    void subScores()
    {
        const EmailModel e = phishingEmail();
        // The zone score is the share of all zone names on which the choice agrees with the
        // e-mail: choosing nothing agrees on six of eight, 75; choosing every zone agrees on two,
        // 25.
        QCOMPARE(scoring::problemZoneScore({}, e), 75.0);
        QCOMPARE(scoring::problemZoneScore(problemZoneNames(), e), 25.0);
        // Choosing r1 agrees on nine of the ten reasons, 90; choosing t1 agrees on all four types.
        QCOMPARE(scoring::phishingReasonScore(tenReasons(), { "r1" }, e), 90.0);
        QCOMPARE(scoring::phishingTypeScore(fourTypes(), { "t1" }, e), 100.0);
        // An empty catalogue agrees on nothing rather than dividing 0 by 0.
        QCOMPARE(scoring::phishingReasonScore({}, { "r1" }, e), 0.0);
        QCOMPARE(scoring::phishingTypeScore({}, { "t1" }, e), 0.0);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // Rounding goes to two decimals, with exact halves moving away from zero for either sign.
        QTest::newRow("thirds") << 33.333333333333336 << 33.33;
        QTest::newRow("two thirds") << 200.0 / 3 << 66.67;
        QTest::newRow("exact half up") << 28.125 << 28.13;
        QTest::newRow("exact half 0.375") << 0.375 << 0.38;
        QTest::newRow("negative half away from zero") << -28.125 << -28.13;
        QTest::newRow("just below a half stays") << 1.005 << 1.0; // 1.005 is 1.00499999… in binary
        QTest::newRow("whole") << 100.0 << 100.0;
        QTest::newRow("fifty") << 50.0 << 50.0;
        // 0.004 is below half a hundredth, so it rounds to zero.
        QTest::newRow("tiny") << 0.004 << 0.0;
        QTest::newRow("negative half 0.625") << -0.625 << -0.63;
        // From 2^46 a double's step is coarser than the nudge a half once got, which carried
        // it into the next hundredth: 1e15 + 0.125 is nearest to 1e15 + 0.13, not 1e15 + 0.25.
        QTest::newRow("half at 2^46") << 0x1p46 + 0.125 << 0x1p46 + 0.125;
        QTest::newRow("half at 1e15") << 1e15 + 0.125 << 1e15 + 0.125;
        QTest::newRow("half at -1e15") << -1e15 - 0.375 << -1e15 - 0.375;
        // From 2^52 upwards every double is a whole number, so these values come back unchanged.
        QTest::newRow("whole past 2^52") << 0x1p52 + 1 << 0x1p52 + 1;
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << std::numeric_limits<double>::max();
        QTest::newRow("lowest double") << std::numeric_limits<double>::lowest()
                                       << std::numeric_limits<double>::lowest();
        // The smallest subnormal rounds to positive zero, and the sign check in rounding() tells
        // it apart from -0.0.
        QTest::newRow("smallest double") << std::numeric_limits<double>::denorm_min() << 0.0;
    }

    void rounding()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        // Exactly: QCOMPARE on doubles forgives a relative difference of 1e-12.
        const double rounded = roundDoubleTo2Digits(x);
        // The sign is compared as well, because -0.0 == 0.0 holds and would hide a zero of the
        // wrong sign.
        QVERIFY2(rounded == expected && std::signbit(rounded) == std::signbit(expected),
            qPrintable(hw::numberText(rounded) + " instead of " + hw::numberText(expected)));
    }

    void roundingKeepsNotANumber()
    {
        // NaN comes back as NaN, and infinity comes back as infinity.
        QVERIFY(std::isnan(roundDoubleTo2Digits(std::numeric_limits<double>::quiet_NaN())));
        QCOMPARE(
            roundDoubleTo2Digits(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    }

    void numberText_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        // Whole numbers are written with ".0", and other values use the shortest text that reads
        // back to the same double, as the 0.1 + 0.2 row shows.
        QTest::newRow("whole") << 100.0 << "100.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative whole") << -3.0 << "-3.0";
        QTest::newRow("shortest") << 0.1 << "0.1";
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("rounded score") << 28.13 << "28.13";
        QTest::newRow("third") << 100.0 / 3 << "33.333333333333336";
        QTest::newRow("hundred thousand") << 100000.0 << "100000.0";
        QTest::newRow("negative million") << -1e6 << "-1000000.0";
        QTest::newRow("largest written in digits") << 1e20 << "100000000000000000000.0";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        // Small values such as 1.5e-7 and values from 1e21 up switch to exponent form with at
        // least two exponent digits, while 1e20 is still written out in full.
        QTest::newRow("small") << 1.5e-7 << "1.5e-07";
        QTest::newRow("large") << 1e21 << "1e+21";
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    }

    void numberText()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(hw::numberText(x), text);
        // The text must read back to exactly the same double; NaN is skipped because it never
        // compares equal to itself.
        if (std::isfinite(x))
            QCOMPARE(hw::numberText(x).toDouble(), x);
    }
};

// The slots run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
