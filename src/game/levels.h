#pragma once

#include <QColor>
#include <QString>

#include <span>

namespace hw {

// The questions an answer can hold, in the order the levels add them: every level asks
// the questions of the levels below it and one more.
enum class Question { Verdict, Zones, Reasons, Types };

// What a level is. Adding a level means adding a row to levelTable() (and its name to the
// translation tables); everything that differs by level reads it from here.
struct Level {
    int number = 0;
    // The e-mail page's count-down.
    int countDownSeconds = 0;
    // The question this level adds; the level asks it and every question before it.
    Question newQuestion = Question::Verdict;
    // The translation key of the level's name ("Beginner" ...) and its colour on the
    // dashboard, the score gauge and the ranking: dark enough to carry white text and to be
    // read on the light page; colourOnDark is the same colour, light enough to be read on
    // the dark page.
    QString nameKey;
    QColor colour;
    QColor colourOnDark;
    // The share of the overall value, 0 to 100, a player earns by completing the level.
    double overallWeight = 0.0;

    [[nodiscard]] bool asks(Question q) const { return q <= newQuestion; }
    // How many questions an answer at this level holds.
    [[nodiscard]] int questionCount() const { return int(newQuestion) + 1; }
};

// Every level, from the first (0) to the highest, in order.
std::span<const Level> levelTable();
// The level with that number; a number outside the table reads as the highest level.
const Level &levelAt(qint64 number);
[[nodiscard]] bool isLevel(qint64 number);
[[nodiscard]] int highestLevel();

// The translation key of a question ("level2.question").
QString questionKey(Question q);

// The player's progress as one number, 0 to 100: the weights of the levels completed, plus
// the current level's weight in the share of its level score (0 to 100).
double overallValue(qint64 level, double levelScore);

} // namespace hw
