#pragma once

#include "results_summary.h"

namespace hw::admintool {

// What the page says about itself: the scope it covers and when it was made.
struct PageHeading {
    ReportScope scope;
    QDateTime madeAt;
    QString language;
};

// report.html: one page that needs nothing else. Its charts are inline SVG; it has no
// script, loads no resource (its content security policy forbids any) and prints on A4.
// Every outside text is escaped, and players who do not share are only counted.
QByteArray reportPage(const ResultsSummary &summary, const PageHeading &heading);

} // namespace hw::admintool
