/*
 * Presents a cell store to Qt as a table model whose row 0 and column 0 serve as headers, so model
 * index (r, c) is cell (c + 1, r + 1). Cell operations go through Target(), which is the staged
 * copy between BeginUpdate and EndUpdate and the shown cells otherwise. EndUpdate swaps the copy
 * in within one model reset, so the view sees a whole update at once. Writes made outside an
 * update are announced by one queued CellsWritten per batch.
 */
#include "grid_model.h"

#include <QMetaObject>

#include <algorithm>

namespace {

QString NumberText(double value, const TNumberFormat& f)
{
    return FloatToStrF(value, f.format, f.precision, f.digits);
}

} // namespace

TGridModel::TGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Starts with only the fixed row and column, so the model reports 0 rows and 0 columns.
    shown_.Resize(1, 1);
}

QString TGridModel::ShownText(const TCells& cells, int32_t col, int32_t row)
{
    return cells.Text(col, row, NumberText);
}

void TGridModel::BeginUpdate(bool keepCells)
{
    // There is no nesting count: a second BeginUpdate keeps the first copy, and the first
    // EndUpdate publishes it.
    if (staged_)
        return;
    // The conditional yields a new TCells before staged_ is assigned, so if copying throws,
    // staged_ stays empty.
    staged_ = keepCells ? shown_ : shown_.EmptyCopy();
}

void TGridModel::EndUpdate() noexcept
{
    if (!staged_)
        return;
    // Swapping inside the reset makes the view drop its indices; the old cells, now in staged_,
    // are destroyed by reset().
    beginResetModel();
    std::swap(shown_, *staged_);
    staged_.reset();
    endResetModel();
}

void TGridModel::CancelUpdate() noexcept
{
    staged_.reset();
}

void TGridModel::Resize(int32_t cols, int32_t rows)
{
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    TCells& cells = Target();
    if (cols == cells.ColCount() && rows == cells.RowCount())
        return;
    // While staging, the view still shows shown_, so the reset waits for EndUpdate.
    if (!staged_)
        beginResetModel();
    cells.Resize(cols, rows);
    if (!staged_)
        endResetModel();
}

QString TGridModel::CellText(int32_t col, int32_t row) const
{
    return ShownText(Target(), col, row);
}

void TGridModel::SetCellText(int32_t col, int32_t row, const QString& text)
{
    TCells& cells = Target();
    if (!cells.Contains(col, row))
        return;
    cells.SetText(col, row, text);
    NoteWrite();
}

void TGridModel::SetCellFloat(int32_t col, int32_t row, double value, TFloatFormat format, int precision, int digits)
{
    TCells& cells = Target();
    if (!cells.Contains(col, row))
        return;
    const TNumberFormat shown{format, precision, digits};
    if (!cells.SetNumber(col, row, value, shown))
        cells.SetText(col, row, NumberText(value, shown));
    NoteWrite();
}

void TGridModel::SetCellsFromFunction(int32_t col, int32_t firstRow, int32_t lastRow,
                                      std::function<QString(int32_t)> text)
{
    if (Target().SetTextsOfRows(col, firstRow, lastRow, std::move(text)))
        NoteWrite();
}

void TGridModel::NoteWrite()
{
    // Only one notice is queued per batch, and none during an update, whose closing reset redraws
    // everything.
    if (writeNoticePending_ || staged_)
        return;
    writeNoticePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            writeNoticePending_ = false;
            emit CellsWritten();
        },
        Qt::QueuedConnection);
}

int TGridModel::rowCount(const QModelIndex& parent) const
{
    // One fewer for the fixed row: a store of 5 rows gives 4 model rows.
    return parent.isValid() ? 0 : shown_.RowCount() - 1;
}

int TGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_.ColCount() - 1;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return ShownText(shown_, index.column() + 1, index.row() + 1);
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // During an update SetCellText would write the staged copy while dataChanged names the shown
    // cells, so edits are refused then.
    if (!index.isValid() || role != Qt::EditRole || staged_)
        return false;
    SetCellText(index.column() + 1, index.row() + 1, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? ShownText(shown_, section + 1, 0) : ShownText(shown_, 0, section + 1);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
