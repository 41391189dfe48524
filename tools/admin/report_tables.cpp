/*
 * Builds the two CSV tables of a results report from a ResultsSummary: players.csv with one row
 * per player who may be named, and answers.csv with one row per answer in scope. Texts from the
 * store go through CsvTable::outside, counts through countText, scores through scoreText, and
 * level names through the localization lookup in the report's language. The per-level columns come
 * from levelTable, and each player row fills them from the summary's per-level vectors, so header
 * and rows line up only while those vectors have one entry per level table entry.
 */
#include "report_tables.h"

#include "core/number_text.h"
#include "game/levels.h"
#include "i18n/localization.h"
#include "report_text.h"

namespace hw::admintool {
namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// All ids of one list share one cell, joined with "; ", and go through CsvTable::outside like any
// other store text. An empty list gives an empty cell.
QString list(const QStringList &ids)
{
    return CsvTable::outside(ids.join(QStringLiteral("; ")));
}

} // namespace

// The level's name key from levelAt is looked up in a QLocale built from the report's language
// code.
QString levelName(std::int64_t level, const QString &language)
{
    return Localization::instance().lookup(levelAt(level).nameKey, QLocale(language));
}

QString scoreText(double score)
{
    return numberText(score, 2);
}

// A missing or invalid time gives an empty cell rather than a placeholder date.
QString dateText(const std::optional<DocDateTime> &time)
{
    return time && time->isValid() ? time->toIsoText() : QString();
}

CsvTable playersTable(const ResultsSummary &summary, const QString &language)
{
    QStringList header { QStringLiteral("name"), QStringLiteral("organisation"), QStringLiteral("level"),
        QStringLiteral("level name"), QStringLiteral("level score"), QStringLiteral("overall value") };
    // First one count column per level table entry, then one average column per entry. The row
    // loops below must keep this order.
    for (const Level &level : levelTable())
        header << QStringLiteral("answers at level %1").arg(countText(level.number));
    for (const Level &level : levelTable())
        header << QStringLiteral("average score at level %1").arg(countText(level.number));
    header << QStringLiteral("last answer") << QStringLiteral("shares with community")
           << QStringLiteral("shares with organisation");

    CsvTable table(header);
    for (const PlayerSummary &p : summary.players) {
        // Players who share with neither the community nor their organisation get no row here; the
        // summary counts them in unnamedPlayers.
        if (!p.named)
            continue;
        QStringList row { CsvTable::outside(p.player.name), CsvTable::outside(p.player.organisation),
            countText(qsizetype(p.player.level)), levelName(p.player.level, language), scoreText(p.player.score),
            scoreText(p.overall()) };
        for (const qsizetype n : p.answers)
            row << countText(n);
        // averageAt gives none for a level with no answers, which leaves the cell empty instead of
        // showing 0. For example, 3 answers with a score sum of 210 give 70.
        for (size_t level = 0; level < p.answers.size(); ++level) {
            const auto average = p.averageAt(level);
            row << (average ? scoreText(*average) : QString());
        }
        row << dateText(p.lastAnswer) << yesNo(p.player.communitySharing) << yesNo(p.player.organisationSharing);
        table.addRow(row);
    }
    return table;
}

CsvTable answersTable(const ResultsSummary &summary, const QString &language)
{
    CsvTable table({ QStringLiteral("date"), QStringLiteral("player"), QStringLiteral("organisation"),
        QStringLiteral("level"), QStringLiteral("level name"), QStringLiteral("e-mail"), QStringLiteral("subject"),
        QStringLiteral("e-mail is phishing"), QStringLiteral("answered phishing"), QStringLiteral("score"),
        QStringLiteral("seconds taken"), QStringLiteral("zones chosen"), QStringLiteral("reasons chosen"),
        QStringLiteral("types chosen") });
    for (const AnswerSummary &a : summary.answers) {
        // a.player is a position in summary.players, set by summarise. An unnamed player's answers
        // still get a row, but the name is replaced while the organisation stays.
        const PlayerSummary &p = summary.players[a.player];
        const Answer &chosen = a.answer.answer;
        // When the answer's e-mail is not among the verified e-mails, the subject and "is
        // phishing" cells stay empty. A player who gave no phishing verdict gets an empty
        // "answered phishing" cell.
        table.addRow(
            { dateText(a.answer.timestamp), p.named ? CsvTable::outside(p.player.name) : QStringLiteral("(not shared)"),
                CsvTable::outside(p.player.organisation), countText(qsizetype(a.answer.level)),
                levelName(a.answer.level, language), CsvTable::outside(a.answer.emailId),
                a.email ? CsvTable::outside(a.email->subject.value_or(QString())) : QString(),
                a.email ? yesNo(a.email->isPhishing()) : QString(),
                chosen.isPhishingEmail ? yesNo(*chosen.isPhishingEmail) : QString(), scoreText(a.answer.score),
                countText(qsizetype(a.answer.duration)), list(chosen.problemZones), list(chosen.phishingReasons),
                list(chosen.phishingTypes) });
    }
    return table;
}

} // namespace hw::admintool
