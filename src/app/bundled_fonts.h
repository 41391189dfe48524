#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace hw {

// Whether the platform's font database has an upright face of this family at this weight
// (QFont::Weight values).
using PlatformHasFace = std::function<bool(const QString &family, int weight)>;

// The real question, asked of Qt's font database (which reads the platform's fonts once per
// process, as the first text would anyway). Only faces registered by the program so far
// count besides the platform's, so a weight this program has not yet registered is missing.
bool platformHasFace(const QString &family, int weight);

// Of the bundled font files named (their names under the fonts folder), those to register:
// a file whose family and weight the platform already provides is left out, since text
// would draw with the platform's copy anyway (Qt prefers it) and registering it only costs
// start-up time and memory. A file this program does not know, and the icons (under the
// game's own family, which the platform never has), are always registered.
QStringList fontFilesToRegister(const QStringList &files, const PlatformHasFace &platformHas);

// Registers the named bundled files that fontFilesToRegister keeps and that were not
// registered before; returns the names of those it registered.
QStringList registerBundledFonts(const QStringList &files, const PlatformHasFace &platformHas = platformHasFace);

// The names of the first screen's font files: the regular, medium and semi-bold Manrope that
// the sign-in page and the start-up failure window draw, and the icons.
QStringList firstScreenFontFiles();

// Makes the first screen's fonts available where the platform lacks them, and the game's
// family the application's font. Called before the first page is made.
void loadFirstScreenFonts();

// Makes every font built into the program available to every text of the interface, where
// the platform lacks it: the game calls it once its first frame is drawn, the interface
// tests before their first page. Calling it again, or after loadFirstScreenFonts, registers
// nothing twice.
void loadBundledFonts();

} // namespace hw
