// What a screen reader reads of the window, through Qt's accessibility
// interfaces: every field named by the label beside it, the pictures, the
// table and the chart named and described; and the pictures drawn for the
// screen's scale. The same window is read over AT-SPI in accessibility_under_xvfb.sh.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <utility>
#include <vector>

#include "formulas.h"
#include "gui_test_support.h"
#include "window_fixture.h"

namespace {

// Qt's interface for the object, or null where Qt has none; every check below reads the window
// through this.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

TEST_F(MainWindow, EveryFieldIsNamedAndLabelledByTheLabelBesideIt)
{
    // Each edit with the label expected to name it; a field passes only if its Name is the label's
    // text and its only Label relation points to that same label.
    const std::vector<std::pair<QWidget*, QLabel*>> fields = {
        {Form1->Edit1, Form1->Label6},   {Form1->Edit2, Form1->Label7},   {Form1->Edit3, Form1->Label8},
        {Form1->Edit4, Form1->Label10},  {Form1->Edit5, Form1->Label11},  {Form1->Edit6, Form1->Label12},
        {Form1->Edit7, Form1->Label16},  {Form1->Edit8, Form1->Label17},  {Form1->Edit9, Form1->Label18},
        {Form1->Edit10, Form1->Label19}, {Form1->Edit11, Form1->Label20}, {Form1->Edit12, Form1->Label21}};
    for (const auto& [field, label] : fields) {
        // A failure names the edit by its objectName, since the loop would otherwise hide which
        // pair failed.
        SCOPED_TRACE(field->objectName().toStdString());
        QAccessibleInterface* read = Accessible(field);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), label->text());
        const auto labelledBy = read->relations(QAccessible::Label);
        // Exactly one relation: no label, or a second label, fails here before the object is
        // compared.
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first->object(), label);
    }
}

TEST_F(MainWindow, PicturesTableAndChartAreNamedAndDescribed)
{
    EXPECT_EQ(Accessible(Form1->Image1)->text(QAccessible::Name), "Уравнение");
    // Only the start of the description is fixed, and it must use the Unicode minus and
    // superscript two, not ASCII look-alikes.
    EXPECT_TRUE(Accessible(Form1->Image1)->text(QAccessible::Description).startsWith("e^(−x) + x² − 2 = 0"));
    EXPECT_EQ(Accessible(Form1->Image2)->text(QAccessible::Name), "Функция");
    EXPECT_TRUE(Accessible(Form1->Image2)->text(QAccessible::Description).contains("x³ / √(a·x + b²)"));
    EXPECT_EQ(Accessible(Form1->StringGrid1)->text(QAccessible::Name), "Таблица значений функции");
    // The Table role goes with the table interface that the next test reads the cells through.
    EXPECT_EQ(Accessible(Form1->StringGrid1)->role(), QAccessible::Table);
    EXPECT_EQ(Accessible(Form1->Chart1)->text(QAccessible::Name), "График функции");
    // Before Execute the chart holds no lines, so this is the empty-chart description, the same
    // one Clear brings back.
    EXPECT_EQ(Accessible(Form1->Chart1)->text(QAccessible::Description), "Линий нет.");
}

TEST_F(MainWindow, TheTablesCellsAreReadWithTheirHeadersAfterExecute)
{
    // Default inputs and Execute fill the grid; with them it has 20 rows and 4 columns.
    EnterInputs(TInputs{});
    Click(Form1->Button2);
    QAccessibleTableInterface* table = Accessible(Form1->StringGrid1)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->columnCount(), 4);
    QAccessibleInterface* cell = table->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    // Cell (0, 0) is the value for the headers X[0]=-2 and A[0]=1 checked below.
    EXPECT_EQ(cell->text(QAccessible::Name), Localized("5,12855"));
    // The header cells are made for the caller, who deletes them.
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    const QList<QAccessibleInterface*> row = place->rowHeaderCells(), column = place->columnHeaderCells();
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row.front()->text(QAccessible::Name), "X[0]=-2");
    ASSERT_EQ(column.size(), 1);
    EXPECT_EQ(column.front()->text(QAccessible::Name), "A[0]=1");
    // Registering hands each header to Qt's registry first, so deleteAccessibleInterface can both
    // drop its entry and free it.
    for (QAccessibleInterface* header : row + column)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
}

TEST_F(MainWindow, TheChartsDescriptionFollowsExecuteZoomAndClear)
{
    // Asks Qt for the interface afresh on each call, so each check reads the description as it
    // stands after the last action.
    auto description = [] { return Accessible(Form1->Chart1)->text(QAccessible::Description); };
    EnterInputs(TInputs{});
    Click(Form1->Button2);
    // The default inputs give four lines over X from -2 to 3 and Y from -20 to 10; undoing the
    // zoom must bring back exactly this text.
    const QString shown = "Линий: 4 (A[0], A[1], A[2], A[3]). Ось X от -2 до 3, ось Y от -20 до 10.";
    EXPECT_EQ(description(), shown);
    Form1->Chart1->ZoomTo(QRectF(QPointF(-1, -5), QPointF(0.5, 5)));
    // The description is checked only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(description(),
              "Линий: 4 (A[0], A[1], A[2], A[3]). Ось X от -1 до " + Localized("0,5") + ", ось Y от -5 до 5.");
    Form1->Chart1->UndoZoom();
    QCoreApplication::processEvents();
    EXPECT_EQ(description(), shown);
    Click(Form1->Button1);
    EXPECT_EQ(description(), "Линий нет.");
}

TEST_F(MainWindow, ThePicturesAtScaleOneAreTheStoredOnes)
{
    // Only at scale 1 does the grabbed pixmap have one pixel per pixel of the stored picture.
    if (Form1->devicePixelRatioF() != 1)
        GTEST_SKIP() << "the screen's scale is not 1";
    for (const auto& [picture, stored] :
         {std::pair{Form1->Image1, ":/pictures/equation.jpg"}, std::pair{Form1->Image2, ":/pictures/function.jpg"}}) {
        // Both sides go to RGB32 so that the comparison turns on the pixels, not on the format
        // each was loaded or grabbed in.
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, QImage(stored).convertToFormat(QImage::Format_RGB32)) << stored;
    }
}

// The share of half-tone pixels (grey 64..191) to dark ones (below 64): a
// picture scaled up from a coarser one has many more half tones.
double HalfTonesPerDark(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // Counted as doubles so the share is a real quotient: 300 half-tone and 100 dark pixels give
    // 3.
    double dark = 0, half = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            // The grey level runs from 0 to 255; 192 and above counts as neither dark nor
            // half-tone.
            const int g = grey.pixelColor(x, y).value();
            dark += g < 64;
            half += g >= 64 && g < 192;
        }
    return half / dark;
}

// Run with QT_SCALE_FACTOR=2 (and skipped at other scales).
TEST(PicturesAtScale2, AreDrawnForTheScaleAtTheirSizeAndPlace)
{
    if (qApp->devicePixelRatio() != 2)
        GTEST_SKIP() << "run with QT_SCALE_FACTOR=2";
    TForm1 form;
    form.show();
    // The form is shown and its events run so the pictures have their size before they are
    // grabbed.
    QCoreApplication::processEvents();
    for (const auto& [picture, drawing] :
         {std::pair{form.Image1, &EquationPicture}, std::pair{form.Image2, &FunctionPicture}}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        // Sizes and places are in logical pixels: the scale doubles the pixels, not the layout.
        EXPECT_EQ(picture->geometry(), picture == form.Image1 ? QRect(24, 32, 301, 48) : QRect(376, 32, 353, 100));
        const QPixmap shown = picture->grab();
        EXPECT_EQ(shown.devicePixelRatio(), 2);
        EXPECT_EQ(shown.size(), picture->size() * 2);
        // The picture drawn for scale 2 must be what the widget shows, pixel for pixel.
        const QImage drawn = drawing(2).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32), drawn);
        const QImage scaledUp = QImage(picture == form.Image1 ? ":/pictures/equation.jpg" : ":/pictures/function.jpg")
                                    .scaled(picture->size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Sharp means fewer than half the half-tones per dark pixel of the stored picture scaled
        // up smoothly to the same size.
        EXPECT_LT(HalfTonesPerDark(drawn), HalfTonesPerDark(scaledUp) / 2) << "sharper than the picture scaled up";
    }
}

} // namespace
