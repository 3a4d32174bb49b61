// Saving the table and the chart's picture through the save dialog (answered
// by the test's question in its place): the extension the chosen kind of file
// adds, the folder the dialog opens in, and the picture's size.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "gui_test_support.h"
#include "toolkit/chart_export.h"
#include "toolkit/dialogs.h"
#include "window_fixture.h"

namespace {

// The window after a run of the stored inputs; the save dialog answered by
// `answer_` and what it was asked kept in `asked_`.
class Saving : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        EnterInputs(TInputs{});
        ASSERT_EQ(Click(Form1->Button2), "");
        ASSERT_TRUE(dir_.isValid());
        ForgetSaveFolder();
        SetSaveFileNameQuestion([this](QWidget*, const TSaveQuestion& question) {
            asked_.push_back(question);
            return answer_;
        });
    }

    void TearDown() override
    {
        SetSaveFileNameQuestion({});
        ForgetSaveFolder();
        MainWindow::TearDown();
    }

    void SaveTable(const QString& name, int filter = 0)
    {
        answer_ = {name.isEmpty() ? QString() : dir_.filePath(name), filter};
        EXPECT_EQ(TextOfModalBox([] { Form1->StringGrid1->SaveAsCsvAction()->trigger(); }), "");
    }

    void SavePicture(const QString& name, int filter = 0)
    {
        answer_ = {name.isEmpty() ? QString() : dir_.filePath(name), filter};
        EXPECT_EQ(TextOfModalBox([] { AskAndSaveChartImage(*Form1->Chart1); }), "");
    }

    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files); }

    QTemporaryDir dir_;
    TSaveAnswer answer_;
    std::vector<TSaveQuestion> asked_;
};

// ---------------------------------------------------------------- extensions

struct ExtensionCase {
    const char* typed;
    int filter;
    const char* saved;
};

TEST_F(Saving, TheTableGetsTheCsvExtensionWhenTheNameHasNone)
{
    const ExtensionCase cases[] = {
        {"table", 0, "table.csv"},       {"table.csv", 0, "table.csv"},
        {"TABLE.CSV", 0, "TABLE.CSV"},   {"table.", 0, "table.csv"},
        {"lab 3.v2", 0, "lab 3.v2.csv"}, {"table", 1, "table"}, // all files: the name as typed
    };
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveTable(c.typed, c.filter);
        EXPECT_EQ(Files(), QStringList({c.saved}));
        EXPECT_TRUE(QFile::remove(dir_.filePath(c.saved)));
    }
    ASSERT_FALSE(asked_.empty());
    EXPECT_EQ(asked_.back().filters, QStringList({"Файлы CSV (*.csv)", "Все файлы (*)"}));
}

TEST_F(Saving, ThePictureGetsTheExtensionOfTheKindChosen)
{
    const ExtensionCase cases[] = {
        {"chart", 0, "chart.png"},
        {"chart", 1, "chart.svg"},
        {"chart.svg", 0, "chart.svg"}, // the name typed says the kind
        {"chart.PNG", 1, "chart.PNG"},
    };
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SavePicture(c.typed, c.filter);
        ASSERT_EQ(Files(), QStringList({c.saved}));
        const QString path = dir_.filePath(c.saved);
        if (QString(c.saved).endsWith(".svg"))
            EXPECT_TRUE(QSvgRenderer(path).isValid());
        else
            EXPECT_FALSE(QImage(path, "PNG").isNull());
        EXPECT_TRUE(QFile::remove(path));
    }
}

// ---------------------------------------------------------------- the folder

// HOME pointed at a folder of the test's for as long as it lives.
class THomeFolder {
public:
    explicit THomeFolder(const QString& home)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
        // The documents folder is read from the user's folders file there.
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    }
    ~THomeFolder()
    {
        qputenv("HOME", home_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray home_, config_;
    bool hadConfig_;
};

TEST_F(Saving, TheFirstDialogOpensInTheDocumentsFolderElseAtHomeElseHere)
{
    QTemporaryDir home;
    const THomeFolder homeFolder(home.path());
    SaveTable("");
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].folder, home.path()) << "no documents folder: the home folder";

    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    SavePicture("");
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_EQ(asked_[1].folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(asked_[1].folder, home.filePath("Documents"));
    EXPECT_TRUE(Files().isEmpty()) << "cancelled: nothing saved";

    const QString gone = home.filePath("gone");
    const THomeFolder noHome(gone);
    SaveTable("");
    ASSERT_EQ(asked_.size(), 3u);
    EXPECT_EQ(asked_[2].folder, QDir::currentPath()) << "no home folder either";
}

// Each dialog opens where the last file was saved, the table's and the
// picture's alike; a cancelled dialog changes nothing, a folder that has gone
// is passed over.
TEST_F(Saving, EachDialogOpensInTheFolderOfTheLastFileNamed)
{
    SaveTable("");
    const QString first = asked_.back().folder;
    EXPECT_EQ(first, SaveFolder());
    EXPECT_TRUE(QFileInfo(first).isDir());

    SaveTable("table");
    EXPECT_EQ(asked_.back().folder, first);
    SavePicture("chart");
    EXPECT_EQ(asked_.back().folder, dir_.path());
    SaveTable("");
    EXPECT_EQ(asked_.back().folder, dir_.path()) << "after a cancelled one too";

    QTemporaryDir other;
    answer_ = {other.filePath("elsewhere"), 0};
    Form1->StringGrid1->SaveAsCsvAction()->trigger();
    EXPECT_TRUE(QFileInfo::exists(other.filePath("elsewhere.csv")));
    SavePicture("");
    EXPECT_EQ(asked_.back().folder, other.path());

    ASSERT_TRUE(other.remove());
    SaveTable("");
    EXPECT_EQ(asked_.back().folder, first) << "the last folder has gone";
}

// ---------------------------------------------------------------- the picture

// Strong contrast between neighbours inside the square of one screen pixel:
// a picture drawn at three times the size has it at every sharp edge; the
// screen's picture enlarged has none (copied pixels are equal, interpolated
// ones differ by a third of a step at most).
int SharpEdgesWithinScreenPixels(const QImage& picture)
{
    int edges = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x + 1 < picture.width(); ++x)
            if (x % 3 != 2 && std::abs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x + 1, y))) > 128)
                ++edges;
    return edges;
}

TEST_F(Saving, ThePngIsDrawnAtThreeTimesTheChartsSizeAndTheSvgStaysVector)
{
    const TChart* chart = Form1->Chart1;
    const QSize threeTimes = chart->size() * 3;
    EXPECT_EQ(threeTimes, QSize(1107, 459));

    SavePicture("chart.png");
    const QImage png(dir_.filePath("chart.png"), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), threeTimes);
    EXPECT_GT(SharpEdgesWithinScreenPixels(png), 200);
    // 288 dots per inch: shown at the chart's size where the resolution counts.
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 288, 0.5);
    EXPECT_NEAR(png.dotsPerMeterY() * 0.0254, 288, 0.5);
    // The lines are in it, in their colours.
    int red = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            red += png.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 100);

    SavePicture("chart.svg");
    const QSvgRenderer svg(dir_.filePath("chart.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), Form1->Chart1->viewport()->rect());
}

TEST_F(Saving, TheCopiedPictureIsTheSavedOne)
{
    QGuiApplication::clipboard()->clear();
    CopyChartImage(*Form1->Chart1);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), Form1->Chart1->size() * 3);
    SavePicture("chart.png");
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              QImage(dir_.filePath("chart.png")).convertToFormat(QImage::Format_RGB32));
}

} // namespace
