// The level table and the language list: what the rest of the game reads from them.
#include "game/levels.h"
#include "i18n/languages.h"
#include "i18n/localization.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using namespace hw;

class TestLevels : public QObject {
    Q_OBJECT
private slots:
    void everyLevelAddsOneQuestion()
    {
        const auto levels = levelTable();
        QCOMPARE(int(levels.size()), highestLevel() + 1);
        double weights = 0.0;
        for (int n = 0; n < int(levels.size()); ++n) {
            const Level &level = levels[n];
            QCOMPARE(level.number, n);
            QCOMPARE(level.questionCount(), n + 1);
            QVERIFY(level.asks(Question::Verdict));
            QVERIFY(level.countDownSeconds > (n > 0 ? levels[n - 1].countDownSeconds : 0));
            QVERIFY(!Localization::instance().lookup(level.nameKey, QLocale("en")).isEmpty());
            QVERIFY(level.nameKey != Localization::instance().lookup(level.nameKey, QLocale("en")));
            weights += level.overallWeight;
        }
        QCOMPARE(weights, 100.0); // a player at the top with a full score is at 100
    }

    void levelsAsToday_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("countDown");
        QTest::addColumn<bool>("asksReasons");
        QTest::addColumn<QString>("nameKey");
        QTest::addColumn<QString>("colour");

        QTest::newRow("0") << 0 << 30 << false << "scorelevels.beginner"
                           << "#d32f2f";
        QTest::newRow("1") << 1 << 60 << false << "scorelevels.standard"
                           << "#a65300";
        QTest::newRow("2") << 2 << 90 << true << "scorelevels.professional"
                           << "#1e63d6";
        QTest::newRow("3") << 3 << 120 << true << "scorelevels.expert"
                           << "#2e7d32";
        // Outside the table: the highest level's name and colour, as the gauge has always shown.
        QTest::newRow("past the top") << 7 << 120 << true << "scorelevels.expert"
                                      << "#2e7d32";
        QTest::newRow("below zero") << -1 << 120 << true << "scorelevels.expert"
                                    << "#2e7d32";
    }

    void levelsAsToday()
    {
        QFETCH(int, level);
        QFETCH(int, countDown);
        QFETCH(bool, asksReasons);
        QFETCH(QString, nameKey);
        QFETCH(QString, colour);

        const Level &l = levelAt(level);
        QCOMPARE(l.countDownSeconds, countDown);
        QCOMPARE(l.asks(Question::Reasons), asksReasons);
        QCOMPARE(l.nameKey, nameKey);
        QCOMPARE(l.colour.name(), colour);
    }

    void overallValue_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("levelScore");
        QTest::addColumn<double>("expected");

        QTest::newRow("new player") << 0 << 0.0 << 0.0;
        QTest::newRow("half of level 0") << 0 << 50.0 << 12.5;
        QTest::newRow("just reached level 2") << 2 << 0.0 << 50.0;
        QTest::newRow("level 1 at 80") << 1 << 80.0 << 45.0;
        QTest::newRow("top, full") << 3 << 100.0 << 100.0;
    }

    void overallValue()
    {
        QFETCH(int, level);
        QFETCH(double, levelScore);
        QFETCH(double, expected);
        QCOMPARE(hw::overallValue(level, levelScore), expected);
    }

    // Invariants only, so that adding a language is a row in the list and a translation file.
    void oneLanguageList()
    {
        const auto all = languages();
        QStringList codes;
        QList<int> positions;
        for (const Language &l : all) {
            QVERIFY2(!codes.contains(l.code), qPrintable(l.code));
            codes << l.code;
            positions << l.pickerPosition;
            QVERIFY(!l.label.isEmpty());
            // Each language is offered under its own name, not its English one.
            if (l.code != u"en")
                QVERIFY2(l.label != QLocale::languageToString(QLocale(l.code).language()), qPrintable(l.label));
            QVERIFY2(Localization::instance().table(l.code), qPrintable(l.code)); // a table each
        }
        QCOMPARE(Localization::languageCodes(), codes);
        QCOMPARE(codes.first(), QStringLiteral("en")); // the reference table comes first

        // The pickers offer every language once, in the order of their positions.
        std::sort(positions.begin(), positions.end());
        for (int i = 0; i < positions.size(); ++i)
            QCOMPARE(positions.at(i), i + 1);
        const QList<Language> picker = pickerLanguages();
        QCOMPARE(picker.size(), codes.size());
        for (int i = 0; i < picker.size(); ++i)
            QCOMPARE(picker.at(i).pickerPosition, i + 1);
    }
};

QTEST_GUILESS_MAIN(TestLevels)
#include "tst_levels.moc"
