#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace hw {

// One language of the game: its code, the label the language pickers show (as written,
// not translated), and its place in those pickers.
struct Language {
    QString code;
    QString label;
    int pickerPosition = 0;
};

// The game's languages, in catalogue order (the order of the translation tables). Adding a
// language means a row here and its translation file.
std::span<const Language> languages();
// The codes, in catalogue order.
const QStringList &languageCodes();
// The languages in the order the pickers offer them.
QList<Language> pickerLanguages();

} // namespace hw
