/*
 * Tests the toolkit classes on their own, outside the main window: the string grid's cell storage
 * and what its item model shows, the chart's list of line series and their deferred drawing, the
 * thinning of long lines for drawing, and the application's handling of errors and of Qt's texts.
 * Grid cells are addressed as Cells(column, row) with the fixed row and column counted, while the
 * model holds only the other cells and shows the fixed ones as headers, so model index (r, c) is
 * grid cell (c + 1, r + 1). Grid changes made between BeginUpdate and EndUpdate or CancelUpdate
 * reach the model only at EndUpdate. Chart tests run the event loop or call Refresh before reading
 * what is drawn.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineSeries>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QValueAxis>

#include <cmath>
#include <memory>

#include "chart_inspection.h"
#include "gui_test_support.h"
#include "toolkit/application.h"
#include "toolkit/chart.h"
#include "toolkit/conversions.h"
#include "toolkit/grid_model.h"
#include "toolkit/line_series.h"
#include "toolkit/line_thinning.h"
#include "toolkit/string_grid.h"

namespace {

// ---------------------------------------------------------------- string grid

TEST(StringGrid, StartsWithFiveEmptyRowsAndColumnsOneOfEachFixed)
{
    TStringGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    // The model has one row and one column fewer than the grid, because the fixed row and column
    // become headers.
    EXPECT_EQ(grid.model()->columnCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(grid.Cells(col, row).Text(), "");
}

TEST(StringGrid, ShowsTheFixedCellsAsHeadersAndTheOthersAsItems)
{
    TStringGrid grid;
    // Row 0 and column 0 are the fixed cells; Cells(2, 0) is the header of model column 1,
    // Cells(0, 3) the header of model row 2, and Cells(2, 3) the item at model index (2, 1).
    grid.Cells(0, 0) = "X/A";
    grid.Cells(2, 0) = "A[1]=2";
    grid.Cells(0, 3) = "X[2]=-1,5";
    grid.Cells(2, 3) = "Err";
    QAbstractItemModel* model = grid.model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "A[1]=2");
    EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), "X[2]=-1,5");
    EXPECT_EQ(model->data(model->index(2, 1)).toString(), "Err");
    EXPECT_EQ(grid.Cells(0, 0).Text(), "X/A");
}

// An update is shown whole at its end, or not at all when it is dropped.
TEST(StringGrid, AnUpdateIsShownAtItsEndOrDropped)
{
    TStringGrid grid;
    grid.Cells(1, 1) = "old";
    const QAbstractItemModel* view = grid.model();
    grid.BeginUpdate();
    grid.SetRowCount(100);
    grid.SetColCount(3);
    grid.Cells(1, 1) = "new";
    // Column 0, rows 1 to 99, take their texts from a function of the row rather than from stored
    // strings.
    grid.SetColumnTexts(0, 1, 99, [](int32_t row) { return "row " + QString::number(row); });
    // While the update is open the model still has the 4 rows of the old 5-row grid and the old
    // text.
    EXPECT_EQ(view->rowCount(), 4) << "the view still shows the old cells";
    EXPECT_EQ(view->data(view->index(0, 0), Qt::DisplayRole).toString(), "old");
    grid.EndUpdate();
    // 100 grid rows minus the fixed row leave 99 model rows.
    EXPECT_EQ(view->rowCount(), 99);
    EXPECT_EQ(view->data(view->index(0, 0), Qt::DisplayRole).toString(), "new");
    EXPECT_EQ(grid.Cells(0, 42).Text(), "row 42");

    grid.BeginUpdate();
    grid.SetRowCount(2);
    grid.Cells(1, 1) = "dropped";
    // Cancelling restores the size and the texts the grid had at BeginUpdate, the function column
    // included.
    grid.CancelUpdate();
    EXPECT_EQ(grid.RowCount(), 100);
    EXPECT_EQ(grid.Cells(1, 1).Text(), "new");
    EXPECT_EQ(grid.Cells(0, 99).Text(), "row 99");

    // With keepCells false the update starts from empty cells of the current size instead of a
    // copy of the old ones.
    grid.BeginUpdate(/*keepCells=*/false);
    EXPECT_EQ(grid.RowCount(), 100) << "the size stays";
    EXPECT_EQ(grid.Cells(1, 1).Text(), "") << "the cells start empty";
    grid.EndUpdate();
    EXPECT_EQ(view->data(view->index(0, 0), Qt::DisplayRole).toString(), "");
}

// A column's function is let go with the last cell that shows its text.
TEST(StringGrid, CellsFromAFunctionGiveWayToTextsAndNumbers)
{
    TStringGrid grid;
    grid.SetRowCount(4);
    grid.SetColumnTexts(0, 1, 3, [](int32_t row) { return "X" + QString::number(row); });
    // Writing a text or a number over one row of the function column replaces only that row.
    grid.Cells(0, 2) = "typed";
    grid.Cells(0, 3).SetFloat(2.5, ffGeneral, 6, 5);
    EXPECT_EQ(grid.Cells(0, 1).Text(), "X1");
    EXPECT_EQ(grid.Cells(0, 2).Text(), "typed");
    EXPECT_EQ(grid.Cells(0, 3).Text(), FloatToStrF(2.5, ffGeneral, 6, 5));
    grid.Cells(0, 1) = "";
    EXPECT_EQ(grid.Cells(0, 1).Text(), "");
    // Rows 4 to 9 are added after the function covered rows 1 to 3, so they start empty.
    grid.SetRowCount(10);
    EXPECT_EQ(grid.Cells(0, 5).Text(), "") << "new rows are empty, not the function's";
}

TEST(StringGrid, ANumberCellReadsAsFloatToStrF)
{
    TStringGrid grid;
    // ffGeneral with precision 6 drops the trailing zeros: -14.82170001 shows as -14,8217, and
    // 1.5e-6 gets the exponent form with 5 exponent digits.
    grid.Cells(1, 1).SetFloat(-14.82170001, ffGeneral, 6, 5);
    grid.Cells(2, 1).SetFloat(1.5e-6, ffGeneral, 6, 5);
    grid.Cells(3, 1).SetFloat(2.5, ffGeneral, 10, 6);
    EXPECT_EQ(grid.Cells(1, 1).Text(), Localized("-14,8217"));
    EXPECT_EQ(grid.Cells(2, 1).Text(), Localized("1,5E-00006"));
    EXPECT_EQ(grid.Cells(3, 1).Text(), Localized("2,5"));
    // A text written over a number cell replaces it, and a number written afterwards replaces the
    // text again.
    grid.Cells(1, 1) = "Err";
    EXPECT_EQ(grid.Cells(1, 1).Text(), "Err");
    grid.Cells(1, 1).SetFloat(1, ffGeneral, 6, 5);
    EXPECT_EQ(grid.Cells(1, 1).Text(), "1");
}

TEST(StringGrid, IgnoresCellsOutsideItsSize)
{
    TStringGrid grid;
    // Column 5 lies beyond the five columns 0 to 4, and row -1 before the first row; both writes
    // are dropped.
    grid.Cells(5, 0) = "out";
    grid.Cells(0, -1) = "out";
    grid.Cells(7, 7).SetFloat(1, ffGeneral, 6, 5);
    EXPECT_EQ(grid.Cells(5, 0).Text(), "");
    // Growing the grid afterwards shows that the write to (7, 7) made earlier was not kept for
    // later.
    grid.SetColCount(8);
    grid.SetRowCount(8);
    EXPECT_EQ(grid.Cells(7, 7).Text(), "");
}

TEST(StringGrid, ResizingKeepsTheCellsInsideAndDropsTheOthers)
{
    TStringGrid grid;
    grid.Cells(1, 1) = "kept";
    grid.Cells(4, 4) = "dropped";
    grid.Cells(1, 4).SetFloat(3, ffGeneral, 6, 5);
    // Shrinking to 3 by 3 drops cells in column 4 and row 4, texts and numbers alike, and growing
    // back does not restore them.
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetColCount(5);
    grid.SetRowCount(5);
    EXPECT_EQ(grid.Cells(1, 1).Text(), "kept");
    EXPECT_EQ(grid.Cells(4, 4).Text(), "");
    EXPECT_EQ(grid.Cells(1, 4).Text(), "");
    // A row count of 0 is raised to 1, the fixed row.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1) << "the fixed row stays";
}

TEST(StringGrid, KeepsManyTextsOfAColumn)
{
    TStringGrid grid;
    grid.SetRowCount(10001);
    for (int row = 0; row < 10001; row += 1)
        grid.Cells(0, row) = "X[" + QString::number(row) + "]";
    // A null QString empties the cell like an empty text.
    grid.Cells(0, 5000) = QString();
    EXPECT_EQ(grid.Cells(0, 0).Text(), "X[0]");
    EXPECT_EQ(grid.Cells(0, 10000).Text(), "X[10000]");
    EXPECT_EQ(grid.Cells(0, 5000).Text(), "");
    // Shrinking to 3 rows keeps rows 0 to 2 and drops the rest, so the regrown row 3 is empty.
    grid.SetRowCount(3);
    grid.SetRowCount(10001);
    EXPECT_EQ(grid.Cells(0, 2).Text(), "X[2]");
    EXPECT_EQ(grid.Cells(0, 3).Text(), "");
}

TEST(StringGrid, AnEditChangesOnlyItsCell)
{
    TStringGrid grid;
    grid.Cells(1, 1) = "a";
    grid.Cells(2, 1) = "b";
    QAbstractItemModel* model = grid.model();
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    // Model index (0, 1) is grid cell (2, 1); the edit lands there and leaves its neighbour (1, 1)
    // as it was.
    EXPECT_TRUE(model->setData(model->index(0, 1), "typed", Qt::EditRole));
    EXPECT_EQ(grid.Cells(2, 1).Text(), "typed");
    EXPECT_EQ(grid.Cells(1, 1).Text(), "a");
}

TEST(StringGrid, TakesItsOptionsFromTheDesign)
{
    TStringGrid grid;
    // The options are the design's comma-separated names: goRangeSelect gives a contiguous
    // selection and goEditing lets a key press start an edit.
    grid.SetOptions("goFixedVertLine,goFixedHorzLine,goVertLine,goHorzLine,goRangeSelect,goEditing");
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_TRUE(grid.editTriggers() & QAbstractItemView::AnyKeyPressed);
    EXPECT_TRUE(grid.showGrid());
    // Without those two names the grid falls back to single selection and no editing.
    grid.SetOptions("goVertLine");
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

// ---------------------------------------------------------------- chart and line series

struct ChartWithSeries : testing::Test {
    TChart chart;
    // A series made with the chart joins its list in the order of creation.
    TLineSeries* active = new TLineSeries(&chart);
    TLineSeries* inactive = new TLineSeries(&chart);
    ChartWithSeries() { inactive->SetActive(false); }
};

TEST_F(ChartWithSeries, ListsItsSeriesInTheOrderOfCreation)
{
    EXPECT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(chart.GetSeries(0), active);
    EXPECT_EQ(chart.GetSeries(1), inactive);
    // Indexes outside 0 to SeriesCount() - 1 give nullptr rather than failing.
    EXPECT_EQ(chart.GetSeries(2), nullptr);
    EXPECT_EQ(chart.GetSeries(-1), nullptr);
    EXPECT_EQ(chart.CountActive(), 1);
}

TEST_F(ChartWithSeries, ADeletedSeriesLeavesTheChart)
{
    active->AddXY(1, 1);
    // Deleting a series takes it off the chart's list and out of the drawn chart.
    delete active;
    EXPECT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(chart.GetSeries(0), inactive);
    EXPECT_EQ(chart.CountActive(), 0);
    EXPECT_EQ(chart.chart()->series().size(), 1) << "its line is no longer drawn";
    // The remaining series is inactive, so after Refresh no active series has points and the axes
    // hide.
    chart.Refresh();
    EXPECT_FALSE(chart.AxisX()->isVisible());
}

TEST_F(ChartWithSeries, OrdersPointsByAscendingXKeepingTheOrderOfEqualOnes)
{
    for (double x : {3.0, 1.0, 2.0})
        active->AddXY(x, x * 10);
    // A point whose x equals an existing one goes after it: (2, 99) lands after (2, 20), at index
    // 3.
    active->AddXY(2.0, 99);
    active->AddXY(0.5, 5);
    const std::vector<QPointF> expected = {{0.5, 5}, {1, 10}, {2, 20}, {2, 99}, {3, 30}};
    EXPECT_EQ(PointsOf(*active), expected);
    EXPECT_EQ(active->Count(), 5);
    EXPECT_EQ(active->XValue(3), 2.0);
    EXPECT_EQ(active->YValue(3), 99.0);
    active->Clear();
    EXPECT_EQ(active->Count(), 0);
}

TEST_F(ChartWithSeries, DrawsActiveSeriesOnlyAfterTheCommandReturns)
{
    active->AddXY(1, 1);
    active->AddXY(2, 4);
    inactive->AddXY(1, 100);
    // Adding points does not draw them at once; the drawn line is filled when the event loop runs.
    EXPECT_EQ(DrawnSeries(chart, 0)->count(), 0) << "drawn in one go later";
    QCoreApplication::processEvents();
    EXPECT_EQ(DrawnSeries(chart, 0)->count(), 2);
    EXPECT_TRUE(DrawnSeries(chart, 0)->isVisible());
    EXPECT_FALSE(DrawnSeries(chart, 1)->isVisible());
    // The inactive series' y of 100 does not stretch the y axis, which follows only the active
    // series' y values up to 4.
    EXPECT_LT(chart.AxisY()->max(), 100) << "the axes ignore inactive series";
}

TEST_F(ChartWithSeries, ShowsAxesOnlyWhileAnActiveSeriesHasPoints)
{
    // Refresh updates the axes at once, without waiting for the event loop.
    chart.Refresh();
    EXPECT_FALSE(chart.AxisX()->isVisible());
    active->AddXY(1, 1);
    chart.Refresh();
    EXPECT_TRUE(chart.AxisX()->isVisible());
    active->Clear();
    chart.Refresh();
    EXPECT_FALSE(chart.AxisX()->isVisible());
}

TEST(LineThinning, LeavesShortLinesWhole)
{
    const std::vector<QPointF> points = {{0, 1}, {1, 3}, {2, 2}};
    // Three points against 100 columns need no thinning and come back unchanged.
    EXPECT_EQ(ThinForDrawing(points, 100), points);
}

TEST(LineThinning, KeepsEachPixelColumnsEndsAndExtremes)
{
    std::vector<QPointF> points;
    for (int i = 0; i < 100000; ++i)
        points.emplace_back(i, std::sin(i / 100.0) + (i == 43210 ? 50 : 0) - (i == 777 ? 60 : 0));
    // 100,000 points into 500 columns: at most 4 points a column, so 2,000 at most, yet the spike
    // of +50 at 43210 and the drop of -60 at 777 must survive as their columns' extremes.
    const std::vector<QPointF> kept = ThinForDrawing(points, 500);
    EXPECT_LE(kept.size(), 4u * 500);
    EXPECT_EQ(kept.front(), points.front());
    EXPECT_EQ(kept.back(), points.back());
    EXPECT_NE(std::find(kept.begin(), kept.end(), points[43210]), kept.end()) << "the spike up";
    EXPECT_NE(std::find(kept.begin(), kept.end(), points[777]), kept.end()) << "the spike down";
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](auto& a, auto& b) { return a.x() < b.x(); }));
}

TEST(LineThinning, LeavesOutPointsThatAreNotFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The infinite and NaN points are left out, and the finite ones keep their order.
    const std::vector<QPointF> points = {{0, 1}, {1, inf}, {2, std::nan("")}, {3, 2}};
    const std::vector<QPointF> expected = {{0, 1}, {3, 2}};
    EXPECT_EQ(ThinForDrawing(points, 10), expected);
}

TEST(LineThinning, ALineAcrossTheWholeDoubleRangeIsThinnedInOrder)
{
    // The span from the first to the last x overflows a double.
    std::vector<QPointF> points;
    for (int i = 0; i < 10000; ++i)
        points.emplace_back((i - 5000) * 3.4e304, i % 7);
    const std::vector<QPointF> kept = ThinForDrawing(points, 100);
    EXPECT_LE(kept.size(), 4u * 100);
    EXPECT_EQ(kept.front(), points.front());
    EXPECT_EQ(kept.back(), points.back());
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](auto& a, auto& b) { return a.x() < b.x(); }));
}

// ---------------------------------------------------------------- application

// A receiver whose handler fails.
class TFailingReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        // Only User events throw; every other event goes to the base handler as usual.
        if (event->type() == QEvent::User)
            throw EConvertError("'x' не является правильным числом");
        return QObject::event(event);
    }
};

TEST(Application, ShowsAnErrorThatEscapesAHandlerAndGoesOn)
{
    TFailingReceiver receiver;
    QEvent event(QEvent::User);
    // sendEvent delivers the event at once; the exception's message is shown in a modal box and
    // sendEvent returns, so the program goes on.
    const QString shown = TextOfModalBox([&] { QCoreApplication::sendEvent(&receiver, &event); });
    EXPECT_EQ(shown, "'x' не является правильным числом");
}

// Qt's own texts are Russian like the rest of the program, whatever the
// locale: the file dialog, a field's context menu, a message box's button.
// Numbers still follow the locale.
TEST(Application, ShowsQtsOwnTextsInRussianWhateverTheLocale)
{
    QFileDialog dialog;
    // Qt's own dialog widgets are used instead of the platform's, so its button box can be found
    // and its texts read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Save), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), "&Сохранить");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Отмена");

    QLineEdit field("0,25");
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            actions << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    EXPECT_EQ(actions, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                    "В&ставить", "Удалить", "Выделить всё"}));

    QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Отмена");

    // The default locale still has the system's decimal point, so the Russian texts do not bring
    // Russian number formatting with them.
    EXPECT_EQ(QLocale().decimalPoint(), QLocale::system().decimalPoint());
    // FloatToStr follows the locale: a comma where the locale uses one, a point otherwise.
    EXPECT_EQ(FloatToStr(0.25), CommaLocale() ? "0,25" : "0.25");
}

} // namespace
