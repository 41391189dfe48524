#pragma once

#include "models/date_time.h"
#include "results_reader.h"

#include <QDate>

#include <array>
#include <optional>
#include <vector>

namespace hw::admintool {

// Which players and answers a report covers.
struct ReportScope {
    std::optional<QString> organisation; // compared without case and outer blanks
    std::optional<QDateTime> since; // answers from this time on; answers without a time are left out
};

// Players who share with neither the community nor their organisation are counted, never
// named: nothing that tells who they are leaves the store in a report.
[[nodiscard]] bool mayBeNamed(const UserModel &player);

struct PlayerSummary {
    UserModel player;
    bool named = false;
    // By level of the level table: answers in scope and the sum of their scores.
    std::vector<qsizetype> answers;
    std::vector<double> scoreSums;
    std::optional<DocDateTime> lastAnswer;

    // The player's progress as one number, by the game's rule.
    [[nodiscard]] double overall() const;
    [[nodiscard]] std::optional<double> averageAt(size_t level) const;
};

struct AnswerSummary {
    AnswerModel answer;
    size_t player = 0; // in ResultsSummary::players
    const EmailModel *email = nullptr; // in the data summarised; none when the store has no such verified e-mail
};

// One entry of a "most often" list: how often it happened, out of how many chances.
struct Tally {
    QString id;
    QString label; // the knowledge base's name in the report's language, or a subject
    qsizetype count = 0;
    qsizetype outOf = 0;
};

struct WeekCount {
    QDate monday;
    qsizetype answers = 0;
};

inline constexpr qsizetype scoreBinCount = 10; // 0-10, 10-20, ... 90-100
inline constexpr qsizetype topCount = 10;
inline constexpr qsizetype maxWeeks = 156; // the chart of answers per week shows at most three years

struct ResultsSummary {
    std::vector<PlayerSummary> players; // in the store's order: level, then score, descending
    std::vector<AnswerSummary> answers; // oldest first; those without a time last
    qsizetype unnamedPlayers = 0;
    std::vector<qsizetype> playersPerLevel; // by level of the level table
    std::array<qsizetype, scoreBinCount> scoreBins {}; // answer scores
    std::vector<Tally> missedReasons; // a reason of a phishing e-mail left unchosen
    std::vector<Tally> misjudgedTypes; // a type chosen that the e-mail lacks, or not chosen that it has
    std::vector<Tally> foolingEmails; // players who called a phishing e-mail legitimate
    std::vector<WeekCount> answersPerWeek; // every week from the first answer's to the last's, at most maxWeeks
};

// The report's figures by the game's own rules (levels, the questions each asks, the
// overall value). Knowledge-base names are looked up in language. The summary points into
// data, which must outlive it.
ResultsSummary summarise(const ResultsData &data, const ReportScope &scope, const QString &language);

} // namespace hw::admintool
