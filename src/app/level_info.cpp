/*
 * Static pass-throughs from the pages' Levels singleton to the level table, converting the pages'
 * Question enum to the table's by value.
 */
#include "level_info.h"

#include "game/levels.h"

namespace hw {

// The casts below rely on both enums matching value for value; this compares only the last
// enumerator, so the earlier ones must keep the same order too.
static_assert(int(LevelInfo::Types) == int(Question::Types), "the pages' questions follow the table's");

LevelInfo::LevelInfo(QObject *parent)
    : QObject(parent)
{
}

int LevelInfo::highest()
{
    return highestLevel();
}

bool LevelInfo::exists(int level)
{
    return isLevel(level);
}

int LevelInfo::countDown(int level)
{
    return levelAt(level).countDownSeconds;
}

bool LevelInfo::asks(int level, Question question)
{
    // Only asks checks isLevel first, so an unknown level gives false here; the other lookups call
    // levelAt directly.
    return isLevel(level) && levelAt(level).asks(hw::Question(question));
}

QString LevelInfo::nameKey(int level)
{
    return levelAt(level).nameKey;
}

QColor LevelInfo::colour(int level)
{
    return levelAt(level).colour;
}

QColor LevelInfo::colourOnPage(int level, bool darkTheme)
{
    return darkTheme ? levelAt(level).colourOnDark : levelAt(level).colour;
}

QString LevelInfo::questionKey(Question question)
{
    return hw::questionKey(hw::Question(question));
}

} // namespace hw
