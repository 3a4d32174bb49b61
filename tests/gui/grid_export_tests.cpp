// The grid's table leaving the program: Ctrl+C and the context menu's Copy,
// Select all and Save as CSV.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui_test_support.h"
#include "toolkit/dialogs.h"
#include "toolkit/grid_export.h"
#include "window_fixture.h"

namespace {

// The grid after a run of the stored inputs, with the focus in it.
class GridExport : public MainWindow {
protected:
    // Runs the calculation on the stored inputs so the grid holds a full table. It then activates
    // the window and focuses the grid so that key clicks reach it.
    void SetUp() override
    {
        MainWindow::SetUp();
        EnterInputs(TInputs{});
        // An empty text means Execute ran without showing a message box.
        ASSERT_EQ(Click(Form1->Button2), "");
        grid_ = Form1->StringGrid1;
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        grid_->setFocus();
        // "before" is the marker that a copy with nothing selected must leave on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void TearDown() override
    {
        // Resets the save-dialog answer set by SaveAnswering, so it does not outlast this test.
        SetSaveFileNameQuestion({});
        MainWindow::TearDown();
    }

    // Selects the cells from (left, top) to (right, bottom), in the grid's
    // counting (the fixed row and column are 0).
    void Select(int left, int top, int right, int bottom)
    {
        // The model counts from 0 and leaves out the fixed row and column, so grid cell (1,1) is
        // model index (0,0). For example, Select(1,1,2,2) selects model rows 0..1 and columns
        // 0..1.
        QAbstractItemModel* model = grid_->model();
        grid_->selectionModel()->select(
            QItemSelection(model->index(top - 1, left - 1), model->index(bottom - 1, right - 1)),
            QItemSelectionModel::ClearAndSelect);
    }

    // Saves as CSV through the menu's action, the file dialog answering `fileName`.
    QString SaveAnswering(const QString& fileName)
    {
        // The lambda answers the file dialog in place of a user. The tests pass an empty name to
        // cancel.
        SetSaveFileNameQuestion([fileName](QWidget*, const TSaveQuestion&) { return TSaveAnswer{fileName}; });
        // Returns the text of any message box the save opened, or empty when it opened none.
        return TextOfModalBox([this] { grid_->SaveAsCsvAction()->trigger(); });
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    TStringGrid* grid_ = nullptr;
};

// A file that cannot be opened yields a marker text, so a comparison fails instead of matching an
// empty file.
QString ReadUtf8(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(file.readAll());
}

TEST_F(GridExport, CtrlCCopiesTheSelectedCellsTabSeparatedAsShown)
{
    Select(1, 1, 2, 2);
    QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
    // Cells are separated by tabs and each row ends with "\n", the last one included. Localized
    // turns the commas into the locale's decimal separator.
    EXPECT_EQ(Clipboard(), Localized("5,12855\t5,24557\n5,09011\t5,23369\n"));

    // Grid row 12, columns 3 to 4, is one row of two cells; this time it is copied through the
    // menu action instead of the key.
    Select(3, 12, 4, 12);
    grid_->CopyAction()->trigger();
    EXPECT_EQ(Clipboard(), Localized("-4,22385\t-14,8217\n"));
}

TEST_F(GridExport, SelectAllThenCopyGivesTheWholeTableWithItsFixedRowAndColumn)
{
    QTest::keyClick(grid_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = Clipboard().split(u'\n');
    // 21 rows (the header row plus 20 argument rows) each end with "\n", so the split gives 22
    // parts and the last is empty.
    ASSERT_EQ(lines.size(), 22) << "21 rows, each ending its line";
    EXPECT_EQ(lines[0], "X/A\tA[0]=1\tA[1]=2\tA[2]=3\tA[3]=4");
    EXPECT_TRUE(lines[1].startsWith(Localized("X[0]=-2\t5,12855\t")));
    EXPECT_TRUE(lines[20].startsWith(Localized("X[19]=2,75\t")));
    EXPECT_EQ(lines[21], "");

    // The menu's Select all does the same.
    Select(2, 2, 2, 2);
    // Selecting a single cell first shows that Select all replaces a smaller selection.
    grid_->SelectAllAction()->trigger();
    grid_->CopyAction()->trigger();
    EXPECT_EQ(Clipboard().split(u'\n'), lines);
}

TEST_F(GridExport, CopyWithNothingSelectedLeavesTheClipboard)
{
    // With nothing selected, copying must leave the clipboard as SetUp set it.
    grid_->clearSelection();
    QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "before");
}

TEST_F(GridExport, CtrlCInACellsEditorCopiesTheEditorsText)
{
    Select(1, 1, 1, 1);
    // Makes model (0,0), which is grid cell (1,1), current so that F2 opens its editor.
    grid_->setCurrentIndex(grid_->model()->index(0, 0));
    QTest::keyClick(grid_, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // The focus leaving the grid shows an editor opened, so Ctrl+A and Ctrl+C go to the editor
    // instead of the grid's Copy.
    ASSERT_NE(editor, grid_);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), Localized("5,12855"));
}

TEST_F(GridExport, TheContextMenuOffersCopySelectAllAndSaveAsCsv)
{
    QStringList offered;
    // The popup menu runs its own event loop and blocks sendEvent. A zero timer fires inside that
    // loop, records the action texts and closes the menu so sendEvent returns. Taking only the
    // part before a tab drops any shortcut text.
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            offered << action->text().section(u'\t', 0, 0);
        menu->close();
    });
    const QPoint inside = grid_->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, grid_->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(grid_->viewport(), &event);
    EXPECT_EQ(offered, QStringList({"Копировать", "Выделить всё", "Сохранить как CSV…"}));
}

TEST_F(GridExport, SavesEveryCellAsShownInUtf8WithTheLocalesSeparator)
{
    // One cell holding a semicolon, quotes and Cyrillic checks both quoting and UTF-8 in the same
    // file.
    Form1->StringGrid1->Cells(2, 3) = QStringLiteral("Корень; \"x\"");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("таблица.csv"));
    EXPECT_EQ(SaveAnswering(fileName), "") << "no message";

    const QString csv = ReadUtf8(fileName);
    // Saved lines end with CRLF: 21 rows give 22 parts, the last one empty.
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[21], "");
    // The separator follows the locale: a semicolon where the decimal separator is a comma,
    // otherwise a comma.
    if (CommaLocale()) {
        EXPECT_EQ(lines[0], "X/A;A[0]=1;A[1]=2;A[2]=3;A[3]=4");
        EXPECT_TRUE(lines[1].startsWith("X[0]=-2;5,12855;5,24557;")) << lines[1].toStdString();
        EXPECT_TRUE(lines[3].startsWith("X[2]=-1,5;5,04076;\"Корень; \"\"x\"\"\";")) << lines[3].toStdString();
        EXPECT_TRUE(lines[12].endsWith(";-4,22385;-14,8217")) << lines[12].toStdString();
    } else {
        EXPECT_EQ(lines[0], "X/A,A[0]=1,A[1]=2,A[2]=3,A[3]=4");
        EXPECT_TRUE(lines[1].startsWith("X[0]=-2,5.12855,5.24557,")) << lines[1].toStdString();
        EXPECT_TRUE(lines[3].startsWith("X[2]=-1.5,5.04076,\"Корень; \"\"x\"\"\",")) << lines[3].toStdString();
        EXPECT_TRUE(lines[12].endsWith(",-4.22385,-14.8217")) << lines[12].toStdString();
    }
    // Only the named file remains in the directory, so nothing else written while saving is left
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"таблица.csv"})) << "no file left beside it";
}

TEST_F(GridExport, CancellingTheDialogSavesNothing)
{
    QTemporaryDir dir;
    EXPECT_EQ(SaveAnswering(QString()), "");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(GridExport, AFileThatCannotBeWrittenIsNamedInAMessageAndNothingIsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A path inside a directory that does not exist cannot be opened for writing.
    const QString missingDir = dir.filePath(QStringLiteral("нет такой папки/table.csv"));
    EXPECT_EQ(SaveAnswering(missingDir),
              QStringLiteral("Не удалось сохранить таблицу в файл «%1».").arg(QDir::toNativeSeparators(missingDir)));
    // A directory in the file's place stays a directory.
    const QString aDirectory = dir.filePath(QStringLiteral("taken.csv"));
    ASSERT_TRUE(QDir().mkdir(aDirectory));
    EXPECT_EQ(SaveAnswering(aDirectory),
              QStringLiteral("Не удалось сохранить таблицу в файл «%1».").arg(QDir::toNativeSeparators(aDirectory)));
    EXPECT_TRUE(QFileInfo(aDirectory).isDir());
    // Neither failure leaves a file in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no half-written file";
}

TEST_F(GridExport, AnEarlierFileIsReplacedWhole)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QFile earlier(fileName);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // The old file of 100000 bytes is larger than the table, so the check shows it is truncated,
    // not just overwritten at its start.
    earlier.write(QByteArray(100000, 'z'));
    earlier.close();
    EXPECT_EQ(SaveAnswering(fileName), "");
    const QString csv = ReadUtf8(fileName);
    EXPECT_TRUE(csv.startsWith("X/A")) << csv.left(20).toStdString();
    EXPECT_FALSE(csv.contains(u'z'));
}

// A cell's text and how it must appear as a field in tab-separated and in semicolon-separated
// output.
struct TQuotingCase {
    const char* name;
    QString cell;
    QString asTab;
    QString asSemicolon;
};

// A field is quoted only where a reader would split it otherwise.
TEST_F(GridExport, QuotesOnlyFieldsThatHoldASeparatorAQuoteOrALineBreak)
{
    // "a;b" is quoted only with ';' as the separator and "a\tb" only with a tab. Quotes, "\n" and
    // "\r" force quoting with either separator; blanks at the ends never do.
    const TQuotingCase cases[] = {
        {"plain", "5,12855", "5,12855", "5,12855"},
        {"empty", "", "", ""},
        {"semicolon", "a;b", "a;b", "\"a;b\""},
        {"tab", "a\tb", "\"a\tb\"", "a\tb"},
        {"quote", "say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
        {"line break", "a\nb", "\"a\nb\"", "\"a\nb\""},
        {"carriage return", "a\rb", "\"a\rb\"", "\"a\rb\""},
        {"Cyrillic and blanks", " Невязка ", " Невязка ", " Невязка "},
    };
    for (const TQuotingCase& c : cases) {
        grid_->Cells(1, 1) = c.cell;
        grid_->Cells(2, 1) = "z";
        // The block covers grid cells (1,1) to (2,1): the tested cell followed by "z", so each
        // output ends with the separator, "z" and the line end.
        const TCellBlock block{1, 1, 2, 1};
        EXPECT_EQ(DelimitedText(*grid_, block, u'\t', "\n"), c.asTab + "\tz\n") << c.name;
        EXPECT_EQ(DelimitedText(*grid_, block, u';', "\r\n"), c.asSemicolon + ";z\r\n") << c.name;
    }
}

// Fixed locales make this independent of the environment: Russian and German use a decimal comma,
// while C and US English use a point.
TEST(CsvSeparator, IsASemicolonWhereTheDecimalSeparatorIsAComma)
{
    EXPECT_EQ(CsvSeparator(QLocale(QLocale::Russian, QLocale::Russia)), u';');
    EXPECT_EQ(CsvSeparator(QLocale(QLocale::German, QLocale::Germany)), u';');
    EXPECT_EQ(CsvSeparator(QLocale::c()), u',');
    EXPECT_EQ(CsvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), u',');
}

} // namespace
