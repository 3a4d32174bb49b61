#include "grid_model.h"

#include <QMetaObject>

#include <algorithm>

namespace {

const QString kNoText;

// Texts this short are kept once for all the cells that show them.
constexpr qsizetype kSharedTextLength = 8;

} // namespace

TGridModel::TGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    SetColCount(1);
    SetRowCount(1);
}

void TGridModel::TColumn::Resize(int32_t rows)
{
    kinds.resize(static_cast<size_t>(rows), kEmpty);
    if (!numbers.empty())
        numbers.resize(static_cast<size_t>(rows));
    if (!denseTexts.empty())
        denseTexts.resize(static_cast<size_t>(rows));
    std::erase_if(sparseTexts, [rows](const auto& cell) { return cell.first >= rows; });
    if (function) {
        functionCells = static_cast<int32_t>(std::count(kinds.begin(), kinds.end(), kFunction));
        if (functionCells == 0)
            function = nullptr;
    }
}

const QString& TGridModel::TColumn::Text(int32_t row) const
{
    if (!denseTexts.empty())
        return denseTexts[static_cast<size_t>(row)];
    const auto found = sparseTexts.find(row);
    return found == sparseTexts.end() ? kNoText : found->second;
}

void TGridModel::TColumn::SetText(int32_t row, const QString& text)
{
    if (!denseTexts.empty()) {
        denseTexts[static_cast<size_t>(row)] = text;
        return;
    }
    sparseTexts[row] = text;
    // Past an eighth of the column a plain array is smaller and faster.
    if (sparseTexts.size() > kinds.size() / 8 + 16) {
        denseTexts.resize(kinds.size());
        for (auto& [r, t] : sparseTexts)
            denseTexts[static_cast<size_t>(r)] = std::move(t);
        sparseTexts.clear();
    }
}

void TGridModel::TColumn::DropText(int32_t row)
{
    if (!denseTexts.empty())
        denseTexts[static_cast<size_t>(row)] = QString();
    else
        sparseTexts.erase(row);
}

void TGridModel::TColumn::LeaveFunction()
{
    if (--functionCells == 0)
        function = nullptr;
}

bool TGridModel::TTable::Contains(int32_t col, int32_t row) const
{
    return col >= 0 && col < ColCount() && row >= 0 && row < rowCount;
}

uint8_t TGridModel::TTable::KindOf(const TNumberFormat& format)
{
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i] == format)
            return static_cast<uint8_t>(kNumber + i);
    if (formats.size() + kNumber > 255)
        return kEmpty; // no kind left: the caller stores the text
    formats.push_back(format);
    return static_cast<uint8_t>(kNumber + formats.size() - 1);
}

uint8_t TGridModel::TTable::SharedKindOf(const QString& text)
{
    for (size_t i = 0; i < sharedTexts.size(); ++i)
        if (sharedTexts[i] == text)
            return static_cast<uint8_t>(kSharedText + i);
    if (text.size() > kSharedTextLength || sharedTexts.size() >= kSharedTextCount)
        return kEmpty;
    sharedTexts.push_back(text);
    return static_cast<uint8_t>(kSharedText + sharedTexts.size() - 1);
}

QString TGridModel::TTable::CellText(int32_t col, int32_t row) const
{
    if (!Contains(col, row))
        return QString();
    const TColumn& column = columns[static_cast<size_t>(col)];
    const uint8_t kind = column.kinds[static_cast<size_t>(row)];
    if (kind == kEmpty)
        return QString();
    if (kind == kText)
        return column.Text(row);
    if (kind == kFunction)
        return column.function(row);
    if (kind < kNumber)
        return sharedTexts[kind - kSharedText];
    const TNumberFormat& f = formats[kind - kNumber];
    return FloatToStrF(column.numbers[static_cast<size_t>(row)], f.format, f.precision, f.digits);
}

void TGridModel::BeginUpdate(bool keepCells)
{
    if (staged_)
        return;
    if (keepCells) {
        staged_ = shown_;
        return;
    }
    TTable empty;
    empty.rowCount = shown_.rowCount;
    empty.columns.resize(shown_.columns.size());
    for (TColumn& column : empty.columns)
        column.Resize(empty.rowCount);
    staged_ = std::move(empty);
}

void TGridModel::EndUpdate() noexcept
{
    if (!staged_)
        return;
    beginResetModel();
    std::swap(shown_, *staged_);
    staged_.reset();
    endResetModel();
}

void TGridModel::CancelUpdate() noexcept
{
    staged_.reset();
}

void TGridModel::SetColCount(int32_t count)
{
    count = std::max(count, 1);
    TTable& table = Target();
    if (count == table.ColCount())
        return;
    if (!staged_)
        beginResetModel();
    table.columns.resize(static_cast<size_t>(count));
    for (TColumn& column : table.columns)
        column.Resize(table.rowCount);
    if (!staged_)
        endResetModel();
}

void TGridModel::SetRowCount(int32_t count)
{
    count = std::max(count, 1);
    TTable& table = Target();
    if (count == table.rowCount)
        return;
    if (!staged_)
        beginResetModel();
    table.rowCount = count;
    for (TColumn& column : table.columns)
        column.Resize(table.rowCount);
    if (!staged_)
        endResetModel();
}

bool TGridModel::Contains(int32_t col, int32_t row) const
{
    return Target().Contains(col, row);
}

QString TGridModel::CellText(int32_t col, int32_t row) const
{
    return Target().CellText(col, row);
}

void TGridModel::ClearCell(TColumn& column, int32_t row)
{
    uint8_t& kind = column.kinds[static_cast<size_t>(row)];
    if (kind == kText)
        column.DropText(row);
    const bool wasFunction = kind == kFunction;
    kind = kEmpty;
    if (wasFunction)
        column.LeaveFunction();
}

void TGridModel::SetCellText(int32_t col, int32_t row, const QString& text)
{
    TTable& table = Target();
    if (!table.Contains(col, row))
        return;
    TColumn& column = table.columns[static_cast<size_t>(col)];
    const uint8_t shared = text.isEmpty() ? kEmpty : table.SharedKindOf(text);
    if (shared == kEmpty && !text.isEmpty())
        column.SetText(row, text);
    else if (column.kinds[static_cast<size_t>(row)] == kText)
        column.DropText(row);
    const bool wasFunction = column.kinds[static_cast<size_t>(row)] == kFunction;
    column.kinds[static_cast<size_t>(row)] = text.isEmpty() ? kEmpty : shared != kEmpty ? shared : kText;
    if (wasFunction)
        column.LeaveFunction();
    NoteWrite();
}

void TGridModel::SetCellFloat(int32_t col, int32_t row, double value, TFloatFormat format, int precision, int digits)
{
    TTable& table = Target();
    if (!table.Contains(col, row))
        return;
    const uint8_t numberKind = table.KindOf({format, precision, digits});
    if (numberKind == kEmpty) {
        SetCellText(col, row, FloatToStrF(value, format, precision, digits));
        return;
    }
    TColumn& column = table.columns[static_cast<size_t>(col)];
    if (column.numbers.empty())
        column.numbers.resize(column.kinds.size());
    const uint8_t kind = column.kinds[static_cast<size_t>(row)];
    if (kind == kText || kind == kFunction)
        ClearCell(column, row);
    column.numbers[static_cast<size_t>(row)] = value;
    column.kinds[static_cast<size_t>(row)] = numberKind;
    NoteWrite();
}

void TGridModel::SetCellsFromFunction(int32_t col, int32_t firstRow, int32_t lastRow,
                                      std::function<QString(int32_t)> text)
{
    TTable& table = Target();
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, table.rowCount - 1);
    if (col < 0 || col >= table.ColCount() || firstRow > lastRow)
        return;
    TColumn& column = table.columns[static_cast<size_t>(col)];
    // One function a column: cells still showing an earlier one are emptied.
    std::replace(column.kinds.begin(), column.kinds.end(), kFunction, kEmpty);
    column.function = std::move(text);
    column.functionCells = lastRow - firstRow + 1;
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        if (column.kinds[static_cast<size_t>(row)] == kText)
            column.DropText(row);
        column.kinds[static_cast<size_t>(row)] = kFunction;
    }
    NoteWrite();
}

void TGridModel::NoteWrite()
{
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
    return parent.isValid() ? 0 : shown_.rowCount - 1;
}

int TGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_.ColCount() - 1;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return shown_.CellText(index.column() + 1, index.row() + 1);
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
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
    return orientation == Qt::Horizontal ? shown_.CellText(section + 1, 0) : shown_.CellText(0, section + 1);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
