/*
 * Shows an import's progress as one bar on the error stream, redrawn in place with a carriage
 * return; callback() hands out a closure that calls draw() only when the bar is enabled, and
 * finish() ends the line once something was drawn.
 */
#include "import_progress.h"

#include "report_text.h"

#include <algorithm>

namespace hw::admintool {
namespace {

constexpr int barWidth = 30;

} // namespace

std::function<void(qsizetype, qsizetype)> ImportProgress::callback()
{
    if (!enabled_)
        return {};
    return [this](qsizetype done, qsizetype total) { draw(done, total); };
}

void ImportProgress::draw(qsizetype done, qsizetype total)
{
    if (total <= 0)
        return;
    // done is capped at total, so 250 of 200 shows 100, and 37 of 200 gives 3700 / 200 = 18.
    const int percent = int(100 * std::min(done, total) / total);
    // Thousands of writes would otherwise mean thousands of redraws.
    if (percent == lastPercent_)
        return;
    lastPercent_ = percent;
    const int filled = percent * barWidth / 100;
    err_ << "\rImporting [" << QString(filled, u'#') << QString(barWidth - filled, u'.') << "] "
         << countText(percent).rightJustified(3) << " % (" << countText(done) << " of " << countText(total) << ')';
    err_.flush();
    drawn_ = true;
}

void ImportProgress::finish()
{
    if (!drawn_)
        return;
    err_ << Qt::endl;
    drawn_ = false;
}

} // namespace hw::admintool
