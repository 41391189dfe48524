#include "bundled_fonts.h"

#include "core/debug_log.h"
#include "core/resource_bytes.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <array>

namespace hw {
namespace {

// What each file the build bundles holds (src/CMakeLists.txt, HOOKWARDEN_TEXT_FONT_FILES and
// the renamed icon font), so the platform can be asked for the same face before the file is
// read. The icons are under the game's own family, which no platform has: asking would only
// cost the question.
struct KnownFace {
    const char *file;
    const char *family;
    int weight;
    bool gameOwnFamily = false;
};
constexpr std::array knownFaces {
    KnownFace { "Manrope-Light.ttf", "Manrope", QFont::Light },
    KnownFace { "Manrope-Regular.ttf", "Manrope", QFont::Normal },
    KnownFace { "Manrope-Medium.ttf", "Manrope", QFont::Medium },
    KnownFace { "Manrope-SemiBold.ttf", "Manrope", QFont::DemiBold },
    KnownFace { "Manrope-Bold.ttf", "Manrope", QFont::Bold },
    KnownFace { "Manrope-ExtraBold.ttf", "Manrope", QFont::ExtraBold },
    KnownFace { "HookwardenIcons-Regular.ttf", "Hookwarden Icons", QFont::Normal, true },
};

// The weights the first screen draws: its texts (regular), the style's buttons and picker
// (medium), the title bar (semi-bold), and the icon font. The lighter and bolder weights
// belong to later screens (notices, tabs, the ranking), so they wait for the first frame.
constexpr std::array firstScreenFiles { "Manrope-Regular.ttf", "Manrope-Medium.ttf", "Manrope-SemiBold.ttf",
    "HookwardenIcons-Regular.ttf" };

const QString fontFolder = QStringLiteral(":/hookwarden/fonts/");

// The game's typeface, as Theme.qml's fontFamily names it.
const QString gameFamily = QStringLiteral("Manrope");

// The files already registered or left to the platform's copy.
QSet<QString> &settledFiles()
{
    static QSet<QString> files;
    return files;
}

bool registerFile(const QString &name)
{
    // The font database reads the bytes where the program holds them. Given the file's name,
    // it would copy them into memory twice (to list the font, and again once text is drawn
    // with it), at twice their size: 3 MiB for the bundled fonts.
    const std::optional<QByteArray> bytes = resourceBytes(fontFolder + name);
    // A missing font is not a reason to stop the game: the platform's font stands in.
    if (!bytes || bytes->isEmpty() || QFontDatabase::addApplicationFontFromData(*bytes) < 0) {
        Log(QStringLiteral("app"))(QStringLiteral("Could not load the font ") + name);
        return false;
    }
    return true;
}

} // namespace

bool platformHasFace(const QString &family, int weight)
{
    // Qt lists the platform's faces under their family; the style names differ between
    // packagings ("SemiBold", "Semibold", "Demi Bold"), the weight and slant do not.
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&](const QString &style) {
        return QFontDatabase::weight(family, style) == weight && !QFontDatabase::italic(family, style);
    });
}

QStringList fontFilesToRegister(const QStringList &files, const PlatformHasFace &platformHas)
{
    QStringList missing;
    for (const QString &file : files) {
        const auto known = std::find_if(knownFaces.cbegin(), knownFaces.cend(),
            [&](const KnownFace &face) { return file == QLatin1String(face.file); });
        if (known == knownFaces.cend() || known->gameOwnFamily
            || !platformHas(QString::fromLatin1(known->family), known->weight))
            missing.append(file);
    }
    return missing;
}

QStringList registerBundledFonts(const QStringList &files, const PlatformHasFace &platformHas)
{
    QStringList unsettled;
    for (const QString &file : files) {
        if (!settledFiles().contains(file))
            unsettled.append(file);
    }
    if (unsettled.isEmpty())
        return {};
    const QStringList missing = fontFilesToRegister(unsettled, platformHas);
    for (const QString &file : unsettled)
        settledFiles().insert(file);
    QStringList registered;
    for (const QString &file : missing) {
        if (registerFile(file))
            registered.append(file);
    }
    return registered;
}

QStringList firstScreenFontFiles()
{
    QStringList files;
    for (const char *name : firstScreenFiles)
        files.append(QString::fromLatin1(name));
    return files;
}

void loadFirstScreenFonts()
{
    QStringList files = firstScreenFontFiles();
    // A build may bundle other files (HOOKWARDEN_TEXT_FONT_FILES): only those it has count.
    files.removeIf([](const QString &file) { return !QFile::exists(fontFolder + file); });
    registerBundledFonts(files);
    // A page's controls are made before they join the window and take its font, and each
    // text is laid out once meanwhile in the application's font: in the game's family, that
    // loads no face the page does not draw anyway (in the platform's default family it
    // loaded one, at two sizes, for nothing). The game's pages name the family on every text
    // anyway; the start-up failure window, which names none, now draws in it too.
    QFont font = QGuiApplication::font();
    font.setFamilies({ gameFamily });
    QGuiApplication::setFont(font);
}

void loadBundledFonts()
{
    loadFirstScreenFonts();
    // Matched by suffix here: a name filter would compile a regular expression for it.
    QStringList files = QDir(fontFolder).entryList(QDir::Files);
    files.removeIf([](const QString &file) { return !file.endsWith(QLatin1String(".ttf")); });
    registerBundledFonts(files);
}

} // namespace hw
