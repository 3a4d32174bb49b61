#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <cstdint>

class QIODevice;

// The texts a grid's cells show, addressed (column, row) from 0 with the fixed
// ones: what the export reads.
class TCellTexts {
public:
    virtual QString Cells(int32_t col, int32_t row) const = 0;

protected:
    ~TCellTexts() = default;
};

// A block of a grid's cells, from column `left` to `right` and row `top` to
// `bottom` inclusive, counted from 0 with the fixed ones.
struct TCellBlock {
    int32_t left = 0, top = 0, right = -1, bottom = -1;
    bool IsEmpty() const { return right < left || bottom < top; }
};

// The cells of the block as their texts show, a line per row and the fields
// separated by `separator`. A field holding the separator, a quote or a line
// break is put in quotes, its quotes doubled. Every line ends with `lineEnd`.
QString DelimitedText(const TCellTexts& grid, const TCellBlock& block, QChar separator, const QString& lineEnd);

// Writes the same text, as UTF-8, a few rows at a time. False when a write failed.
bool WriteDelimited(const TCellTexts& grid, const TCellBlock& block, QChar separator, const QString& lineEnd,
                    QIODevice& out);

// The field separator of a CSV file for people of this locale: ";" where the
// decimal separator is a comma (so that numbers stay whole), "," elsewhere.
QChar CsvSeparator(const QLocale& locale);
