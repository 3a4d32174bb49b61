// The main window as its design makes it, before any command.

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>
#include <QWindow>

#include "gui_test_support.h"
#include "window_fixture.h"

namespace {

// The designed place and size belong to the outer frame, while geometry() is the client area, so
// the expected client rect is the frame rect shrunk by the frame margins the window handle
// reports; with 2 pixels on every side, 437, 73, 768, 625 becomes 439, 75, 764, 621.
TEST_F(MainWindow, OpensAtItsPlaceWithItsTitleAndSize)
{
    EXPECT_EQ(Form1->windowTitle(), "Fentra: Вычисление таблицы значений функции.");
    // 768 x 625 is the outer size: the frame (Qt's offscreen screen draws one
    // of 2 pixels) is taken from the client area.
    EXPECT_EQ(Form1->frameGeometry(), QRect(437, 73, 768, 625));
    const QMargins frame = Form1->windowHandle()->frameMargins();
    EXPECT_EQ(Form1->geometry(), QRect(437, 73, 768, 625) - frame);
    // The window's background is the designed light blue, read from its palette.
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(166, 202, 240));
}

TEST_F(MainWindow, UsesVerdanaOfSixteenPixelsOrItsStandIn)
{
    // family() and pixelSize() give the font as requested, which stays Verdana even where it is
    // not installed.
    EXPECT_EQ(Form1->font().family(), "Verdana");
    EXPECT_EQ(Form1->font().pixelSize(), 16);
    // QFontInfo reads the font actually resolved for a field, so this checks that the 16 pixels
    // reach the child controls and not only the window.
    EXPECT_EQ(QFontInfo(Form1->Edit1->font()).pixelSize(), 16);
    // The resolved family may differ from the requested one, so either Verdana or its substitute
    // is accepted.
    const QString shown = QFontInfo(Form1->font()).family();
    EXPECT_TRUE(shown == "Verdana" || shown == "DejaVu Sans") << shown.toStdString();
    // Only the listed styles are checked per label: the two section headings bold italic, the
    // argument heading italic alone, the two upper-case headings underlined, and Label1 plain.
    EXPECT_TRUE(Form1->Label15->font().bold() && Form1->Label15->font().italic());
    EXPECT_TRUE(Form1->Label5->font().bold() && Form1->Label5->font().italic());
    EXPECT_TRUE(Form1->Label14->font().italic() && !Form1->Label14->font().bold());
    EXPECT_TRUE(Form1->Label3->font().underline());
    EXPECT_TRUE(Form1->Label4->font().underline());
    EXPECT_FALSE(Form1->Label1->font().bold() || Form1->Label1->font().italic() || Form1->Label1->font().underline());
    // Making Label15 bold and italic must not change its pixel size.
    EXPECT_EQ(Form1->Label15->font().pixelSize(), 16);
}

// A child's object name and its geometry in the parent's coordinates.
struct Placed {
    const char* name;
    QRect geometry;
};

TEST_F(MainWindow, PlacesEveryControlAsDesigned)
{
    const Placed controls[] = {
        {"Edit7", {48, 160, 57, 26}},     {"Edit8", {48, 192, 57, 26}},    {"Edit9", {288, 160, 81, 26}},
        {"Edit10", {288, 192, 81, 26}},   {"Edit1", {176, 288, 81, 26}},   {"Edit2", {176, 320, 81, 26}},
        {"Edit3", {176, 352, 81, 26}},    {"Edit4", {160, 424, 81, 26}},   {"Edit5", {160, 456, 81, 26}},
        {"Edit6", {160, 488, 81, 26}},    {"Edit11", {560, 184, 153, 26}}, {"Edit12", {560, 216, 153, 26}},
        {"Image1", {24, 32, 301, 48}},    {"Image2", {376, 32, 353, 100}}, {"StringGrid1", {368, 280, 369, 129}},
        {"Button1", {8, 536, 97, 33}},    {"Button2", {120, 536, 99, 33}}, {"Button3", {232, 536, 97, 33}},
        {"Chart1", {368, 424, 369, 153}},
    };
    for (const Placed& c : controls) {
        // findChild searches the window's whole widget tree by object name, so a control nested in
        // another widget is still found.
        auto* widget = Form1->findChild<QWidget*>(c.name);
        // ASSERT ends the test at the first missing control, so geometry() is never called on a
        // null pointer.
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
}

TEST_F(MainWindow, KeepsItsControlsInPlaceWhenResized)
{
    const QRect button = Form1->Button2->geometry();
    const QRect chart = Form1->Chart1->geometry();
    // The new size is larger than the designed one in both directions.
    Form1->resize(1000, 800);
    // Handling the pending resize events first means any layout would already have moved the
    // controls before they are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->Button2->geometry(), button);
    EXPECT_EQ(Form1->Chart1->geometry(), chart);
}

// A label's object name, its top-left position and its expected caption.
struct Caption {
    const char* name;
    QPoint place;
    const char* text;
};

TEST_F(MainWindow, LabelsTheFieldsAndSizeTheLabelsToTheirCaptions)
{
    const Caption labels[] = {
        {"Label1", {120, 8}, "Уравнение:"},
        {"Label2", {504, 8}, "Функция:"},
        {"Label3", {96, 96}, "ВХОДНЫЕ ДАННЫЕ:"},
        {"Label15", {72, 128}, "Для решения уравнения:"},
        {"Label16", {8, 160}, "C ="},
        {"Label17", {8, 192}, "D ="},
        {"Label18", {128, 160}, "Погрешность Eps"},
        {"Label19", {128, 192}, "Число циклов Km"},
        {"Label5", {72, 232}, "Для табулирования:"},
        {"Label14", {64, 256}, "Значения аргумента:"},
        {"Label6", {24, 288}, "Начальное Xn"},
        {"Label7", {24, 320}, "Шаг Dx"},
        {"Label8", {24, 352}, "Кол-во зн. арг N"},
        {"Label9", {32, 392}, "Значения параметра \u0410:"},
        {"Label10", {32, 424}, "Начальное An"},
        {"Label11", {32, 456}, "Конечное Ak"},
        {"Label12", {32, 488}, "Шаг Da"},
        {"Label4", {448, 152}, "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ:"},
        {"Label20", {392, 184}, "Корень уравнения"},
        {"Label21", {480, 216}, "Невязка"},
        {"Label13", {448, 256}, "Таблица значений функции:"},
    };
    for (const Caption& c : labels) {
        auto* label = Form1->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        // The captions are UTF-8 literals, so they are converted with fromUtf8 before being
        // compared with the label text.
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(label->pos(), c.place) << c.name;
        // The height is fixed at 18 for every label, while the width below follows each caption.
        EXPECT_EQ(label->height(), 18) << c.name;
        // A width equal to the width of sizeHint means the label was sized to its own caption,
        // neither cut off nor padded.
        EXPECT_EQ(label->width(), label->sizeHint().width()) << c.name;
    }
}

TEST_F(MainWindow, OffersTheStoredInputsAndEmptyResults)
{
    const TInputs stored;
    // The ten input fields come in the order StateOfWindow lists them, then the two result fields,
    // both empty before any run.
    const QStringList expected = {stored.Xn, stored.Dx, stored.N,   stored.An, stored.Ak, stored.Da,
                                  stored.C,  stored.D,  stored.Eps, stored.Km, "",        ""};
    EXPECT_EQ(StateOfWindow().fields, expected) << "the design's texts, whatever the locale";
}

TEST_F(MainWindow, ShowsTheFormulaPicturesAtTheirOwnSize)
{
    // Each formula picture is compared with its own designed size, and the label holding it must
    // be that same size, so the picture is shown unscaled.
    for (auto [label, size] : {std::pair{Form1->Image1, QSize(301, 48)}, std::pair{Form1->Image2, QSize(353, 100)}}) {
        const QPixmap picture = label->pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), size);
        EXPECT_EQ(label->size(), size);
    }
}

TEST_F(MainWindow, StartsWithAnEmptyFiveByFiveGrid)
{
    const TStringGrid* grid = Form1->StringGrid1;
    // Both counts include the fixed row and column, which the grid shows as headers.
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->DefaultColWidth(), 90);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_NE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // 25 empty texts: every one of the 5 by 5 cells, the fixed ones included.
    EXPECT_EQ(StateOfWindow().cells, QStringList(25, QString()));
}

// A series' designed colour and whether it starts active.
struct SeriesDesign {
    QColor color;
    bool active;
};

TEST_F(MainWindow, StartsWithSevenEmptySeriesOfWhichFourAreActive)
{
    const TChart* chart = Form1->Chart1;
    EXPECT_EQ(chart->ChartTitle(), "График функции");
    EXPECT_FALSE(chart->BackWallFilled());
    ASSERT_EQ(chart->SeriesCount(), 7);
    // Only the first four series are active; the last three exist but are not drawn.
    EXPECT_EQ(chart->CountActive(), 4);
    const SeriesDesign design[] = {{QColor(255, 0, 0), true},      {QColor(0, 128, 0), true},
                                   {QColor(255, 255, 0), true},    {QColor(0, 0, 255), true},
                                   {QColor(255, 255, 255), false}, {QColor(128, 128, 128), false},
                                   {QColor(255, 0, 255), false}};
    TLineSeries* const named[] = {Form1->Series1, Form1->Series2, Form1->Series3, Form1->Series4,
                                  Form1->Series5, Form1->Series6, Form1->Series7};
    for (int i = 0; i < 7; ++i) {
        const TLineSeries* series = chart->GetSeries(i);
        // GetSeries indexes the series in the order the named members were made.
        EXPECT_EQ(series, named[i]) << i;
        EXPECT_EQ(series->SeriesColor(), design[i].color) << i;
        EXPECT_EQ(series->Active(), design[i].active) << i;
        EXPECT_EQ(series->Title(), "") << i;
        EXPECT_EQ(series->Count(), 0) << i;
        EXPECT_FALSE(series->PointerVisible());
        EXPECT_FALSE(series->MarksVisible());
    }
    // No series has points yet, so the axes stay hidden and only the chart title shows.
    EXPECT_FALSE(chart->AxisX()->isVisible()) << "only the title is shown";
}

TEST_F(MainWindow, TabsThroughTheInputsThenGridButtonsAndTheRest)
{
    const QStringList order = {"Edit1",       "Edit2",   "Edit3",   "Edit4",   "Edit5", "Edit6",
                               "StringGrid1", "Button1", "Button2", "Button3", "Edit7", "Edit8",
                               "Edit9",       "Edit10",  "Edit11",  "Edit12",  "Chart1"};
    QStringList walked;
    // The walk starts at Edit1 and follows the focus chain until it comes back round to Edit1.
    QWidget* widget = Form1->Edit1;
    do {
        // Widgets that are not in the list, such as labels or a control's inner parts, are
        // skipped, and each name is recorded only once, so the check covers the relative order of
        // the listed controls alone.
        if (order.contains(widget->objectName()) && !walked.contains(widget->objectName()))
            walked << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Form1->Edit1);
    EXPECT_EQ(walked, order);
}

TEST_F(MainWindow, CloseButtonClosesTheWindow)
{
    // The Close button hides the window; the test checks only that it is no longer visible.
    Click(Form1->Button3);
    EXPECT_FALSE(Form1->isVisible());
}

} // namespace
