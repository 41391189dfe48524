#pragma once

namespace hw {

// Makes the first screen's fonts available: the regular, medium and semi-bold Manrope that
// the sign-in page and the start-up failure window draw, and the icons. Called before the
// first page is made.
void loadFirstScreenFonts();

// Makes every font built into the program available to every text of the interface: the
// game calls it once its first frame is drawn, the interface tests before their first page.
// Calling it again, or after loadFirstScreenFonts, registers nothing twice.
void loadBundledFonts();

} // namespace hw
