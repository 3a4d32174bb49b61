#include "chart.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLocale>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "conversions.h"
#include "file_saving.h"
#include "window_texts.h"

namespace {

// How near a line the pointer reads it out (in pixels).
constexpr double kReadoutReach = 8;

// The chart is small: its texts are smaller than the window's.
QFont ChartFont(const QFont& base, int pixelSize, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QChart* NewChart(const QFont& font)
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setTitleFont(ChartFont(font, 13, true));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale::system());
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(ChartFont(font, 11));
    chart->legend()->setVisible(false);
    return chart;
}

} // namespace

// The view owns a chart given to its constructor (not one given later).
TChart::TChart(QWidget* parent)
    : QChartView(NewChart(QApplication::font()), parent), plot_(chart(), ChartFont(font(), 10)),
      navigation_(*this, plot_), readout_(*this, plot_)
{
    connect(&plot_, &TChartPlot::Changed, this, &TChart::ScheduleRefresh);
    setRenderHint(QPainter::Antialiasing);
    SetBackWallFilled(backWallFilled_);
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
}

QString TChart::ChartTitle() const
{
    return chart()->title();
}

void TChart::SetChartTitle(const QString& title)
{
    chart()->setTitle(title);
}

void TChart::SetBackWallColor(const QColor& color)
{
    backWallColor_ = color;
    chart()->setPlotAreaBackgroundBrush(color);
}

void TChart::SetBackWallFilled(bool filled)
{
    backWallFilled_ = filled;
    chart()->setPlotAreaBackgroundBrush(backWallColor_);
    chart()->setPlotAreaBackgroundVisible(filled);
}

void TChart::AddSeries(TLineSeries* series)
{
    plot_.AddSeries(series);
}

TLineSeries* TChart::GetSeries(int32_t index) const
{
    return plot_.Series(index);
}

int32_t TChart::SeriesCount() const
{
    return plot_.SeriesCount();
}

int32_t TChart::CountActive() const
{
    return plot_.CountActive();
}

void TChart::ScheduleRefresh()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &TChart::Refresh, Qt::QueuedConnection);
}

void TChart::Refresh()
{
    refreshPending_ = false;
    // A pixel column needs at most four points; the plot is never wider than
    // the chart.
    plot_.Redraw(std::max(viewport()->width(), 100));
}

void TChart::ZoomTo(const QRectF& range)
{
    navigation_.ZoomTo(range);
}

void TChart::UndoZoom()
{
    navigation_.UndoZoom();
}

QString TChart::ReadoutAt(const QPoint& pos) const
{
    return readout_.TextAt(pos);
}

bool TChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Leave)
        readout_.Hide();
    return QChartView::eventFilter(watched, event);
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    if (!navigation_.Press(*event)) {
        QChartView::mousePressEvent(event);
        return;
    }
    readout_.Hide();
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    if (navigation_.Move(*event))
        event->accept();
    else
        readout_.ShowAt(event->position().toPoint());
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    switch (navigation_.Release(*event)) {
    case TChartNavigation::TRelease::NotMine:
        QChartView::mouseReleaseEvent(event);
        return;
    case TChartNavigation::TRelease::RightClick:
        ShowContextMenu(viewport()->mapToGlobal(event->position().toPoint()));
        break;
    case TChartNavigation::TRelease::Done:
        break;
    }
    event->accept();
}

void TChart::wheelEvent(QWheelEvent* event)
{
    if (navigation_.Wheel(*event))
        event->accept();
    else
        QChartView::wheelEvent(event);
}

// The right button scrolls: its menu opens on a release without a drag. The
// menu key opens it at once.
void TChart::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        ShowContextMenu(event->globalPos());
}

void TChart::ShowContextMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    menu.addAction(QString::fromUtf8(kCopyPictureText), this, &TChart::CopyImage);
    menu.addAction(QString::fromUtf8(kSavePictureText), this, &TChart::AskAndSaveImage);
    menu.exec(globalPos);
}

void TChart::CopyImage()
{
    QGuiApplication::clipboard()->setPixmap(grab());
}

void TChart::AskAndSaveImage()
{
    TSaveDialog dialog;
    dialog.question.caption = QString::fromUtf8(kSavePictureDialogTitle);
    dialog.question.filters = QStringList{QString::fromUtf8(kPngPicturesFilter), QString::fromUtf8(kSvgPicturesFilter)};
    dialog.addsExtension = true;
    dialog.failure = QString::fromUtf8(kPictureNotSavedText);
    SaveThroughDialog(this, dialog,
                      [this](QIODevice& file, const QString& fileName) { return WriteImage(file, fileName); });
}

bool TChart::SaveImageAs(const QString& fileName)
{
    return SaveFileWhole(
        fileName, [this](QIODevice& file, const QString& name) { return WriteImage(file, name); },
        QString::fromUtf8(kPictureNotSavedText));
}

bool TChart::WriteImage(QIODevice& file, const QString& fileName)
{
    if (QFileInfo(fileName).suffix().compare("svg", Qt::CaseInsensitive) != 0)
        return grab().save(&file, "PNG");
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(viewport()->size());
    generator.setViewBox(viewport()->rect());
    generator.setTitle(ChartTitle());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    render(&painter);
    return painter.end();
}
