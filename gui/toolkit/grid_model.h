#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "cell_store.h"
#include "conversions.h"

// The Qt model of a string grid over its cells (a TCellStore), addressed
// (column, row) from 0. Row 0 and column 0 are the fixed header cells: the view
// shows them as its headers, so the Qt model proper has one row and one column
// fewer. A number's text is formed by FloatToStrF when someone reads it.
//
// Between BeginUpdate and EndUpdate the cells are changed on a copy, which the
// view shows only from EndUpdate on: an update that runs out of memory half way
// is dropped (CancelUpdate) and leaves the grid as it was.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TGridModel(QObject* parent = nullptr);

    int32_t ColCount() const { return Target().ColCount(); }
    int32_t RowCount() const { return Target().RowCount(); }
    // At least one row and one column remain: the fixed ones. Cells outside
    // the new size are dropped.
    void SetColCount(int32_t count) { Resize(count, RowCount()); }
    void SetRowCount(int32_t count) { Resize(ColCount(), count); }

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
    using TCells = TCellStore<QString>;

    // The cells the operations work on: the copy while updating.
    TCells& Target() { return staged_ ? *staged_ : shown_; }
    const TCells& Target() const { return staged_ ? *staged_ : shown_; }
    void Resize(int32_t cols, int32_t rows);
    static QString ShownText(const TCells& cells, int32_t col, int32_t row);
    void NoteWrite();

    TCells shown_;
    std::optional<TCells> staged_;
    bool writeNoticePending_ = false;
};
