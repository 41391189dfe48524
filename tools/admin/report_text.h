#pragma once

#include "core/number_text.h"

#include <QString>

namespace hw::admintool {

inline QString countText(qsizetype n)
{
    return numberText(double(n), 0);
}

// "61.9 %", or "-" when there is nothing to take a share of.
inline QString shareText(qsizetype part, qsizetype whole)
{
    if (whole <= 0)
        return QStringLiteral("-");
    return numberText(100.0 * double(part) / double(whole), 1) + QStringLiteral(" %");
}

} // namespace hw::admintool
