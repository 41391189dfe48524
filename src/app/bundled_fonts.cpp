#include "bundled_fonts.h"

#include "core/debug_log.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace hw {

void loadBundledFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    QDirIterator fonts(QStringLiteral(":/hookwarden/fonts"), { QStringLiteral("*.ttf") });
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        // A missing font is not a reason to stop the game: the platform's font stands in.
        if (QFontDatabase::addApplicationFont(file) < 0)
            Log(QStringLiteral("app"))(QStringLiteral("Could not load the font ") + file);
    }
}

} // namespace hw
