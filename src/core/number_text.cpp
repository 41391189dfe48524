#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hw {

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");

    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    // The shortest form of a whole value may be an exponent form ("1e+05"); below 1e21, as
    // in JavaScript and Dart, whole values are written out in digits.
    if (std::fabs(value) < 1e21 && std::trunc(value) == value && std::find(buf, end, 'e') != end)
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr;
    QString text = QString::fromLatin1(buf, end - buf);
    // Whole values gain ".0"; exponent forms ("1e+21") already say they are floating point.
    bool onlyDigits = true;
    for (QChar c : text) {
        if (!c.isDigit() && c != u'-') {
            onlyDigits = false;
            break;
        }
    }
    if (onlyDigits)
        text += QStringLiteral(".0");
    return text;
}

QString numberText(double value, int decimals)
{
    if (!std::isfinite(value))
        return numberText(value);
    return QString::number(value, 'f', decimals);
}

} // namespace hw
