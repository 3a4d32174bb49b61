#pragma once

#include <QString>
#include <QTableView>

#include <cstdint>

#include "conversions.h"

class TGridModel;

// A grid of texts with one fixed row and one fixed column, drawn as its
// headers. Cells(col, row) counts from 0, the fixed ones included.
class TStringGrid : public QTableView {
    Q_OBJECT
    // The stored design's settings.
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    // A comma-separated set of goFixedVertLine, goFixedHorzLine, goVertLine,
    // goHorzLine, goRangeSelect, goEditing.
    Q_PROPERTY(QString Options READ Options WRITE SetOptions)

public:
    // One cell: reads as its text, takes a text or a number to show.
    class TCell {
    public:
        operator QString() const;
        QString Text() const { return *this; }
        TCell& operator=(const QString& text);
        // Copies the other cell's text, not the reference.
        TCell& operator=(const TCell& other) { return *this = other.Text(); }
        TCell& operator=(const char* text) { return *this = QString::fromUtf8(text); }
        // Shows FloatToStrF(value, format, precision, digits); the text is
        // formed when it is read or drawn.
        void SetFloat(double value, TFloatFormat format, int precision, int digits);

    private:
        friend class TStringGrid;
        TCell(TGridModel* model, int32_t col, int32_t row) : model_(model), col_(col), row_(row) {}
        TGridModel* model_;
        int32_t col_, row_;
    };

    explicit TStringGrid(QWidget* parent = nullptr);

    TCell Cells(int32_t col, int32_t row) { return TCell(model_, col, row); }
    QString Cells(int32_t col, int32_t row) const;

    int32_t ColCount() const;
    int32_t RowCount() const;
    void SetColCount(int32_t count);
    void SetRowCount(int32_t count);

    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    QString Options() const { return options_; }
    void SetOptions(const QString& options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab in a cell's editor keeps the typed text and leaves the grid.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ShowWrittenCells();
    void PaintCorner(QWidget* corner);

    TGridModel* model_;
    QWidget* corner_ = nullptr;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    QString options_;
};
