#pragma once

#include <QString>
#include <QStringList>

namespace hw::admintool {

// A table as RFC 4180 text: a header row, lines ending in CR LF, a field quoted when it
// holds a comma, a quote or a line break, quotes doubled. Written as UTF-8 with a byte
// order mark, which tells spreadsheets the encoding so they open the file as it is.
class CsvTable {
public:
    explicit CsvTable(const QStringList &header);

    // Cells of text someone else chose (names, organisations, subjects): a spreadsheet
    // reads a cell that starts with =, +, -, @ (or a tab or carriage return) as a formula,
    // so such a cell gets a leading apostrophe and shows as text.
    static QString outside(const QString &text);

    // cells: our own figures, and outside text passed through outside().
    void addRow(const QStringList &cells);
    [[nodiscard]] QByteArray bytes() const;

private:
    static QString field(const QString &cell);

    qsizetype columns_;
    QString text_;
};

} // namespace hw::admintool
