#pragma once

#include "csv_table.h"
#include "results_summary.h"

namespace hw::admintool {

// players.csv: one row per player the report may name, with the game's figures.
CsvTable playersTable(const ResultsSummary &summary, const QString &language);
// answers.csv: one row per answer in scope; a player who does not share is not named.
CsvTable answersTable(const ResultsSummary &summary, const QString &language);

// Shared with the page: the level's name in language, a score, a date-time.
QString levelName(std::int64_t level, const QString &language);
QString scoreText(double score);
QString dateText(const std::optional<DocDateTime> &time);

} // namespace hw::admintool
