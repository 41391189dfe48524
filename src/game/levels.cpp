/*
 * Holds the game's levels in one function-local static array and answers every level query from
 * it. The row count sets highestLevel and therefore the range isLevel accepts. levelAt falls back
 * to the highest row for any number outside that range, and overallValue adds up the rows' weights
 * against the player's level and score.
 */
#include "levels.h"

#include <array>

namespace hw {
namespace {

const std::array<Level, 4> &table()
{
    static const std::array<Level, 4> levels { {
        { 0, 30, Question::Verdict, QStringLiteral("scorelevels.beginner"), QColor(0xD3, 0x2F, 0x2F),
            QColor(0xFF, 0x8A, 0x80), 25.0 },
        { 1, 60, Question::Zones, QStringLiteral("scorelevels.standard"), QColor(0xA6, 0x53, 0x00),
            QColor(0xFF, 0xB7, 0x4D), 25.0 },
        { 2, 90, Question::Reasons, QStringLiteral("scorelevels.professional"), QColor(0x1E, 0x63, 0xD6),
            QColor(0x82, 0xB1, 0xFF), 25.0 },
        { 3, 120, Question::Types, QStringLiteral("scorelevels.expert"), QColor(0x2E, 0x7D, 0x32),
            QColor(0x81, 0xC7, 0x84), 25.0 },
    } };
    return levels;
}

} // namespace

std::span<const Level> levelTable()
{
    return table();
}

const Level &levelAt(qint64 number)
{
    // The isLevel test keeps the index inside the table, so at() never throws. For example, -1 or
    // 7 both read as row 3, the highest.
    return table().at(size_t(isLevel(number) ? number : highestLevel()));
}

bool isLevel(qint64 number)
{
    return number >= 0 && number <= highestLevel();
}

int highestLevel()
{
    return int(table().size()) - 1;
}

QString questionKey(Question q)
{
    return QStringLiteral("level%1.question").arg(int(q));
}

double overallValue(qint64 level, double levelScore)
{
    double value = 0.0;
    // Rows are matched by their number field, not by their position. For example, level 2 with a
    // score of 40 gives 25 + 25 + 40/100·25 = 60. Rows above the current level add nothing.
    for (const Level &l : table()) {
        if (l.number < level)
            value += l.overallWeight;
        else if (l.number == level)
            value += levelScore / 100.0 * l.overallWeight;
    }
    return value;
}

} // namespace hw
