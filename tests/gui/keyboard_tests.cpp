// The window driven by the keyboard: the tab order, typing into the grid and
// pressing a button with Space.

#include <QApplication>
#include <QTest>

#include "gui_test_support.h"
#include "window_fixture.h"

namespace {

const QStringList kTabOrder = {"Edit1",       "Edit2",   "Edit3",   "Edit4",   "Edit5", "Edit6",
                               "StringGrid1", "Button1", "Button2", "Button3", "Edit7", "Edit8",
                               "Edit9",       "Edit10",  "Edit11",  "Edit12",  "Chart1"};

class Keyboard : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }

    static QString Focused()
    {
        const QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }

    // Presses the key where the focus is and says where the focus went. Shift+Tab
    // comes from the platforms as Backtab with Shift.
    static QString Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents(); // Return ends editing from the event loop
        return Focused();
    }

    // Types the text key by key, each key where the focus is then (an editor
    // opens in a cell at the first key).
    static void Type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }

    static void FocusOn(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
};

TEST_F(Keyboard, TabWalksTheWholeOrderRoundAndShiftTabWalksItBack)
{
    FocusOn(Form1->Edit1);
    QStringList forward;
    for (int i = 0; i < kTabOrder.size(); ++i)
        forward << Press(Qt::Key_Tab);
    QStringList expected = kTabOrder.mid(1) << kTabOrder.first();
    EXPECT_EQ(forward, expected);

    QStringList backward;
    for (int i = 0; i < kTabOrder.size(); ++i)
        backward << Press(Qt::Key_Backtab, Qt::ShiftModifier);
    expected.clear();
    for (qsizetype i = kTabOrder.size() - 1; i >= 0; --i)
        expected << kTabOrder[i];
    EXPECT_EQ(backward, expected);
}

TEST_F(Keyboard, TabLeavesAFilledGridAtOnceInBothDirections)
{
    EnterInputs(TInputs{});
    Click(Form1->Button2);
    ASSERT_EQ(Form1->StringGrid1->RowCount(), 21);
    FocusOn(Form1->Edit6);
    EXPECT_EQ(Press(Qt::Key_Tab), "StringGrid1");
    EXPECT_EQ(Press(Qt::Key_Down), "StringGrid1") << "the arrows walk the cells";
    EXPECT_EQ(Press(Qt::Key_Tab), "Button1");
    EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ShiftModifier), "StringGrid1");
    EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ShiftModifier), "Edit6");
}

TEST_F(Keyboard, TypingIntoTheGridEditsTheCellAndTabKeepsTheTextAndLeaves)
{
    FocusOn(Form1->Edit6);
    EXPECT_EQ(Press(Qt::Key_Tab), "StringGrid1");
    const TStringGrid* grid = Form1->StringGrid1;
    const QModelIndex first = grid->currentIndex();
    ASSERT_TRUE(first.isValid());
    Type("12 ab");
    EXPECT_NE(Focused(), "StringGrid1") << "an editor is open in the cell";
    EXPECT_EQ(Press(Qt::Key_Tab), "Button1");
    EXPECT_EQ(grid->Cells(first.column() + 1, first.row() + 1), "12 ab");
    EXPECT_EQ(grid->currentIndex(), first) << "no other cell was opened";

    // Shift+Tab out of an editor goes back to Edit6, and Return ends editing in place.
    EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ShiftModifier), "StringGrid1");
    Type("x");
    EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ShiftModifier), "Edit6");
    EXPECT_EQ(grid->Cells(first.column() + 1, first.row() + 1), "x");
    FocusOn(Form1->StringGrid1);
    Type(" y");
    EXPECT_EQ(Press(Qt::Key_Return), "StringGrid1");
    EXPECT_EQ(grid->Cells(first.column() + 1, first.row() + 1), " y");
    for (int col = 0; col < grid->ColCount(); ++col) {
        for (int row = 0; row < grid->RowCount(); ++row) {
            if (col != first.column() + 1 || row != first.row() + 1) {
                EXPECT_EQ(grid->Cells(col, row), "") << col << "," << row;
            }
        }
    }
}

TEST_F(Keyboard, FromEdit6ThreeTabsReachExecuteAndSpaceRunsIt)
{
    EnterInputs(TInputs{});
    FocusOn(Form1->Edit6);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Press(Qt::Key_Tab), "Button2");
    const QString box = TextOfModalBox([] { QTest::keyClick(Form1->Button2, Qt::Key_Space); });
    EXPECT_EQ(box, "");
    EXPECT_EQ(Form1->Edit11->GetText(), Localized("1,315971375"));
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 21);
    EXPECT_EQ(Focused(), "Button2");
}

} // namespace
