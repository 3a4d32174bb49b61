/*
 * Writes a block of grid cells as delimited text, with CSV-style quoting. AppendRow builds the
 * text of one row. DelimitedText uses it to gather the whole block into a single string, and
 * WriteDelimited uses it to send the block to a device as UTF-8 a piece at a time.
 */
#include "grid_export.h"

#include <QByteArray>
#include <QIODevice>

namespace {

constexpr QChar kQuote = u'"';

bool NeedsQuotes(const QString& text, QChar separator)
{
    for (const QChar ch : text)
        if (ch == separator || ch == kQuote || ch == u'\n' || ch == u'\r')
            return true;
    return false;
}

void AppendField(QString& line, const QString& text, QChar separator)
{
    if (!NeedsQuotes(text, separator)) {
        line += text;
        return;
    }
    line += kQuote;
    for (const QChar ch : text) {
        // Each quote is doubled inside the quoted field: a"b becomes "a""b".
        if (ch == kQuote)
            line += kQuote;
        line += ch;
    }
    line += kQuote;
}

void AppendRow(QString& text, const TCellTexts& grid, const TCellBlock& block, int32_t row, QChar separator,
               const QString& lineEnd)
{
    for (int32_t col = block.left; col <= block.right; ++col) {
        // The separator goes only between fields, so n columns give n-1 separators; with right <
        // left a row is just lineEnd.
        if (col > block.left)
            text += separator;
        AppendField(text, grid.Cells(col, row), separator);
    }
    text += lineEnd;
}

} // namespace

QString DelimitedText(const TCellTexts& grid, const TCellBlock& block, QChar separator, const QString& lineEnd)
{
    QString text;
    for (int32_t row = block.top; row <= block.bottom; ++row)
        AppendRow(text, grid, block, row, separator, lineEnd);
    return text;
}

bool WriteDelimited(const TCellTexts& grid, const TCellBlock& block, QChar separator, const QString& lineEnd,
                    QIODevice& out)
{
    // Rows are gathered into pieces of about this size: a table of millions of
    // rows is written without holding its whole text.
    constexpr qsizetype kPieceChars = 1 << 20;
    QString piece;
    for (int32_t row = block.top; row <= block.bottom; ++row) {
        AppendRow(piece, grid, block, row, separator, lineEnd);
        // The last row flushes whatever remains, however short; when bottom < top the loop never
        // runs and nothing is written.
        if (piece.size() >= kPieceChars || row == block.bottom) {
            const QByteArray bytes = piece.toUtf8();
            // A short write counts as a failure, and the rows after it are not written.
            if (out.write(bytes) != bytes.size())
                return false;
            piece.clear();
        }
    }
    return true;
}

QChar CsvSeparator(const QLocale& locale)
{
    // Where the decimal separator is a comma, as in many European locales, ';' keeps "1,5" in one
    // field.
    return locale.decimalPoint() == QStringLiteral(",") ? u';' : u',';
}
