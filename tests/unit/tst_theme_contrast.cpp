// Contrast of what the interface draws on what, in both themes, as WCAG 2.1 measures it:
// text 4.5:1, icons, borders and focus rings 3:1.
#include "controllers/theme_palette.h"
#include "game/levels.h"

#include <QTest>

using namespace hw;

namespace {

QString describe(const char *foreground, const QColor &fg, const char *background, const QColor &bg, double ratio)
{
    return QStringLiteral("%1 %2 on %3 %4: %5:1")
        .arg(QLatin1String(foreground), fg.name(), QLatin1String(background), bg.name())
        .arg(ratio, 0, 'f', 2);
}

} // namespace

class TestThemeContrast : public QObject {
    Q_OBJECT
private slots:
    void ratioAsWcagDefinesIt_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // Published figures: #767676 is the lightest grey that reads on white.
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0xFF, 0xAB, 0x40) << 1.88;
    }

    void ratioAsWcagDefinesIt()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(contrastRatio(a, b) * 100), qRound(ratio * 100));
    }

    // Every pair the pages draw, in both themes; the message lists each pair that falls
    // short, so a colour change shows all it breaks at once.
    void everyPairReadsInBothThemes()
    {
        QStringList failures;
        for (const bool dark : { false, true }) {
            for (const ThemePair &pair : themePairs()) {
                const QColor fg = themeColour(QLatin1String(pair.foreground), dark);
                const QColor bg = themeColour(QLatin1String(pair.background), dark);
                QVERIFY2(fg.isValid() && bg.isValid(), pair.foreground);
                const double ratio = contrastRatio(fg, bg);
                if (ratio < minimumContrast(pair.kind))
                    failures << (dark ? u"dark: "_qs : u"light: "_qs)
                            + describe(pair.foreground, fg, pair.background, bg, ratio);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"\n"_qs)));
    }

    // The level colours: white text on the start button, the gauge's texts on the page.
    void levelColoursRead()
    {
        QStringList failures;
        const QColor white(Qt::white);
        for (const Level &level : levelTable()) {
            const auto check = [&](const char *what, const QColor &fg, const char *where, const QColor &bg) {
                const double ratio = contrastRatio(fg, bg);
                if (ratio < 4.5)
                    failures << QStringLiteral("level %1: ").arg(level.number) + describe(what, fg, where, bg, ratio);
            };
            check("white", white, "level colour", level.colour);
            check("level colour", level.colour, "background", themeColour(u"background"_qs, false));
            check("level colour on dark", level.colourOnDark, "background", themeColour(u"background"_qs, true));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"\n"_qs)));
    }

    // A dialog's backdrop dims the page under it in both themes; it never lightens it.
    void scrimDarkensThePage()
    {
        for (const bool dark : { false, true }) {
            const QColor page = themeColour(u"background"_qs, dark);
            const QColor scrim = themeColour(u"scrim"_qs, dark);
            QVERIFY(scrim.alpha() > 0);
            const double a = scrim.alphaF();
            const QColor seen = QColor::fromRgbF(float(scrim.redF() * a + page.redF() * (1 - a)),
                float(scrim.greenF() * a + page.greenF() * (1 - a)), float(scrim.blueF() * a + page.blueF() * (1 - a)));
            QVERIFY2(seen.lightnessF() < page.lightnessF(), dark ? "dark" : "light");
        }
    }

    void unknownNameIsNoColour()
    {
        QVERIFY(!themeColour(u"noSuchColour"_qs, false).isValid());
        QVERIFY(themeColour(u"text"_qs, true).isValid());
    }
};

QTEST_GUILESS_MAIN(TestThemeContrast)
#include "tst_theme_contrast.moc"
