/*
 * Turns a ResultsData snapshot into the report's figures. summarise first keeps the players in the
 * scope's organisation, indexing them by uid. It then attaches each in-scope answer to its player
 * and to its verified e-mail, sorts the answers by time, tallies mistakes on phishing e-mails,
 * labels the top entries in the report's language, and counts answers per week. Answers are
 * matched through the player index, so players must be indexed first. AnswerSummary keeps pointers
 * into data.emails.
 */
#include "results_summary.h"

#include "game/levels.h"
#include "i18n/localization.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace hw::admintool {
namespace {

// Trimmed and case-folded, so " Sales " and "sales" compare equal.
QString folded(const QString &organisation)
{
    return organisation.trimmed().toCaseFolded();
}

bool inScope(const AnswerModel &answer, const ReportScope &scope)
{
    if (!scope.since)
        return true;
    return answer.timestamp && answer.timestamp->dateTime >= *scope.since;
}

// dayOfWeek runs from Monday as 1 to Sunday as 7, so a Wednesday (3) moves back 2 days and a
// Sunday (7) moves back 6. The local date is used.
QDate mondayOf(const DocDateTime &time)
{
    const QDate day = time.dateTime.toLocalTime().date();
    return day.addDays(1 - day.dayOfWeek());
}

// Counts per id, then the entries that happened at least once, most often first.
class Tallies {
public:
    void chance(const QString &id, bool happened) { add(id, 1, happened ? 1 : 0); }
    void add(const QString &id, qsizetype chances, qsizetype happened)
    {
        Tally &t = entries_[id];
        t.id = id;
        t.outOf += chances;
        t.count += happened;
    }

    // Only entries that happened at least once are ranked, and only the kept ones get a label.
    std::vector<Tally> top(const std::function<QString(const QString &)> &label) const
    {
        std::vector<Tally> out;
        for (const Tally &t : entries_)
            if (t.count > 0)
                out.push_back(t);
        // Ranks by count, highest first. Equal counts put the smaller outOf first, so 3 of 5 comes
        // before 3 of 8. Ties end on the id, which makes the order independent of QHash iteration.
        std::sort(out.begin(), out.end(), [](const Tally &a, const Tally &b) {
            if (a.count != b.count)
                return a.count > b.count;
            // The same count out of fewer chances is the larger share.
            if (a.outOf != b.outOf)
                return a.outOf < b.outOf;
            return a.id < b.id;
        });
        if (qsizetype(out.size()) > topCount)
            out.resize(size_t(topCount));
        for (Tally &t : out)
            t.label = label(t.id);
        return out;
    }

private:
    QHash<QString, Tally> entries_;
};

// An e-mail whose list repeats an id would otherwise give one answer two chances for it.
QStringList unique(QStringList list)
{
    list.removeDuplicates();
    return list;
}

} // namespace

bool mayBeNamed(const UserModel &player)
{
    return player.communitySharing || player.organisationSharing;
}

double PlayerSummary::overall() const
{
    return overallValue(player.level, player.score);
}

// Returns none for a level outside the vectors, or for a level with no answers, which also avoids
// dividing by zero.
std::optional<double> PlayerSummary::averageAt(size_t level) const
{
    if (level >= answers.size() || answers[level] == 0)
        return std::nullopt;
    return scoreSums[level] / double(answers[level]);
}

ResultsSummary summarise(const ResultsData &data, const ReportScope &scope, const QString &language)
{
    const size_t levels = levelTable().size();
    ResultsSummary s;
    s.playersPerLevel.assign(levels, 0);

    QHash<QString, size_t> playerIndex;
    for (const UserModel &player : data.players) {
        // Players of another organisation get no index, so their answers are dropped when answers
        // are matched below.
        if (scope.organisation && folded(player.organisation) != folded(*scope.organisation))
            continue;
        playerIndex.insert(player.uid, s.players.size());
        PlayerSummary p { player, mayBeNamed(player), std::vector<qsizetype>(levels, 0),
            std::vector<double>(levels, 0.0), std::nullopt };
        s.players.push_back(std::move(p));
        ++s.playersPerLevel[size_t(levelAt(player.level).number)];
        if (!mayBeNamed(player))
            ++s.unnamedPlayers;
    }

    // When two e-mails share an id, insert keeps the later one. The pointers stay valid only while
    // data.emails is unchanged.
    QHash<QString, const EmailModel *> emails;
    for (const EmailModel &e : data.emails)
        emails.insert(e.emailId, &e);

    for (const AnswerModel &a : data.answers) {
        // Answers from players not indexed, or outside the time scope, are dropped.
        const auto player = playerIndex.constFind(a.userId);
        if (player == playerIndex.cend() || !inScope(a, scope))
            continue;
        s.answers.push_back({ a, *player, emails.value(a.emailId, nullptr) });
        PlayerSummary &p = s.players[*player];
        const auto level = size_t(levelAt(a.level).number);
        ++p.answers[level];
        p.scoreSums[level] += a.score;
        // Keeps the latest timestamp seen. Answers without a time never replace it.
        if (a.timestamp && (!p.lastAnswer || p.lastAnswer->dateTime < a.timestamp->dateTime))
            p.lastAnswer = a.timestamp;
    }
    // Answers with a time come first, in time order. Untimed answers go last, and the stable sort
    // keeps their original order among themselves.
    std::stable_sort(s.answers.begin(), s.answers.end(), [](const AnswerSummary &x, const AnswerSummary &y) {
        if (!x.answer.timestamp || !y.answer.timestamp)
            return x.answer.timestamp.has_value() && !y.answer.timestamp.has_value();
        return x.answer.timestamp->dateTime < y.answer.timestamp->dateTime;
    });

    Tallies reasons;
    Tallies types;
    Tallies fooled;
    QSet<QString> fooledPairs; // "email player": a player fooled twice by one e-mail counts once
    QSet<QString> answeredPairs;
    for (const AnswerSummary &a : s.answers) {
        // The score divided by 10 gives the bin, clamped to the valid range: 73.5 falls in bin 7,
        // 100 is clamped into bin 9, and a negative score goes to bin 0.
        const qsizetype bin = std::clamp(qsizetype(a.answer.score / 10.0), qsizetype(0), scoreBinCount - 1);
        ++s.scoreBins[size_t(bin)];
        // Score bins count every answer in scope, but the tallies use only answers to a known
        // phishing e-mail.
        if (!a.email || !a.email->isPhishing())
            continue;
        const Level &level = levelAt(a.answer.level);
        const Answer &chosen = a.answer.answer;
        const QString pair = a.email->emailId + u' ' + a.answer.userId;
        // True only when the player gave a verdict and it was "legitimate"; no verdict is not
        // counted as fooled.
        const bool wasFooled = chosen.isPhishingEmail == false;
        // Each player adds one chance per e-mail, however often they answered it. foolingEmails is
        // therefore players fooled out of players who answered.
        if (!answeredPairs.contains(pair)) {
            answeredPairs.insert(pair);
            fooled.add(a.email->emailId, 1, 0);
        }
        if (wasFooled && !fooledPairs.contains(pair)) {
            fooledPairs.insert(pair);
            fooled.add(a.email->emailId, 0, 1);
        }
        // Each reason of the e-mail is one chance; it counts as missed when the player did not
        // choose it.
        if (level.asks(Question::Reasons))
            for (const QString &reason : unique(a.email->reasons))
                reasons.chance(reason, !chosen.phishingReasons.contains(reason));
        if (level.asks(Question::Types)) {
            const QStringList shown = unique(a.email->phishingTypes);
            // Both directions count as a misjudgement. If the e-mail shows A and B and the player
            // chose B and C, then A and C each count once and B does not.
            for (const QString &type : unique(shown + chosen.phishingTypes))
                types.chance(type, shown.contains(type) != chosen.phishingTypes.contains(type));
        }
    }

    const auto &names = Localization::instance();
    const std::optional<QLocale> locale = QLocale(language);
    QHash<QString, QString> labels;
    for (const PhishingReason &r : data.reasons)
        labels.insert(r.phishingReasonId, names.lookup(r.name, locale));
    for (const PhishingType &t : data.types)
        labels.insert(t.phishingTypeId, names.lookup(t.name, locale));
    // An id with no knowledge-base entry is shown as the id itself.
    auto knowledgeLabel = [&](const QString &id) { return labels.value(id, id); };
    s.missedReasons = reasons.top(knowledgeLabel);
    s.misjudgedTypes = types.top(knowledgeLabel);
    s.foolingEmails = fooled.top([&](const QString &id) {
        const EmailModel *e = emails.value(id);
        return e && e->subject ? *e->subject : id;
    });

    std::optional<QDate> first;
    std::optional<QDate> last;
    QHash<QDate, qsizetype> perWeek;
    for (const AnswerSummary &a : s.answers) {
        if (!a.answer.timestamp)
            continue;
        const QDate monday = mondayOf(*a.answer.timestamp);
        ++perWeek[monday];
        if (!first || monday < *first)
            first = monday;
        if (!last || monday > *last)
            last = monday;
    }
    // A stray date years away would make a chart of thousands of empty weeks.
    if (first && first->daysTo(*last) > 7 * (maxWeeks - 1))
        first = last->addDays(-7 * (maxWeeks - 1));
    // Weeks without answers are listed with 0, so the chart has no gaps.
    if (first)
        for (QDate week = *first; week <= *last; week = week.addDays(7))
            s.answersPerWeek.push_back({ week, perWeek.value(week) });
    return s;
}

} // namespace hw::admintool
