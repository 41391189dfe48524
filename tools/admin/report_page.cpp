/*
 * Builds the report as one self-contained HTML page, with inline CSS, a content security policy
 * that allows no outside resources, and charts drawn as inline SVG. reportPage() lays out a
 * heading, headline figures, chart sections and a table of named players, each section built by
 * section() around a chart from horizontalBars() or columns(). Charts take Bar values, scale every
 * bar to the largest one, and fall back to a short note when there is nothing to show. Text from
 * the results passes through esc() before it enters the markup, while colours and numbers go in as
 * they are.
 */
#include "report_page.h"

#include "core/number_text.h"
#include "game/levels.h"
#include "report_tables.h"
#include "report_text.h"

#include <algorithm>

namespace hw::admintool {
namespace {

QString esc(const QString &text)
{
    // toHtmlEscaped escapes <, >, & and double quotes, so its output also fits inside attribute
    // values.
    return text.toHtmlEscaped();
}

// A chart's label, cut so the bars keep their room; the whole text stays in the tooltip.
QString shortened(const QString &text, qsizetype room)
{
    // For room 42, a 50-character name becomes its first 41 characters plus an ellipsis, 42 in
    // all; text that fits is left alone.
    return text.size() <= room ? text : text.left(room - 1) + QChar(0x2026);
}

struct Bar {
    QString label; // outside text is fine: it is escaped here
    // Sets the bar's length relative to the largest value in its chart.
    double value = 0.0;
    QString valueText;
    // Used when a bar sets no colour, as the week columns do.
    QString colour = QStringLiteral("#3b6fb6");
};

QString px(double value)
{
    return numberText(value, 1);
}

QString noData(const QString &what)
{
    return QStringLiteral("<p class=\"empty\">%1</p>\n").arg(esc(what));
}

// One bar per row, labels on the left: for lists of names.
QString horizontalBars(const std::vector<Bar> &bars, const QString &title, const QString &empty)
{
    if (bars.empty())
        return noData(empty);
    constexpr double width = 680;
    constexpr double labelWidth = 300;
    constexpr double barRoom = 300;
    constexpr double rowHeight = 26;
    // bars is not empty here, so max_element points at a real bar.
    const double top = std::max_element(bars.begin(), bars.end(), [](const Bar &a, const Bar &b) {
        return a.value < b.value;
    })->value;
    // Each row takes 26 units, plus 2 above the first and 2 below the last, so 3 bars give 82.
    const double height = rowHeight * double(bars.size()) + 4;
    QString svg = QStringLiteral("<svg class=\"chart\" role=\"img\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                 "xmlns=\"http://www.w3.org/2000/svg\"><title>%3</title>\n")
                      .arg(px(width), px(height), esc(title));
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar &b = bars[i];
        const double y = rowHeight * double(i) + 2;
        // The largest bar fills 300 units, and a zero value, or a chart whose values are all zero,
        // still gets a 1-unit stub; with top 40, a value of 10 gets 75.
        const double length = top > 0 ? std::max(1.0, barRoom * b.value / top) : 1.0;
        // The label is right-aligned 8 units before the bars start at 300, with its baseline 17
        // below the row top, and the value text follows 6 units past the bar's end. The group's
        // title carries the full label, which the visible text cuts at 42 characters.
        svg += QStringLiteral("<g><title>%1: %2</title>"
                              "<text x=\"%3\" y=\"%4\" text-anchor=\"end\" class=\"label\">%5</text>"
                              "<rect class=\"bar\" x=\"%6\" y=\"%7\" width=\"%8\" height=\"%9\" fill=\"%10\"/>"
                              "<text x=\"%11\" y=\"%4\" class=\"value\">%2</text></g>\n")
                   .arg(esc(b.label), esc(b.valueText), px(labelWidth - 8), px(y + 17), esc(shortened(b.label, 42)),
                       px(labelWidth), px(y + 3), px(length), px(rowHeight - 8), b.colour, px(labelWidth + length + 6));
    }
    return svg + QStringLiteral("</svg>\n");
}

// Columns side by side, labels below: for a scale (score bands, weeks).
QString columns(const std::vector<Bar> &bars, const QString &title, const QString &empty, qsizetype labelEvery = 1)
{
    if (bars.empty())
        return noData(empty);
    constexpr double width = 680;
    constexpr double chartHeight = 180;
    constexpr double left = 8;
    // Slots share the width less an 8-unit margin on each side, so 10 bars get 66.4 each, and each
    // column fills the middle 80% of its slot.
    const double slot = (width - 2 * left) / double(bars.size());
    const double top = std::max_element(bars.begin(), bars.end(), [](const Bar &a, const Bar &b) {
        return a.value < b.value;
    })->value;
    // Columns rise from the axis at 196 to at most 16, leaving room above the tallest for its
    // value and 28 units below the axis for labels, in a picture 224 high.
    QString svg = QStringLiteral("<svg class=\"chart\" role=\"img\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                 "xmlns=\"http://www.w3.org/2000/svg\"><title>%3</title>\n")
                      .arg(px(width), px(chartHeight + 44), esc(title));
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" class=\"axis\"/>\n")
               .arg(px(left), px(chartHeight + 16), px(width - left));
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar &b = bars[i];
        // A chart whose values are all zero draws zero-height columns instead of dividing by zero.
        const double height = top > 0 ? chartHeight * b.value / top : 0.0;
        const double x = left + slot * double(i);
        svg += QStringLiteral("<g><title>%1: %2</title><rect class=\"bar\" x=\"%3\" y=\"%4\" width=\"%5\" "
                              "height=\"%6\" fill=\"%7\"/>")
                   .arg(esc(b.label), esc(b.valueText), px(x + slot * 0.1), px(chartHeight + 16 - height),
                       px(slot * 0.8), px(height), b.colour);
        // Values are written above non-empty columns only when slots are at least 24 wide, so with
        // 28 or more bars the values appear only in tooltips.
        if (b.value > 0 && slot >= 24)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" class=\"value\">%3</text>")
                       .arg(px(x + slot / 2), px(chartHeight + 12 - height), esc(b.valueText));
        // Only every labelEvery-th column gets a label below it, starting with the first; the
        // default of 1 labels all.
        if (qsizetype(i) % labelEvery == 0)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" class=\"label\">%3</text>")
                       .arg(px(x + slot / 2), px(chartHeight + 34), esc(b.label));
        svg += QStringLiteral("</g>\n");
    }
    return svg + QStringLiteral("</svg>\n");
}

QString ofText(const Tally &t)
{
    // Used as the bar's value text, as in "3 of 8".
    return QStringLiteral("%1 of %2").arg(countText(t.count), countText(t.outOf));
}

std::vector<Bar> tallyBars(const std::vector<Tally> &tallies, const QString &colour)
{
    std::vector<Bar> bars;
    bars.reserve(tallies.size());
    // The bar's length follows count alone, not its share of outOf, so 3 of 4 draws shorter than 5
    // of 100.
    for (const Tally &t : tallies)
        bars.push_back({ t.label, double(t.count), ofText(t), colour });
    return bars;
}

QString section(const QString &title, const QString &explanation, const QString &body)
{
    // Title and explanation are escaped; body is inserted as it is, since it is markup built here
    // from escaped parts.
    return QStringLiteral("<section>\n<h2>%1</h2>\n<p class=\"note\">%2</p>\n%3</section>\n")
        .arg(esc(title), esc(explanation), body);
}

QString scopeText(const PageHeading &h)
{
    QStringList parts;
    parts << (h.scope.organisation ? QStringLiteral("Organisation: ") + *h.scope.organisation
                                   : QStringLiteral("All organisations"));
    parts << (h.scope.since ? QStringLiteral("answers since ") + DocDateTime { *h.scope.since, 0 }.toIsoText()
                            : QStringLiteral("all answers"));
    parts << QStringLiteral("made ") + DocDateTime { h.madeAt, 0 }.toIsoText();
    // Parts are joined with a middle dot, as in "All organisations · all answers · made ...".
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString figures(const ResultsSummary &s)
{
    // The average is taken over answers, not players, and shows a dash when there are none instead
    // of dividing by zero.
    double sum = 0;
    for (const AnswerSummary &a : s.answers)
        sum += a.answer.score;
    const qsizetype players = qsizetype(s.players.size());
    const qsizetype answers = qsizetype(s.answers.size());
    auto figure = [](const QString &value, const QString &label) {
        return QStringLiteral("<div class=\"figure\"><span class=\"big\">%1</span><span>%2</span></div>")
            .arg(esc(value), esc(label));
    };
    // Named players are counted as all players less the unnamed ones, so the two middle figures
    // add up to the first.
    return QStringLiteral("<div class=\"figures\">") + figure(countText(players), QStringLiteral("players"))
        + figure(countText(players - s.unnamedPlayers), QStringLiteral("named (they share)"))
        + figure(countText(s.unnamedPlayers), QStringLiteral("counted only (they do not share)"))
        + figure(countText(answers), QStringLiteral("answers"))
        + figure(
            answers > 0 ? numberText(sum / double(answers), 1) : QStringLiteral("-"), QStringLiteral("average score"))
        + QStringLiteral("</div>\n");
}

QString playerTable(const ResultsSummary &s, const QString &language)
{
    // Holds pointers into s.players, which stays unchanged while the table is built.
    std::vector<const PlayerSummary *> named;
    for (const PlayerSummary &p : s.players)
        if (p.named)
            named.push_back(&p);
    if (named.empty())
        return noData(QStringLiteral("No player in this report shares with the community or the organisation."));
    // Puts the highest overall first; stable_sort keeps players with equal values in the order
    // s.players gives them.
    std::stable_sort(named.begin(), named.end(),
        [](const PlayerSummary *a, const PlayerSummary *b) { return a->overall() > b->overall(); });
    QString html = QStringLiteral("<table>\n<thead><tr><th>Player</th><th>Organisation</th><th>Level</th>"
                                  "<th class=\"n\">Overall</th><th class=\"n\">Answers</th><th>Last answer</th>"
                                  "</tr></thead>\n<tbody>\n");
    for (const PlayerSummary *p : named) {
        qsizetype answers = 0;
        // A player's answer count is the sum of the per-entry counts in p->answers.
        for (const qsizetype n : p->answers)
            answers += n;
        // The last answer is shown as a local calendar date, or as a dash if the player has none.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td class=\"n\">%4</td><td class=\"n\">%5</td>"
                               "<td>%6</td></tr>\n")
                    .arg(esc(p->player.name), esc(p->player.organisation), esc(levelName(p->player.level, language)),
                        numberText(p->overall(), 1), countText(answers),
                        esc(p->lastAnswer ? p->lastAnswer->dateTime.toLocalTime().date().toString(Qt::ISODate)
                                          : QStringLiteral("-")));
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

// Kept inline because the page's content security policy blocks every outside source; the print
// rules fit the page to A4.
const char *const style = R"css(
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; color: #1f2937; margin: 24px auto; max-width: 760px; }
h1 { font-size: 24px; margin: 0 0 4px 0; }
h2 { font-size: 18px; margin: 28px 0 4px 0; border-bottom: 1px solid #d1d5db; padding-bottom: 4px; }
p.scope, p.note { color: #4b5563; font-size: 13px; margin: 4px 0 10px 0; }
p.empty { color: #6b7280; font-style: italic; }
.figures { display: flex; gap: 12px; flex-wrap: wrap; margin: 16px 0; }
.figure { border: 1px solid #d1d5db; border-radius: 6px; padding: 8px 12px; min-width: 110px; }
.figure span { display: block; font-size: 12px; color: #4b5563; }
.figure span.big { font-size: 24px; color: #111827; font-weight: bold; }
svg.chart text { font-size: 12px; fill: #1f2937; }
svg.chart text.value { fill: #374151; }
svg.chart .axis { stroke: #9ca3af; stroke-width: 1; }
table { border-collapse: collapse; width: 100%; font-size: 13px; }
th, td { text-align: left; padding: 4px 6px; border-bottom: 1px solid #e5e7eb; }
td.n, th.n { text-align: right; }
section { break-inside: avoid; }
@media print { body { margin: 0; max-width: none; } @page { size: A4; margin: 14mm; } }
)css";

} // namespace

QByteArray reportPage(const ResultsSummary &s, const PageHeading &heading)
{
    const QString language = heading.language;
    // The policy allows nothing but inline styles, so the page loads no scripts, images or other
    // files.
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
        "<title>Hookwarden results</title>\n<style>%2</style>\n</head>\n<body>\n")
                       .arg(esc(language), QString::fromUtf8(style));
    html += QStringLiteral("<h1>Hookwarden results</h1>\n<p class=\"scope\">%1</p>\n").arg(esc(scopeText(heading)));
    html += figures(s);
    html += QStringLiteral("<p class=\"note\">Players who share their results with neither the community nor their "
                           "organisation are counted in every figure and chart, but never named.</p>\n");

    // One bar per entry of levelTable(), in its order and colour, counted from playersPerLevel by
    // level number, so levels nobody reached still appear.
    std::vector<Bar> levels;
    for (const Level &level : levelTable())
        levels.push_back({ levelName(level.number, language), double(s.playersPerLevel[size_t(level.number)]),
            countText(s.playersPerLevel[size_t(level.number)]), level.colour.name() });
    html += section(QStringLiteral("Players per level"), QStringLiteral("The level each player has reached."),
        horizontalBars(levels, QStringLiteral("Players per level"), QStringLiteral("No players.")));

    std::vector<Bar> bands;
    // Bands are built only when there are answers, so an empty report shows the no-data note
    // instead of a row of zero columns. The first five bands are red, the next three amber and the
    // rest green.
    if (!s.answers.empty())
        for (qsizetype i = 0; i < scoreBinCount; ++i)
            bands.push_back({ countText(i * 10) + QStringLiteral("\u2013") + countText(i * 10 + 10),
                double(s.scoreBins[size_t(i)]), countText(s.scoreBins[size_t(i)]),
                i < 5 ? QStringLiteral("#d9534f") : (i < 8 ? QStringLiteral("#f0ad4e") : QStringLiteral("#4caf50")) });
    html += section(QStringLiteral("Score distribution"),
        QStringLiteral("Answers by score, from 0 to 100 in bands of 10 (a score of 100 counts in the last band)."),
        columns(bands, QStringLiteral("Score distribution"), QStringLiteral("No answers in this report.")));

    html += section(QStringLiteral("Reasons most often missed"),
        QStringLiteral("A reason of a phishing e-mail the player did not pick, at the levels that ask for reasons; "
                       "\"3 of 8\": missed 3 times of 8 answers that could have picked it."),
        horizontalBars(tallyBars(s.missedReasons, QStringLiteral("#d9534f")),
            QStringLiteral("Reasons most often missed"), QStringLiteral("No reason was missed.")));
    html += section(QStringLiteral("Phishing types most often misjudged"),
        QStringLiteral("A type the e-mail shows that the player did not pick, or one picked that it does not show, at "
                       "the level that asks for types."),
        horizontalBars(tallyBars(s.misjudgedTypes, QStringLiteral("#f0ad4e")),
            QStringLiteral("Phishing types most often misjudged"), QStringLiteral("No type was misjudged.")));
    html += section(QStringLiteral("E-mails that fooled the most players"),
        QStringLiteral("Phishing e-mails players called legitimate; \"2 of 5\": 2 of the 5 players who answered it."),
        horizontalBars(tallyBars(s.foolingEmails, QStringLiteral("#8e44ad")),
            QStringLiteral("E-mails that fooled the most players"), QStringLiteral("No player was fooled.")));

    std::vector<Bar> weeks;
    for (const WeekCount &w : s.answersPerWeek)
        weeks.push_back({ w.monday.toString(Qt::ISODate), double(w.answers), countText(w.answers) });
    // Aims at about six labels: 20 weeks give (20 + 5) / 6 = 4, so every fourth week is labelled,
    // and up to 6 weeks every one is.
    const qsizetype every = std::max<qsizetype>(1, qsizetype(weeks.size() + 5) / 6);
    html += section(QStringLiteral("Answers per week"), QStringLiteral("Weeks start on Monday."),
        columns(weeks, QStringLiteral("Answers per week"), QStringLiteral("No dated answers in this report."), every));

    html += section(QStringLiteral("Players"),
        QStringLiteral("Players who share with the community or their organisation, by overall value."),
        playerTable(s, language));
    html += QStringLiteral("</body>\n</html>\n");
    // The page is returned as UTF-8, matching its meta charset.
    return html.toUtf8();
}

} // namespace hw::admintool
