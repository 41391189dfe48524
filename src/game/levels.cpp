#include "levels.h"

#include <array>

namespace hw {
namespace {

const std::array<Level, 4> &table()
{
    static const std::array<Level, 4> levels { {
        { 0, 30, Question::Verdict, QStringLiteral("scorelevels.beginner"), QColor(0xFF, 0x52, 0x52), 25.0 },
        { 1, 60, Question::Zones, QStringLiteral("scorelevels.standard"), QColor(0xFF, 0xAB, 0x40), 25.0 },
        { 2, 90, Question::Reasons, QStringLiteral("scorelevels.professional"), QColor(0x44, 0x8A, 0xFF), 25.0 },
        { 3, 120, Question::Types, QStringLiteral("scorelevels.expert"), QColor(0x4C, 0xAF, 0x50), 25.0 },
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
    for (const Level &l : table()) {
        if (l.number < level)
            value += l.overallWeight;
        else if (l.number == level)
            value += levelScore / 100.0 * l.overallWeight;
    }
    return value;
}

} // namespace hw
