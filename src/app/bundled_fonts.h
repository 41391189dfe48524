#pragma once

namespace hw {

// Makes the fonts built into the program available to every text of the interface; the
// game and the interface tests call it before the first page is made.
void loadBundledFonts();

} // namespace hw
