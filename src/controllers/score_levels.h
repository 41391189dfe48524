#pragma once

#include <QColor>
#include <QString>

namespace hw {

// The name (a translation key) and colour of each player level; 3 and above is "Expert".
struct ScoreLevel {
    QString nameKey;
    QColor colour;
};

inline ScoreLevel scoreLevel(qint64 level)
{
    switch (level) {
    case 0:
        return { QStringLiteral("scorelevels.beginner"), QColor(0xFF, 0x52, 0x52) };
    case 1:
        return { QStringLiteral("scorelevels.standard"), QColor(0xFF, 0xAB, 0x40) };
    case 2:
        return { QStringLiteral("scorelevels.professional"), QColor(0x44, 0x8A, 0xFF) };
    default:
        return { QStringLiteral("scorelevels.expert"), QColor(0x4C, 0xAF, 0x50) };
    }
}

} // namespace hw
