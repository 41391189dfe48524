/*
 * Builds RFC 4180 text row by row. The header fixes the column count, each row's cells are quoted
 * as needed and joined, and bytes() returns the whole table as UTF-8 behind a byte order mark.
 */
#include "csv_table.h"

#include <stdexcept>

namespace hw::admintool {

CsvTable::CsvTable(const QStringList &header)
    : columns_(header.size())
{
    // The header is stored as the first row and goes through the same quoting as every other row.
    addRow(header);
}

QString CsvTable::outside(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Example: "-5" becomes "'-5", and "=SUM(A1)" becomes "'=SUM(A1)".
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}

QString CsvTable::field(const QString &cell)
{
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    QString quoted = cell;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void CsvTable::addRow(const QStringList &cells)
{
    // A row of the wrong width throws before anything is appended, so text_ never holds a partial
    // row.
    if (cells.size() != columns_)
        throw std::logic_error("a CSV row must have as many cells as the header");
    QStringList fields;
    fields.reserve(cells.size());
    for (const QString &cell : cells)
        fields << field(cell);
    text_ += fields.join(u',') + QStringLiteral("\r\n");
}

QByteArray CsvTable::bytes() const
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + text_.toUtf8();
}

} // namespace hw::admintool
