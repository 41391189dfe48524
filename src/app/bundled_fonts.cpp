#include "bundled_fonts.h"

#include "core/debug_log.h"
#include "core/resource_bytes.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QSet>

#include <array>

namespace hw {
namespace {

// The weights the first screen draws: its texts (regular), the style's buttons and picker
// (medium), the title bar (semi-bold), and the icon font. The lighter and bolder weights
// belong to later screens (notices, tabs, the ranking), so they wait for the first frame.
constexpr std::array firstScreenFiles { "Manrope-Regular.ttf", "Manrope-Medium.ttf", "Manrope-SemiBold.ttf",
    "MaterialIcons-Regular.ttf" };

const QString fontFolder = QStringLiteral(":/hookwarden/fonts/");

QSet<QString> &registeredFiles()
{
    static QSet<QString> files;
    return files;
}

void registerFont(const QString &file)
{
    if (registeredFiles().contains(file))
        return;
    registeredFiles().insert(file);
    // The font database reads the bytes where the program holds them. Given the file's name,
    // it would copy them into memory twice (to list the font, and again once text is drawn
    // with it), at twice their size: 3 MiB for the bundled fonts.
    const std::optional<QByteArray> bytes = resourceBytes(file);
    // A missing font is not a reason to stop the game: the platform's font stands in.
    if (!bytes || bytes->isEmpty() || QFontDatabase::addApplicationFontFromData(*bytes) < 0)
        Log(QStringLiteral("app"))(QStringLiteral("Could not load the font ") + file);
}

} // namespace

void loadFirstScreenFonts()
{
    for (const char *name : firstScreenFiles) {
        // A build may bundle other files (HOOKWARDEN_FONT_FILES): only those it has count.
        if (const QString file = fontFolder + QLatin1String(name); QFile::exists(file))
            registerFont(file);
    }
}

void loadBundledFonts()
{
    loadFirstScreenFonts();
    QDirIterator fonts(fontFolder, { QStringLiteral("*.ttf") });
    while (fonts.hasNext())
        registerFont(fonts.next());
}

} // namespace hw
