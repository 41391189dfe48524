// hookwarden-font-renamer: the build step that gives a bundled TrueType font a family of the
// game's own, so that text asking for it draws with the game's copy and never with a copy
// the machine happens to have under the original family (font_names.h).
//   hookwarden-font-renamer IN.ttf FAMILY OUT.ttf
#include "font_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "hookwarden-font-renamer: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: hookwarden-font-renamer IN.ttf FAMILY OUT.ttf"));
    const QString &input = args.at(1);
    const QString &family = args.at(2);
    const QString &output = args.at(3);
    // A failed step leaves no file from an earlier run for the build to take as its result.
    QFile::remove(output);

    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return fail(input + QStringLiteral(": ") + in.errorString());
    QByteArray font;
    try {
        font = hw::font_names::renameFamily(in.readAll(), family);
        // The build refuses a font that would not read back under the new family.
        const QList<hw::font_names::NameRecord> names = hw::font_names::readNames(font);
        const bool named = std::any_of(names.cbegin(), names.cend(), [&](const hw::font_names::NameRecord &r) {
            return r.nameId == hw::font_names::familyName && r.text == family;
        });
        if (!named)
            return fail(input + QStringLiteral(": the renamed font does not read back under ") + family);
    } catch (const std::runtime_error &e) {
        return fail(input + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(font) != font.size() || !out.commit())
        return fail(output + QStringLiteral(": ") + out.errorString());
    return 0;
}
