// The bundled fonts are registered only where the platform lacks the face, and the game's
// texts resolve to the game's typeface either way.
#include "app/bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>

#include <utility>

using namespace hw;

namespace {

using Face = std::pair<QString, int>;

// A platform that has exactly these faces.
PlatformHasFace platformWith(const QList<Face> &faces)
{
    const QSet<Face> set(faces.cbegin(), faces.cend());
    return [set](const QString &family, int weight) { return set.contains({ family, weight }); };
}

const QString manrope = QStringLiteral("Manrope");
const QString icons = QStringLiteral("Hookwarden Icons");
const QString iconFile = QStringLiteral("HookwardenIcons-Regular.ttf");

} // namespace

class TestBundledFonts : public QObject {
    Q_OBJECT

private slots:
    void filesToRegister_data()
    {
        QTest::addColumn<QList<Face>>("platform");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");

        const QStringList first = firstScreenFontFiles();
        const QList<Face> firstFaces { { manrope, QFont::Normal }, { manrope, QFont::Medium },
            { manrope, QFont::DemiBold }, { icons, QFont::Normal } };
        // The icons are under the game's own family: even a platform that claims it does not
        // stand in for them.
        QTest::newRow("platform has every face") << firstFaces << first << QStringList { iconFile };
        QTest::newRow("platform lacks the families") << QList<Face> {} << first << first;
        QTest::newRow("platform has the family but not the semi-bold")
            << QList<Face> { { manrope, QFont::Normal }, { manrope, QFont::Medium }, { icons, QFont::Normal } } << first
            << QStringList { QStringLiteral("Manrope-SemiBold.ttf"), iconFile };
        QTest::newRow("platform has the icons only")
            << QList<Face> { { icons, QFont::Normal } } << first
            << QStringList { QStringLiteral("Manrope-Regular.ttf"), QStringLiteral("Manrope-Medium.ttf"),
                   QStringLiteral("Manrope-SemiBold.ttf"), iconFile };
        QTest::newRow("a weight of another family does not stand in")
            << QList<Face> { { QStringLiteral("DejaVu Sans"), QFont::Light } }
            << QStringList { QStringLiteral("Manrope-Light.ttf") }
            << QStringList { QStringLiteral("Manrope-Light.ttf") };
        QTest::newRow("the later weights are asked for their own")
            << firstFaces
            << QStringList { QStringLiteral("Manrope-Light.ttf"), QStringLiteral("Manrope-Regular.ttf"),
                   QStringLiteral("Manrope-Bold.ttf"), QStringLiteral("Manrope-ExtraBold.ttf") }
            << QStringList { QStringLiteral("Manrope-Light.ttf"), QStringLiteral("Manrope-Bold.ttf"),
                   QStringLiteral("Manrope-ExtraBold.ttf") };
        QTest::newRow("a file the program does not know is registered")
            << firstFaces << QStringList { QStringLiteral("Other-Regular.ttf") }
            << QStringList { QStringLiteral("Other-Regular.ttf") };
    }

    void filesToRegister()
    {
        QFETCH(QList<Face>, platform);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QCOMPARE(fontFilesToRegister(files, platformWith(platform)), expected);
    }

    // Qt's own database answers the question by family and weight, upright faces only.
    void platformAnswersByFamilyAndWeight()
    {
        QVERIFY(!platformHasFace(QStringLiteral("No Such Family Anywhere"), QFont::Normal));
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        const QString &family = families.constFirst();
        const QStringList styles = QFontDatabase::styles(family);
        QVERIFY(!styles.isEmpty());
        for (const QString &style : styles) {
            if (!QFontDatabase::italic(family, style))
                QVERIFY2(platformHasFace(family, QFontDatabase::weight(family, style)), qPrintable(family + style));
        }
    }

    // A machine without the packages: every first-screen face comes from the program, and the
    // sign-in page's texts, the buttons, the title bar and the icons draw with it. Runs before
    // anything else settles these files.
    void firstScreenFacesComeFromTheProgramWhereThePlatformLacksThem()
    {
        QCOMPARE(registerBundledFonts(firstScreenFontFiles(), platformWith({})), firstScreenFontFiles());
        checkFirstScreenFaces();
        // Settled once: asking again, or loading the first screen's fonts, registers nothing.
        QCOMPARE(registerBundledFonts(firstScreenFontFiles(), platformWith({})), QStringList {});
        loadFirstScreenFonts();
        checkFirstScreenFaces();
        // Texts that name no family, before they take the window's, use the game's.
        QCOMPARE(QFontInfo(QFont()).family(), manrope);
    }

    // The other weights are asked of the platform itself: whichever copy serves them, each
    // resolves to its own weight of the game's family.
    void everyBundledWeightResolves()
    {
        loadBundledFonts();
        for (const int weight :
            { QFont::Light, QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold }) {
            QFont font(manrope);
            font.setWeight(QFont::Weight(weight));
            const QFontInfo info(font);
            QCOMPARE(info.family(), manrope);
            QCOMPARE(info.weight(), weight);
        }
    }

private:
    static void checkFirstScreenFaces()
    {
        for (const int weight : { QFont::Normal, QFont::Medium, QFont::DemiBold }) {
            QFont font(manrope);
            font.setPixelSize(16);
            font.setWeight(QFont::Weight(weight));
            const QFontInfo info(font);
            QCOMPARE(info.family(), manrope);
            QCOMPARE(info.weight(), weight);
            QVERIFY(!info.italic());
        }
        checkIconFace();
    }

    // The icons draw with the program's copy, under the family Theme.qml names (no platform
    // has a face of that name), with the symbols and the ligatures that turn an icon's name
    // into its symbol.
    static void checkIconFace()
    {
        QFont font(icons);
        font.setPixelSize(24);
        QCOMPARE(QFontInfo(font).family(), icons);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), icons);
        QVERIFY(raw.supportsCharacter(QChar(0xE88A))); // "home"
        QTextLayout layout(QStringLiteral("home"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().rawFont().familyName(), icons);
        QCOMPARE(runs.constFirst().glyphIndexes(), raw.glyphIndexesForString(QString(QChar(0xE88A))));
    }
};

QTEST_MAIN(TestBundledFonts)
#include "tst_bundled_fonts.moc"
