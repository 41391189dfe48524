#pragma once

#include <QTextStream>

#include <functional>

namespace hw::admintool {

// A one-line bar for a long import, redrawn in place. Only a terminal shows it: in a log
// file or a pipe the carriage returns would pile up as noise.
class ImportProgress {
public:
    ImportProgress(QTextStream &err, bool isTerminal)
        : err_(err)
        , enabled_(isTerminal)
    {
    }
    ~ImportProgress() { finish(); }
    ImportProgress(const ImportProgress &) = delete;
    ImportProgress &operator=(const ImportProgress &) = delete;

    // For ImportOptions::progress; empty when the bar is not shown.
    std::function<void(qsizetype done, qsizetype total)> callback();
    // Ends the line, so what follows starts on a line of its own.
    void finish();

private:
    void draw(qsizetype done, qsizetype total);

    QTextStream &err_;
    bool enabled_;
    bool drawn_ = false;
    int lastPercent_ = -1;
};

} // namespace hw::admintool
