#include "grid_model.h"

#include <QMetaObject>

namespace {

const QString kNoText;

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

void TGridModel::SetColCount(int32_t count)
{
    count = std::max(count, 1);
    if (count == ColCount())
        return;
    beginResetModel();
    columns_.resize(static_cast<size_t>(count));
    for (TColumn& column : columns_)
        column.Resize(rowCount_);
    endResetModel();
}

void TGridModel::SetRowCount(int32_t count)
{
    count = std::max(count, 1);
    if (count == rowCount_)
        return;
    beginResetModel();
    rowCount_ = count;
    for (TColumn& column : columns_)
        column.Resize(rowCount_);
    endResetModel();
}

bool TGridModel::Contains(int32_t col, int32_t row) const
{
    return col >= 0 && col < ColCount() && row >= 0 && row < rowCount_;
}

QString TGridModel::CellText(int32_t col, int32_t row) const
{
    if (!Contains(col, row))
        return QString();
    const TColumn& column = columns_[static_cast<size_t>(col)];
    const uint8_t kind = column.kinds[static_cast<size_t>(row)];
    if (kind == kEmpty)
        return QString();
    if (kind == kText)
        return column.Text(row);
    const TNumberFormat& f = formats_[kind - kNumber];
    return FloatToStrF(column.numbers[static_cast<size_t>(row)], f.format, f.precision, f.digits);
}

void TGridModel::SetCellText(int32_t col, int32_t row, const QString& text)
{
    if (!Contains(col, row))
        return;
    TColumn& column = columns_[static_cast<size_t>(col)];
    uint8_t& kind = column.kinds[static_cast<size_t>(row)];
    if (text.isEmpty()) {
        if (kind == kText)
            column.DropText(row);
        kind = kEmpty;
    } else {
        column.SetText(row, text);
        kind = kText;
    }
    NoteWrite();
}

void TGridModel::SetCellFloat(int32_t col, int32_t row, double value, TFloatFormat format, int precision, int digits)
{
    if (!Contains(col, row))
        return;
    const uint8_t numberKind = KindOf({format, precision, digits});
    if (numberKind == kEmpty) {
        SetCellText(col, row, FloatToStrF(value, format, precision, digits));
        return;
    }
    TColumn& column = columns_[static_cast<size_t>(col)];
    uint8_t& kind = column.kinds[static_cast<size_t>(row)];
    if (kind == kText)
        column.DropText(row);
    if (column.numbers.empty())
        column.numbers.resize(column.kinds.size());
    column.numbers[static_cast<size_t>(row)] = value;
    kind = numberKind;
    NoteWrite();
}

uint8_t TGridModel::KindOf(const TNumberFormat& format)
{
    for (size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == format)
            return static_cast<uint8_t>(kNumber + i);
    if (formats_.size() + kNumber > 255)
        return kEmpty; // no kind left: the caller stores the text
    formats_.push_back(format);
    return static_cast<uint8_t>(kNumber + formats_.size() - 1);
}

void TGridModel::NoteWrite()
{
    if (writeNoticePending_)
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
    return parent.isValid() ? 0 : rowCount_ - 1;
}

int TGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount() - 1;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return CellText(index.column() + 1, index.row() + 1);
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetCellText(index.column() + 1, index.row() + 1, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? CellText(section + 1, 0) : CellText(0, section + 1);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
