/*
 * Keeps the game's languages in one static array in catalogue order and derives two views from it.
 * languageCodes builds the list of codes in that same order on its first call and keeps it.
 * pickerLanguages copies the rows and sorts the copy by pickerPosition, leaving the array's order
 * untouched.
 */
#include "languages.h"

#include <algorithm>
#include <array>

namespace hw {
namespace {

// Each label is the language's own name: a player looking for their language may not read
// English.
const std::array<Language, 10> &table()
{
    static const std::array<Language, 10> all { {
        { QStringLiteral("en"), QStringLiteral("English"), 1 },
        { QStringLiteral("fr"), QStringLiteral("Français"), 2 },
        { QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), 10 },
        { QStringLiteral("es"), QStringLiteral("Español"), 3 },
        { QStringLiteral("de"), QStringLiteral("Deutsch"), 5 },
        { QStringLiteral("ro"), QStringLiteral("Română"), 7 },
        { QStringLiteral("pt"), QStringLiteral("Português"), 4 },
        { QStringLiteral("it"), QStringLiteral("Italiano"), 9 },
        { QStringLiteral("ja"), QStringLiteral("日本語"), 8 },
        { QStringLiteral("nl"), QStringLiteral("Nederlands"), 6 },
    } };
    return all;
}

} // namespace

std::span<const Language> languages()
{
    return table();
}

const QStringList &languageCodes()
{
    static const QStringList codes = [] {
        QStringList out;
        for (const Language &l : table())
            out << l.code;
        return out;
    }();
    return codes;
}

QList<Language> pickerLanguages()
{
    QList<Language> out(table().begin(), table().end());
    // stable_sort keeps catalogue order for rows that share a pickerPosition. With the positions
    // above, English comes first and Vietnamese last.
    std::stable_sort(out.begin(), out.end(),
        [](const Language &a, const Language &b) { return a.pickerPosition < b.pickerPosition; });
    return out;
}

} // namespace hw
