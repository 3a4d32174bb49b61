// What the grid shows on the screen, read off the window's painted pixels: the
// model holding a text is not enough, the cell must have been drawn anew.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "gui_test_support.h"
#include "window_fixture.h"

namespace {

class GridOnScreen : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        EnterInputs(TInputs{});
        corner_ = Form1->StringGrid1->findChild<QAbstractButton*>();
        ASSERT_NE(corner_, nullptr);
    }

    // The pixels of the widget's area as the window's surface holds them now
    // (what is on the screen), after the pending drawing has been done.
    static QImage OnScreen(const QWidget* widget)
    {
        QCoreApplication::processEvents();
        QTest::qWait(20);
        const QPoint at = widget->mapTo(Form1, QPoint(0, 0));
        const QPixmap shot =
            Form1->screen()->grabWindow(Form1->winId(), at.x(), at.y(), widget->width(), widget->height());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels dark enough to be text: the headers are drawn light.
    static int DarkPixels(const QImage& image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 96;
        return dark;
    }

    // The corner on the screen is the corner drawn now, and text shows in it
    // or not.
    void ExpectCornerShown(bool withText)
    {
        const QImage shown = OnScreen(corner_);
        EXPECT_EQ(shown, corner_->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the corner on the screen is not the one drawn now";
        if (withText)
            EXPECT_GT(DarkPixels(shown), 20) << "no text in the corner";
        else
            EXPECT_EQ(DarkPixels(shown), 0) << "text in the corner";
    }

    QAbstractButton* corner_ = nullptr;
};

TEST_F(GridOnScreen, TheCornerIsEmptyAtStartShowsXAAfterExecuteAndIsEmptyAfterClear)
{
    ExpectCornerShown(false);
    ASSERT_EQ(Click(Form1->Button2), "");
    ASSERT_EQ(Form1->StringGrid1->Cells(0, 0).Text(), "X/A");
    ExpectCornerShown(true);
    Click(Form1->Button1);
    ExpectCornerShown(false);
    ASSERT_EQ(Click(Form1->Button2), "'' не является правильным числом");
    ExpectCornerShown(false);
}

// The corner's text is drawn as the headers' texts are: it is the width of
// "X/A" drawn in the header's font, in the header's text colour.
TEST_F(GridOnScreen, TheCornerShowsItsTextLikeTheOtherHeaders)
{
    ASSERT_EQ(Click(Form1->Button2), "");
    const QImage corner = OnScreen(corner_);
    int left = corner.width(), right = -1;
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x)
            if (qGray(corner.pixel(x, y)) < 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left) << "no text in the corner";
    const int textWidth = QFontMetrics(Form1->StringGrid1->horizontalHeader()->font()).horizontalAdvance("X/A");
    EXPECT_NEAR(right - left + 1, textWidth, 3);
}

} // namespace
