#pragma once

#include <QAction>
#include <QString>
#include <QTableView>

#include <cstdint>
#include <functional>

#include "conversions.h"
#include "grid_export.h"

class QIODevice;
class TGridModel;

// A grid of texts with one fixed row and one fixed column, drawn as its
// headers. Cells(col, row) counts from 0, the fixed ones included.
class TStringGrid : public QTableView, public TCellTexts {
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
    QString Cells(int32_t col, int32_t row) const override;

    // Changes between BeginUpdate and EndUpdate are shown at once by EndUpdate;
    // CancelUpdate drops them and leaves the grid as it was. BeginUpdate, and
    // every change after it, may throw std::bad_alloc. Without keepCells the
    // changes start from empty cells (for an update that writes every cell).
    void BeginUpdate(bool keepCells = true);
    void EndUpdate() noexcept;
    void CancelUpdate() noexcept;
    // Cells firstRow .. lastRow of column col show text(row), formed when read.
    void SetColumnTexts(int32_t col, int32_t firstRow, int32_t lastRow, std::function<QString(int32_t)> text);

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

    // The grid's context menu: Copy (Ctrl+C), Select all (Ctrl+A) and Save as CSV.
    QAction* CopyAction() const { return copyAction_; }
    QAction* SelectAllAction() const { return selectAllAction_; }
    QAction* SaveAsCsvAction() const { return saveAsCsvAction_; }

    // The selected cells as text, tab-separated, a line per row. With every
    // cell selected, the fixed row and column come too: the whole table.
    QString SelectedText() const;
    // Puts SelectedText() on the clipboard; nothing when no cell is selected.
    void CopySelection();
    // Asks for a file name and writes every cell there as CSV, as SaveAsCsvTo;
    // a file that cannot be written is reported in a message box.
    void SaveAsCsv();
    // Writes every cell, fixed ones included, as they show, UTF-8, the fields
    // separated by CsvSeparator of the user's locale. The file is replaced
    // whole or not at all. False when it could not be written.
    bool SaveAsCsvTo(const QString& fileName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab in a cell's editor keeps the typed text and leaves the grid.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void AddContextMenu();
    bool WriteCsv(QIODevice& file) const;
    void ShowWrittenCells();
    void PaintCorner(QWidget* corner);

    TGridModel* model_;
    QWidget* corner_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* saveAsCsvAction_ = nullptr;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    QString options_;
};
