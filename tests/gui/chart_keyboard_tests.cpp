// The chart and the grid by keyboard: zoom, scroll and the first view again
// by keys on the focused chart, the readout stepped along a line and given to
// the screen reader as the chart's description (the event a screen reader
// hears is checked over AT-SPI under Xvfb), and the context menus opened by
// Shift+F10 and the menu key.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include "gui_test_support.h"
#include "toolkit/conversions.h"
#include "window_fixture.h"

namespace {

struct TRanges {
    double xLow, xHigh, yLow, yHigh;
    bool operator==(const TRanges&) const = default;
};

class ChartKeys : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        EnterInputs(TInputs{});
        Click(Form1->Button2);
        chart_ = Form1->Chart1;
        // A click on the chart, without a drag, gives it the focus.
        QTest::mouseClick(chart_->viewport(), Qt::LeftButton, Qt::NoModifier, chart_->viewport()->rect().center());
        QCoreApplication::processEvents();
        first_ = Ranges();
    }

    // The key where the focus is, through the window as the platform gives it.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form1->windowHandle(), key, modifiers);
        QCoreApplication::processEvents(); // the chart draws from the event loop
    }

    TRanges Ranges() const
    {
        return {chart_->AxisX()->min(), chart_->AxisX()->max(), chart_->AxisY()->min(), chart_->AxisY()->max()};
    }

    QLabel* Tip() const { return chart_->findChild<QLabel*>("readout"); }

    TChart* chart_ = nullptr;
    TRanges first_{};
};

TEST_F(ChartKeys, AClickWithoutADragFocusesTheChartAndLeavesItsView)
{
    EXPECT_EQ(QApplication::focusWidget(), chart_);
    EXPECT_FALSE(chart_->Zoomed());
    EXPECT_EQ(first_, (TRanges{-2, 3, -20, 10}));
}

// Plus held down zooms on until the view is a few units in the last place of
// its values wide; the chart keeps answering, and Home brings the first view.
TEST_F(ChartKeys, PlusHeldDownZoomsAsFarAsTheDoublesGoAndHomeStillWorks)
{
    for (int i = 0; i < 400; ++i)
        Press(Qt::Key_Plus);
    const TRanges deep = Ranges();
    EXPECT_LT(deep.xHigh - deep.xLow, 1e-12);
    EXPECT_TRUE(chart_->Zoomed());
    Press(Qt::Key_Home);
    EXPECT_EQ(Ranges(), first_);
}

TEST_F(ChartKeys, PlusAndMinusZoomAboutTheMiddleAndHomeShowsTheFirstViewExactly)
{
    const QImage before = chart_->grab().toImage();
    const double width = first_.xHigh - first_.xLow, height = first_.yHigh - first_.yLow;
    const double middleX = (first_.xLow + first_.xHigh) / 2, middleY = (first_.yLow + first_.yHigh) / 2;
    auto expectShown = [&](double part) {
        const TRanges r = Ranges();
        EXPECT_NEAR(r.xHigh - r.xLow, width * part, width * 1e-3);
        EXPECT_NEAR(r.yHigh - r.yLow, height * part, height * 1e-3);
        EXPECT_NEAR((r.xLow + r.xHigh) / 2, middleX, width * 0.01);
        EXPECT_NEAR((r.yLow + r.yHigh) / 2, middleY, height * 0.01);
    };
    Press(Qt::Key_Plus, Qt::ShiftModifier);
    ASSERT_TRUE(chart_->Zoomed());
    expectShown(0.8);
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    expectShown(0.64);
    Press(Qt::Key_Minus);
    expectShown(0.8);
    Press(Qt::Key_Minus, Qt::KeypadModifier);
    Press(Qt::Key_Minus);
    expectShown(1.25);
    Press(Qt::Key_Home);
    EXPECT_FALSE(chart_->Zoomed());
    EXPECT_EQ(Ranges(), first_);
    EXPECT_EQ(chart_->grab().toImage(), before) << "the first view as it was drawn";
    EXPECT_EQ(QApplication::focusWidget(), chart_);
}

TEST_F(ChartKeys, ArrowKeysScrollATenthOfThePlot)
{
    const double width = first_.xHigh - first_.xLow, height = first_.yHigh - first_.yLow;
    Press(Qt::Key_Right);
    EXPECT_NEAR(Ranges().xLow, first_.xLow + width / 10, width * 1e-3) << "shows what lies right";
    EXPECT_NEAR(Ranges().xHigh - Ranges().xLow, width, width * 1e-9);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_NEAR(Ranges().xLow, first_.xLow - width / 10, width * 1e-3);
    Press(Qt::Key_Up);
    EXPECT_NEAR(Ranges().yLow, first_.yLow + height / 10, height * 1e-3) << "shows what lies above";
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_NEAR(Ranges().yLow, first_.yLow - height / 10, height * 1e-3);
    EXPECT_EQ(QApplication::focusWidget(), chart_) << "the arrows do not move the focus";
}

TEST_F(ChartKeys, CtrlArrowsStepTheReadoutAlongALineAndTellTheScreenReader)
{
    Press(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_NE(Tip(), nullptr);
    ASSERT_TRUE(Tip()->isVisible());
    const QString first = Tip()->text();
    const QString title = first.section('\n', 0, 0);
    ASSERT_TRUE(title.startsWith("A[")) << first.toStdString();
    const double x = StrToFloat(first.section('\n', 1, 1).mid(4));
    Press(Qt::Key_Right, Qt::ControlModifier);
    const QString next = Tip()->text();
    EXPECT_EQ(next.section('\n', 0, 0), title) << "the same line";
    EXPECT_EQ(StrToFloat(next.section('\n', 1, 1).mid(4)), x + 0.25) << "its next point";
    // The tip is the hover's: the pointer at the point reads the same out.
    const QPointF value(x + 0.25, StrToFloat(next.section('\n', 2, 2).mid(4)));
    const QPointF inChart = chart_->chart()->mapToPosition(value, chart_->chart()->series().front());
    EXPECT_EQ(chart_->ReadoutAt(chart_->mapFromScene(chart_->chart()->mapToScene(inChart))), next);
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Tip()->text(), first);

    const QString spoken = QString(first).replace('\n', ", ");
    EXPECT_EQ(chart_->accessibleDescription(), spoken);
    EXPECT_EQ(QApplication::focusWidget(), chart_);
}

TEST_F(ChartKeys, TheReadoutStopsAtTheLastPointInView)
{
    for (int k = 0; k < 40; ++k)
        Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(StrToFloat(Tip()->text().section('\n', 1, 1).mid(4)), 2.75);
    Press(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_FALSE(Tip()->isVisible()) << "a new view hides the readout";
    EXPECT_TRUE(chart_->accessibleDescription().startsWith(QString::fromUtf8("Линий: 4")));
}

// The menu key as the X11 platform gives it: a context menu event from the
// keyboard to the focused control.
void PressMenuKey()
{
    QWidget* focus = QApplication::focusWidget();
    const QPoint at = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

// The texts of the menu the action opens, which is then closed.
QStringList MenuOpenedBy(const std::function<void()>& action)
{
    QStringList texts;
    QTimer::singleShot(50, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* item : menu->actions())
                texts << item->text().section(u'\t', 0, 0);
            menu->close();
        }
    });
    action();
    QCoreApplication::processEvents();
    return texts;
}

TEST_F(ChartKeys, ShiftF10AndTheMenuKeyOpenTheContextMenusOfTheChartAndTheGrid)
{
    const QStringList chartMenu = {"Копировать изображение", "Сохранить изображение…"};
    const QStringList gridMenu = {"Копировать", "Выделить всё", "Сохранить как CSV…"};
    EXPECT_EQ(MenuOpenedBy([] { Press(Qt::Key_F10, Qt::ShiftModifier); }), chartMenu);
    EXPECT_EQ(MenuOpenedBy(PressMenuKey), chartMenu);
    Form1->StringGrid1->setFocus();
    EXPECT_EQ(MenuOpenedBy([] { Press(Qt::Key_F10, Qt::ShiftModifier); }), gridMenu);
    EXPECT_EQ(MenuOpenedBy(PressMenuKey), gridMenu);
    EXPECT_FALSE(Form1->StringGrid1->isPersistentEditorOpen(Form1->StringGrid1->currentIndex()));
}

} // namespace
