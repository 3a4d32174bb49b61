// The chart as the user works with it: zoom by a dragged rectangle and back,
// scroll with the right button, the wheel, the point readout, and the picture
// saved as PNG or SVG.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <memory>

#include "chart_inspection.h"
#include "gui_test_support.h"
#include "toolkit/chart.h"
#include "toolkit/conversions.h"
#include "toolkit/dialogs.h"

namespace {

// A shown chart with one line of a million points: y = sin(x / 1000) for
// x = 0 .. 999 999, and a flat second line y = -2.
class LongLineChart : public testing::Test {
protected:
    // Builds both lines over one shared x array, then shows and refreshes the chart so each test
    // starts from its first, unzoomed view.
    void SetUp() override
    {
        // The x values are handed to both series as one shared vector.
        auto xs = std::make_shared<std::vector<double>>();
        std::vector<double> wave, flat;
        for (int k = 0; k < kPoints; ++k) {
            xs->push_back(k);
            wave.push_back(std::sin(k / 1000.0));
            flat.push_back(-2);
        }
        wave_->SetTitle("A[0]");
        flat_->SetTitle("A[1]");
        wave_->AssignPoints(xs, std::move(wave));
        flat_->AssignPoints(xs, std::move(flat));
        // Refresh runs only once the chart has been shown and its first events handled.
        chart_.resize(600, 400);
        chart_.show();
        QCoreApplication::processEvents();
        chart_.Refresh();
    }

    // Mouse and wheel events go to the viewport, the widget of the view that receives them.
    QWidget* Surface() { return chart_.viewport(); }

    // Where the value (x, y) is drawn, in the coordinates of the chart's surface.
    QPoint PixelOf(double x, double y)
    {
        // Value to chart position, chart to scene, scene to view: this gives the pixel a mouse
        // event must use.
        const QPointF inChart = chart_.chart()->mapToPosition(QPointF(x, y), DrawnSeries(chart_, 0));
        return chart_.mapFromScene(chart_.chart()->mapToScene(inChart));
    }

    void Drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(Surface(), button, Qt::NoModifier, from);
        // A move halfway lets the chart see a drag in progress before the release.
        QTest::mouseMove(Surface(), (from + to) / 2);
        QTest::mouseMove(Surface(), to);
        QTest::mouseRelease(Surface(), button, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }

    static constexpr int kPoints = 1'000'000;
    TChart chart_;
    // Declared after chart_, so the chart exists when each series is constructed with it.
    TLineSeries* wave_ = new TLineSeries(&chart_);
    TLineSeries* flat_ = new TLineSeries(&chart_);
};

TEST_F(LongLineChart, ARectangleDraggedDownRightZoomsInAndShowsTheRealPoints)
{
    // A million points over a few hundred pixels are drawn thinned, well under ten thousand.
    ASSERT_LT(DrawnSeries(chart_, 0)->count(), 10000) << "thinned while it shows every point";
    // Down and right, from (400 000, 1) to (500 000, -1), is the zoom gesture.
    Drag(Qt::LeftButton, PixelOf(400'000, 1), PixelOf(500'000, -1));
    ASSERT_TRUE(chart_.Zoomed());
    EXPECT_LT(DrawnSeries(chart_, 0)->count(), 10000) << "a hundred thousand points in view: thinned again";
    // One unit of slack on each side, since thinning keeps a point beyond each edge.
    for (const QPointF& p : DrawnSeries(chart_, 0)->points())
        ASSERT_TRUE(p.x() >= chart_.AxisX()->min() - 1 && p.x() <= chart_.AxisX()->max() + 1) << p.x();
    Drag(Qt::LeftButton, PixelOf(450'000, 1), PixelOf(455'000, -1));
    Drag(Qt::LeftButton, PixelOf(452'000, 1), PixelOf(452'200, -1));
    const double low = chart_.AxisX()->min(), high = chart_.AxisX()->max();
    // After three zooms the view is about 200 units wide, near enough to the dragged ends.
    EXPECT_NEAR(low, 452'000, 10);
    EXPECT_NEAR(high, 452'200, 10);
    // Every point in view is drawn, and one beyond each edge.
    const QList<QPointF> drawn = DrawnSeries(chart_, 0)->points();
    // Integers between the ends: with low 452 000.3 and high 452 199.8, 452 199 - 452 001 + 1 =
    // 199 points in view.
    const int inView = static_cast<int>(std::floor(high) - std::ceil(low)) + 1;
    // Add the one point beyond each edge, so the line runs to the plot's sides.
    EXPECT_EQ(drawn.size(), inView + 2);
    for (const QPointF& p : drawn) {
        // Exact equality: the drawn points are the stored ones, not values between them.
        EXPECT_EQ(p.y(), std::sin(p.x() / 1000.0)) << p.x();
        EXPECT_GE(p.x(), low - 1);
        EXPECT_LE(p.x(), high + 1);
    }
}

TEST_F(LongLineChart, ARectangleDraggedUpLeftUndoesTheZoom)
{
    const double fullLow = chart_.AxisX()->min(), fullHigh = chart_.AxisX()->max();
    const int fullDrawn = static_cast<int>(DrawnSeries(chart_, 0)->count());
    Drag(Qt::LeftButton, PixelOf(200'000, 0.5), PixelOf(300'000, -0.5));
    ASSERT_TRUE(chart_.Zoomed());
    // Up and left undoes the zoom at once, restoring the first view's ends and drawing exactly.
    Drag(Qt::LeftButton, PixelOf(280'000, -0.4), PixelOf(220'000, 0.4));
    EXPECT_FALSE(chart_.Zoomed());
    EXPECT_EQ(chart_.AxisX()->min(), fullLow);
    EXPECT_EQ(chart_.AxisX()->max(), fullHigh);
    EXPECT_EQ(DrawnSeries(chart_, 0)->count(), fullDrawn);
}

TEST_F(LongLineChart, ADragThatIsNotARectangleDownRightDoesNotZoom)
{
    // Only down-right counts as a zoom; this drag goes up, and the next moves one pixel, which
    // counts as a click.
    Drag(Qt::LeftButton, PixelOf(200'000, -0.5), PixelOf(300'000, 0.5)); // up and right
    EXPECT_FALSE(chart_.Zoomed());
    Drag(Qt::LeftButton, PixelOf(200'000, 0.5), PixelOf(200'000, 0.5) + QPoint(1, 1)); // a click
    EXPECT_FALSE(chart_.Zoomed());
}

TEST_F(LongLineChart, TheRightButtonScrollsAndRethinsTheNewRange)
{
    // Zoomed first, so the view has data on both sides to scroll into.
    Drag(Qt::LeftButton, PixelOf(400'000, 1), PixelOf(500'000, -1));
    const double low = chart_.AxisX()->min(), high = chart_.AxisX()->max();
    const QPoint start = PixelOf(450'000, 0);
    Drag(Qt::RightButton, start, start + QPoint(100, 0));
    // A hundred pixels to the right scrolls the view left, while its width stays within a
    // millionth.
    const double shift = chart_.AxisX()->min() - low;
    EXPECT_LT(shift, 0) << "dragging right shows what lies left";
    EXPECT_NEAR(chart_.AxisX()->max() - chart_.AxisX()->min(), high - low, 1e-6 * (high - low));
    const QList<QPointF> drawn = DrawnSeries(chart_, 0)->points();
    ASSERT_FALSE(drawn.isEmpty());
    // The drawn line reaches both edges, but its first point lies less than a hundredth of the
    // width beyond the left one.
    EXPECT_LE(drawn.front().x(), chart_.AxisX()->min());
    EXPECT_GE(drawn.back().x(), chart_.AxisX()->max());
    EXPECT_GE(drawn.front().x(), chart_.AxisX()->min() - (high - low) / 100);
}

TEST_F(LongLineChart, TheWheelZoomsAboutThePointer)
{
    const QPoint pointer = PixelOf(250'000, 0);
    const double low = chart_.AxisX()->min(), high = chart_.AxisX()->max();
    // The x value under the pointer, mapped back through view, scene and chart.
    const double under =
        chart_.chart()
            ->mapToValue(chart_.chart()->mapFromScene(chart_.mapToScene(pointer)), DrawnSeries(chart_, 0))
            .x();
    // A delta of 120 is one notch of the wheel; one notch narrows the view to 0.8 of its width.
    QWheelEvent wheel(pointer, Surface()->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Surface(), &wheel);
    QCoreApplication::processEvents();
    ASSERT_TRUE(chart_.Zoomed());
    const double newLow = chart_.AxisX()->min(), newHigh = chart_.AxisX()->max();
    EXPECT_NEAR(newHigh - newLow, 0.8 * (high - low), 1e-9 * (high - low));
    // The value under the pointer keeps its place between the ends of the axis.
    EXPECT_NEAR((under - newLow) / (newHigh - newLow), (under - low) / (high - low), 1e-9);
}

TEST_F(LongLineChart, HoveringNearALineReadsOutItsNearestPointFromAllItsPoints)
{
    // The flat line is thinned to the ends of its pixel columns; the readout
    // finds the point under the pointer among all of them.
    const QPoint pointer = PixelOf(123'457, -2) - QPoint(0, 3);
    // Three pixels above the flat line at -2 still reads that line out.
    const QString text = chart_.ReadoutAt(pointer);
    ASSERT_TRUE(text.startsWith("A[1]\nX = ")) << text.toStdString();
    const double x = StrToFloat(text.section('\n', 1, 1).mid(4));
    EXPECT_EQ(text, "A[1]\nX = " + FloatToStr(x) + "\nY = " + FloatToStr(-2));
    // The x span of one pixel of the plot; the readout must lie within it of 123 457.
    const double pixel = (chart_.AxisX()->max() - chart_.AxisX()->min()) / chart_.chart()->plotArea().width();
    EXPECT_LE(std::abs(x - 123'457), pixel);
    const QList<QPointF> drawn = DrawnSeries(chart_, 1)->points();
    // The point read is not among those drawn, so the readout searched the full series.
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [x](const QPointF& p) { return p.x() == x; }), 0)
        << "a point the thinned drawing does not hold";

    QMouseEvent hover(QEvent::MouseMove, pointer, Surface()->mapToGlobal(pointer), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Surface(), &hover);
    const auto* tip = chart_.findChild<QLabel*>("readout");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), text);
    // The tip is placed wholly inside the viewport.
    EXPECT_TRUE(chart_.viewport()->rect().contains(tip->geometry()));
    EXPECT_EQ(chart_.ReadoutAt(PixelOf(123'457, -1.5)), "") << "away from the lines";
    QMouseEvent away(QEvent::MouseMove, PixelOf(123'457, -1.5), Surface()->mapToGlobal(PixelOf(123'457, -1.5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Surface(), &away);
    // Moving away from the lines hides the tip again.
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(LongLineChart, TheContextMenuOffersToCopyAndSaveThePicture)
{
    QStringList texts;
    // The menu runs its own event loop, so a timer set before the click fires inside it to read
    // and close the menu.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                texts << action->text();
            menu->close();
        }
    });
    const QPoint at = PixelOf(100'000, 0);
    QTest::mousePress(Surface(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(Surface(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(texts, QStringList({"Копировать изображение", "Сохранить изображение…"}));
    // A right click without a drag leaves the view unzoomed.
    EXPECT_FALSE(chart_.Zoomed());
}

TEST_F(LongLineChart, ThePictureIsSavedAsPngAndSvgAndReadsBack)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("chart.png"), svg = dir.filePath("chart.svg");
    ASSERT_TRUE(chart_.SaveImageAs(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // A 600 by 400 chart gives an 1800 by 1200 PNG.
    EXPECT_EQ(image.size(), chart_.size() * 3) << "drawn at three times its size";
    ASSERT_TRUE(chart_.SaveImageAs(svg));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    // The SVG's view box is the viewport's rectangle, so it opens at the chart's own size.
    EXPECT_EQ(renderer.viewBox(), chart_.viewport()->rect());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"chart.png", "chart.svg"})) << "no leftovers";
}

// The menu's Save asks through the question the grid's Save asks; a name
// without the extension of a picture gets the one of the kind chosen.
TEST_F(LongLineChart, SavingFromTheMenuAsksForTheNameAndAddsTheChosenExtension)
{
    struct TCase {
        const char* answered;
        int filter;
        const char* saved; // empty: nothing is saved
    };
    // Filter 0 is PNG and 1 is SVG; a name already ending in .png or .svg, in any case, is kept,
    // any other gets the chosen extension added, and an empty answer saves nothing.
    const TCase cases[] = {
        {"picture", 1, "picture.svg"},     {"picture", 0, "picture.png"},         {"picture.svg", 0, "picture.svg"},
        {"picture.PNG", 1, "picture.PNG"}, {"picture.jpg", 0, "picture.jpg.png"}, {"", 0, ""},
    };
    for (const TCase& c : cases) {
        QTemporaryDir dir;
        TSaveQuestion asked;
        // The empty case answers with an empty path, and then no file may appear.
        const TSaveAnswer answer{*c.answered ? dir.filePath(c.answered) : QString(), c.filter};
        // The save question is answered here instead of by a dialog, and the question asked is
        // kept for the checks.
        SetSaveFileNameQuestion([&](QWidget*, const TSaveQuestion& question) {
            asked = question;
            return answer;
        });
        // Triggers Save from inside the menu's loop, which then asks the question answered above.
        QTimer::singleShot(50, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == "Сохранить изображение…")
                    action->trigger();
            menu->close();
        });
        const QPoint at = PixelOf(100'000, 0);
        QTest::mousePress(Surface(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(Surface(), Qt::RightButton, Qt::NoModifier, at);
        // Cleared before the checks, so a failing check leaves no answer set for later tests.
        SetSaveFileNameQuestion({});

        SCOPED_TRACE(c.answered);
        EXPECT_EQ(asked.caption, "Сохранить изображение");
        EXPECT_EQ(asked.filters, QStringList({"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"}));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        if (!*c.saved) {
            EXPECT_TRUE(files.isEmpty());
            continue;
        }
        ASSERT_EQ(files, QStringList({c.saved}));
        const QString path = dir.filePath(c.saved);
        // The content follows the saved name: picture.PNG, chosen with the SVG filter, must still
        // load as PNG.
        if (QString(c.saved).endsWith(".svg"))
            EXPECT_TRUE(QSvgRenderer(path).isValid());
        else
            EXPECT_FALSE(QImage(path, "PNG").isNull());
    }
}

TEST_F(LongLineChart, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft)
{
    QTemporaryDir dir;
    // The folder "missing" does not exist, so the file cannot be created.
    const QString path = dir.filePath("missing/chart.png");
    bool saved = true;
    // TextOfModalBox returns the text of the message box that the failed save shows.
    const QString box = TextOfModalBox([&] { saved = chart_.SaveImageAs(path); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(box, "Не удалось сохранить изображение в файл «" + QDir::toNativeSeparators(path) + "».");
    // Not even the missing folder is created.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
