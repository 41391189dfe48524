#pragma once

#include <QString>

namespace hw {

// The one way a number becomes text anywhere in the game: the shortest decimal form that
// reads back to the same double, with ".0" on whole values (100 shows as "100.0").
QString numberText(double value);

// Fixed decimals, for the few places that ask for them.
QString numberText(double value, int decimals);

} // namespace hw
