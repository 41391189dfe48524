#pragma once

#include <QString>

namespace hw {

// E-mail addresses and domain names are the clue players must read whole: a line break
// after the hyphen of "revenue-gov.example" hides the look-alike. This returns the text
// with a word joiner (U+2060, drawn as nothing) after each hyphen and slash inside an
// address or a domain, so line breaking passes over them; the rest of the text is kept.
QString keepAddressesWhole(const QString &text);

inline constexpr QChar wordJoiner { 0x2060 };

} // namespace hw
