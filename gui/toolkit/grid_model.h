#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "conversions.h"

// The cells of a string grid, addressed (column, row) from 0. Row 0 and
// column 0 are the fixed header cells: the view shows them as its headers, so
// the Qt model proper has one row and one column fewer.
//
// A cell holds a text, or a number kept as a double with the format it is to be
// shown in; the number's text is formed only when someone reads it. Tables of
// a million rows fill and show quickly this way, and take a few bytes per cell.
// A few short texts that recur ("Err") are kept once for all cells, and a
// column's cells may take their texts from a function of the row.
//
// Between BeginUpdate and EndUpdate the cells are changed on a copy, which the
// view shows only from EndUpdate on: an update that runs out of memory half way
// is dropped (CancelUpdate) and leaves the grid as it was.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TGridModel(QObject* parent = nullptr);

    int32_t ColCount() const { return Target().ColCount(); }
    int32_t RowCount() const { return Target().rowCount; }
    // At least one row and one column remain: the fixed ones. Cells outside
    // the new size are dropped.
    void SetColCount(int32_t count);
    void SetRowCount(int32_t count);

    bool Contains(int32_t col, int32_t row) const;
    // Reading or writing outside the grid reads an empty text and writes nothing.
    QString CellText(int32_t col, int32_t row) const;
    void SetCellText(int32_t col, int32_t row, const QString& text);
    // The cell shows FloatToStrF(value, format, precision, digits).
    void SetCellFloat(int32_t col, int32_t row, double value, TFloatFormat format, int precision, int digits);
    // Cells firstRow .. lastRow of the column show text(row), formed when read.
    void SetCellsFromFunction(int32_t col, int32_t firstRow, int32_t lastRow, std::function<QString(int32_t)> text);

    // May throw std::bad_alloc (nothing has changed then). Without keepCells
    // the update starts from empty cells of the same size: for one that
    // writes every cell anew, the old ones need no copy.
    void BeginUpdate(bool keepCells = true);
    void EndUpdate() noexcept;
    void CancelUpdate() noexcept;
    bool Updating() const { return staged_.has_value(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Writes through the cell operations don't signal each cell; this fires
    // once, from the event loop, after a batch of them.
    void CellsWritten();

private:
    struct TNumberFormat {
        TFloatFormat format;
        int precision;
        int digits;
        bool operator==(const TNumberFormat&) const = default;
    };

    // Kind of a cell: empty, a text of its own, a text from the column's
    // function, a text in sharedTexts[kind - kSharedText], or a number in
    // formats[kind - kNumber].
    static constexpr uint8_t kEmpty = 0;
    static constexpr uint8_t kText = 1;
    static constexpr uint8_t kFunction = 2;
    static constexpr uint8_t kSharedText = 3;
    static constexpr uint8_t kSharedTextCount = 16;
    static constexpr uint8_t kNumber = kSharedText + kSharedTextCount;

    // One column's cells. Texts are kept sparsely until they are many.
    struct TColumn {
        std::vector<uint8_t> kinds;
        std::vector<double> numbers;
        std::unordered_map<int32_t, QString> sparseTexts;
        std::vector<QString> denseTexts;
        std::function<QString(int32_t)> function;
        int32_t functionCells = 0; // cells showing the function's text

        void Resize(int32_t rows);
        const QString& Text(int32_t row) const;
        void SetText(int32_t row, const QString& text);
        void DropText(int32_t row);
        // Marks a cell that showed the function's text as showing something
        // else; the function goes with the last such cell.
        void LeaveFunction();
    };

    struct TTable {
        std::vector<TColumn> columns;
        int32_t rowCount = 0;
        std::vector<TNumberFormat> formats;
        std::vector<QString> sharedTexts;
        int32_t ColCount() const { return static_cast<int32_t>(columns.size()); }
        bool Contains(int32_t col, int32_t row) const;
        // kEmpty when every kind is taken (a few formats are ever used).
        uint8_t KindOf(const TNumberFormat& format);
        uint8_t SharedKindOf(const QString& text);
        QString CellText(int32_t col, int32_t row) const;
    };

    // The table the operations work on: the copy while updating.
    TTable& Target() { return staged_ ? *staged_ : shown_; }
    const TTable& Target() const { return staged_ ? *staged_ : shown_; }
    void ClearCell(TColumn& column, int32_t row);
    void NoteWrite();

    TTable shown_;
    std::optional<TTable> staged_;
    bool writeNoticePending_ = false;
};
