/*
 * Wraps a QTableView around a TGridModel and offers a grid-style interface: cell access, counts
 * and updates are forwarded to the model, and TCell is a proxy that reads or writes one cell
 * through it. Cells of row 0 and column 0 appear in Qt's headers, and cell (0, 0) is painted onto
 * the corner button through an event filter. A comma-separated options string chooses grid lines,
 * range selection and editing. Cell writes and model resets repaint the cells, both headers and
 * the corner.
 */
#include "string_grid.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionHeader>

#include "busy_cursor.h"
#include "file_saving.h"
#include "grid_model.h"
#include "window_texts.h"

#include <algorithm>

namespace {

// Grid lines are drawn inside the cells here; the design's sizes exclude them.
constexpr int kLineWidth = 1;

bool HasOption(const QString& options, const char* name)
{
    const QStringList set = options.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Names must match exactly after trimming: "goEditing, goRangeSelect" contains both,
    // "goediting" neither.
    return std::any_of(set.begin(), set.end(),
                       [name](const QString& option) { return option.trimmed() == QLatin1String(name); });
}

void SetUpHeader(QHeaderView* header)
{
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Sizes come only from the default width and height, and clicking a header selects nothing.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // A minimum of 1 keeps the style's minimum from enlarging small design sizes.
    header->setMinimumSectionSize(1);
}

} // namespace

TStringGrid::TCell::operator QString() const
{
    // CellText reads the staged copy during an update, so this may differ from what is shown.
    return model_->CellText(col_, row_);
}

TStringGrid::TCell& TStringGrid::TCell::operator=(const QString& text)
{
    model_->SetCellText(col_, row_, text);
    return *this;
}

void TStringGrid::TCell::SetFloat(double value, TFloatFormat format, int precision, int digits)
{
    model_->SetCellFloat(col_, row_, value, format, precision, digits);
}

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new TGridModel(this))
{
    // The model's parent is the grid, which therefore owns it.
    setModel(model_);
    SetUpHeader(horizontalHeader());
    SetUpHeader(verticalHeader());
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The grid is one stop of the window's tab order: Tab leaves it rather
    // than walking its cells (the arrow keys do that).
    setTabKeyNavigation(false);
    connect(model_, &TGridModel::CellsWritten, this, &TStringGrid::ShowWrittenCells);
    // A reset (the end of an update, a new size) redraws the cells and the
    // headers by itself, but not the corner, which Qt does not know shows a cell.
    connect(model_, &QAbstractItemModel::modelReset, this, &TStringGrid::ShowWrittenCells);
    // The fixed corner cell is Qt's corner button, which draws no text of its own.
    corner_ = findChild<QAbstractButton*>();
    // Without a corner button, cell (0, 0) is not drawn and the corner is left out of repaints.
    if (corner_)
        corner_->installEventFilter(this);
    SetDefaultColWidth(defaultColWidth_);
    SetDefaultRowHeight(defaultRowHeight_);
    // Five by five cells: with the fixed row and column taken out, four by four appear in the
    // body.
    SetColCount(5);
    SetRowCount(5);
    // Grid lines only: single selection and no editing until the options say otherwise.
    SetOptions(QStringLiteral("goFixedVertLine,goFixedHorzLine,goVertLine,goHorzLine"));
    AddContextMenu();
}

void TStringGrid::AddContextMenu()
{
    // The shortcuts act while the grid itself has the focus; in a cell's
    // editor Ctrl+C and Ctrl+A are the editor's.
    copyAction_ = new QAction(QString::fromUtf8(kCopyCellsText), this);
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, &TStringGrid::CopySelection);
    selectAllAction_ = new QAction(QString::fromUtf8(kSelectAllCellsText), this);
    selectAllAction_->setShortcut(QKeySequence::SelectAll);
    selectAllAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAllAction_, &QAction::triggered, this, &QTableView::selectAll);
    saveAsCsvAction_ = new QAction(QString::fromUtf8(kSaveTableAsCsvText), this);
    connect(saveAsCsvAction_, &QAction::triggered, this, &TStringGrid::SaveAsCsv);
    addActions({copyAction_, selectAllAction_, saveAsCsvAction_});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString TStringGrid::SelectedText() const
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return QString();
    // The block the selection spans (one rectangle: the grid selects ranges).
    TCellBlock block{ColCount(), RowCount(), -1, -1};
    // The block starts at the counts and at -1, beyond any index, so the first range sets it;
    // model indices shift by one into grid cells. Selecting model rows 0..2 of columns 1..3 gives
    // left 2, top 1, right 4, bottom 3.
    for (const QItemSelectionRange& range : selection) {
        block.left = std::min(block.left, range.left() + 1);
        block.top = std::min(block.top, range.top() + 1);
        block.right = std::max(block.right, range.right() + 1);
        block.bottom = std::max(block.bottom, range.bottom() + 1);
    }
    // A single range over every non-fixed cell counts as the whole table and takes in the header
    // row and column: in a 5 by 5 grid, range 1..4 both ways becomes block 0..4.
    const bool wholeTable = selection.size() == 1 && block.left == 1 && block.top == 1 &&
                            block.right == ColCount() - 1 && block.bottom == RowCount() - 1;
    if (wholeTable)
        block.left = block.top = 0;
    return DelimitedText(*this, block, u'\t', QStringLiteral("\n"));
}

void TStringGrid::CopySelection()
{
    TBusyCursor busy; // a table of a million rows takes seconds
    const QString text = SelectedText();
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TStringGrid::SaveAsCsv()
{
    TSaveDialog dialog;
    dialog.question.caption = QString::fromUtf8(kSaveTableDialogTitle);
    dialog.question.filters = QStringList{QString::fromUtf8(kCsvFilesFilter), QString::fromUtf8(kAllFilesFilter)};
    dialog.failure = QString::fromUtf8(kTableNotSavedText);
    SaveThroughDialog(this, dialog, [this](QIODevice& file, const QString&) { return WriteCsv(file); });
}

bool TStringGrid::SaveAsCsvTo(const QString& fileName) const
{
    // The same writer as SaveAsCsv, without a dialog.
    return WriteFileWhole(fileName, [this](QIODevice& file, const QString&) { return WriteCsv(file); });
}

bool TStringGrid::WriteCsv(QIODevice& file) const
{
    // Every cell, the fixed row and column included.
    const TCellBlock everyCell{0, 0, ColCount() - 1, RowCount() - 1};
    // The field separator follows the system locale; rows end in CR LF.
    return WriteDelimited(*this, everyCell, CsvSeparator(QLocale::system()), QStringLiteral("\r\n"), file);
}

QString TStringGrid::Cells(int32_t col, int32_t row) const
{
    return model_->CellText(col, row);
}

void TStringGrid::BeginUpdate(bool keepCells)
{
    model_->BeginUpdate(keepCells);
}

void TStringGrid::EndUpdate() noexcept
{
    model_->EndUpdate();
}

void TStringGrid::CancelUpdate() noexcept
{
    model_->CancelUpdate();
}

void TStringGrid::SetColumnTexts(int32_t col, int32_t firstRow, int32_t lastRow, std::function<QString(int32_t)> text)
{
    model_->SetCellsFromFunction(col, firstRow, lastRow, std::move(text));
}

int32_t TStringGrid::ColCount() const
{
    return model_->ColCount();
}

int32_t TStringGrid::RowCount() const
{
    return model_->RowCount();
}

void TStringGrid::SetColCount(int32_t count)
{
    model_->SetColCount(count);
}

void TStringGrid::SetRowCount(int32_t count)
{
    model_->SetRowCount(count);
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    // Sections include the line drawn inside them: a width of 64 makes 65-pixel columns. The
    // vertical header shows column 0, so it gets the same width.
    horizontalHeader()->setDefaultSectionSize(width + kLineWidth);
    verticalHeader()->setFixedWidth(width + kLineWidth);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    // Likewise the horizontal header shows row 0 and takes a row's height.
    verticalHeader()->setDefaultSectionSize(height + kLineWidth);
    horizontalHeader()->setFixedHeight(height + kLineWidth);
}

void TStringGrid::SetOptions(const QString& options)
{
    options_ = options;
    // QTableView draws both directions or none, so either line option turns on both.
    setShowGrid(HasOption(options, "goVertLine") || HasOption(options, "goHorzLine"));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // SelectedText takes the bounding block of the selection in either mode.
    setSelectionMode(HasOption(options, "goRangeSelect") ? QAbstractItemView::ContiguousSelection
                                                         : QAbstractItemView::SingleSelection);
    // Without goEditing, no trigger opens an editor.
    setEditTriggers(HasOption(options, "goEditing")
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void TStringGrid::ShowWrittenCells()
{
    // Every part that shows cells is repainted, the corner too, as its text may have changed.
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    if (corner_)
        corner_->update();
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab from an editor end with these hints; as with setTabKeyNavigation(false),
    // they move focus out of the grid, not to the neighbouring cell.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    if (!next && !previous) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // The text is committed already; close without opening the next cell's editor.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(next);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner(corner_);
        // Consuming the event stops the button's own painting.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void TStringGrid::PaintCorner(QWidget* corner)
{
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    // Drawn like the other headers: the button is disabled only so that it selects nothing.
    option.state |= QStyle::State_Enabled;
    option.palette = horizontalHeader()->palette();
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = Cells(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Drawn with the grid's style, so it matches the headers.
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}
