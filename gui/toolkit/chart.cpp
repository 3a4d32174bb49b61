#include "chart.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "conversions.h"
#include "file_saving.h"
#include "window_texts.h"

namespace {

// A press that moves less than this is a click, not a drag (in pixels).
constexpr int kDragThreshold = 4;
// How near a line the pointer reads it out (in pixels).
constexpr double kReadoutReach = 8;
// One wheel step shows this part of the ranges.
constexpr double kWheelZoom = 0.8;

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
    : QChartView(NewChart(QApplication::font()), parent), plot_(chart(), ChartFont(font(), 10))
{
    connect(&plot_, &TChartPlot::Changed, this, &TChart::ScheduleRefresh);
    setRenderHint(QPainter::Antialiasing);
    SetBackWallFilled(backWallFilled_);
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    // The readout is drawn as a tooltip inside the chart: a window's tooltip
    // shows only while the window is active.
    readout_ = new QLabel(viewport());
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setForegroundRole(QPalette::ToolTipText);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setPalette(QToolTip::palette());
    readout_->setFont(QToolTip::font());
    readout_->setAutoFillBackground(true);
    readout_->setFrameStyle(QFrame::Box | QFrame::Plain);
    readout_->setMargin(2);
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->hide();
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
    const bool usable = std::isfinite(range.left()) && std::isfinite(range.right()) && std::isfinite(range.top()) &&
                        std::isfinite(range.bottom()) && range.right() > range.left() && range.bottom() > range.top();
    if (!usable)
        return;
    plot_.SetView(range);
}

void TChart::UndoZoom()
{
    plot_.SetView(std::nullopt);
}

QPointF TChart::ChartPoint(const QPoint& pos) const
{
    return ChartPointAt(*this, pos);
}

QString TChart::ReadoutAt(const QPoint& pos) const
{
    if (!plot_.HasPoints())
        return QString();
    const TPlotMapping mapping = plot_.Mapping();
    const QPointF pointer = ChartPoint(pos);
    if (!mapping.plot.contains(pointer))
        return QString();
    const TLineSeries* nearest = nullptr;
    TReadout best{0, kReadoutReach + 1};
    for (int32_t i = 0; i < plot_.SeriesCount(); ++i) {
        const TLineSeries* series = plot_.Series(i);
        if (!series->Active())
            continue;
        const auto readout = ReadOutLine(series->XValues(), series->YValues(), mapping, pointer, kReadoutReach);
        if (readout && readout->distance < best.distance) {
            best = *readout;
            nearest = series;
        }
    }
    if (!nearest)
        return QString();
    const auto k = static_cast<int32_t>(best.index);
    return nearest->Title() + "\nX = " + FloatToStr(nearest->XValue(k)) + "\nY = " + FloatToStr(nearest->YValue(k));
}

void TChart::ShowReadout(const QPoint& pos)
{
    const QString text = ReadoutAt(pos);
    if (text.isEmpty()) {
        readout_->hide();
        return;
    }
    readout_->setText(text);
    readout_->adjustSize();
    // Below and right of the pointer, kept inside the chart.
    const QSize area = viewport()->size();
    QPoint at = pos + QPoint(12, 16);
    if (at.x() + readout_->width() > area.width())
        at.setX(std::max(0, pos.x() - 12 - readout_->width()));
    if (at.y() + readout_->height() > area.height())
        at.setY(std::max(0, pos.y() - 8 - readout_->height()));
    readout_->move(at);
    readout_->show();
    readout_->raise();
}

bool TChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Leave)
        readout_->hide();
    return QChartView::eventFilter(watched, event);
}

void TChart::ScrollBy(const QPoint& pixels)
{
    const TPlotMapping m = plot_.Mapping();
    if (!(m.plot.width() > 0) || !(m.plot.height() > 0))
        return;
    const double dx = -pixels.x() / m.plot.width() * (m.xHigh - m.xLow);
    const double dy = pixels.y() / m.plot.height() * (m.yHigh - m.yLow);
    ZoomTo(QRectF(QPointF(m.xLow + dx, m.yLow + dy), QPointF(m.xHigh + dx, m.yHigh + dy)));
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    readout_->hide();
    dragButton_ = event->button();
    dragStart_ = dragLast_ = event->position().toPoint();
    dragMoved_ = false;
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (dragButton_ == Qt::NoButton) {
        ShowReadout(pos);
        return;
    }
    dragMoved_ = dragMoved_ || (pos - dragStart_).manhattanLength() >= kDragThreshold;
    if (dragButton_ == Qt::LeftButton) {
        const bool downRight = pos.x() > dragStart_.x() && pos.y() > dragStart_.y();
        rubberBand_->setGeometry(QRect(dragStart_, pos).normalized());
        rubberBand_->setVisible(downRight && dragMoved_);
    } else if (dragMoved_ && plot_.HasPoints()) {
        ScrollBy(pos - dragLast_);
    }
    dragLast_ = pos;
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != dragButton_) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    dragButton_ = Qt::NoButton;
    rubberBand_->hide();
    if (event->button() == Qt::RightButton) {
        if (!dragMoved_)
            ShowContextMenu(viewport()->mapToGlobal(pos));
    } else if (dragMoved_ && plot_.HasPoints()) {
        if (pos.x() > dragStart_.x() && pos.y() > dragStart_.y()) {
            const TPlotMapping m = plot_.Mapping();
            const QPointF topLeft = m.ValueAt(ChartPoint(dragStart_)), bottomRight = m.ValueAt(ChartPoint(pos));
            ZoomTo(QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y())));
        } else if (pos.x() < dragStart_.x() && pos.y() < dragStart_.y()) {
            UndoZoom();
        }
    }
    event->accept();
}

void TChart::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0 || !plot_.HasPoints()) {
        QChartView::wheelEvent(event);
        return;
    }
    const double factor = std::pow(kWheelZoom, steps);
    const TPlotMapping m = plot_.Mapping();
    const QPointF v = m.ValueAt(ChartPoint(event->position().toPoint()));
    ZoomTo(QRectF(QPointF(v.x() + (m.xLow - v.x()) * factor, v.y() + (m.yLow - v.y()) * factor),
                  QPointF(v.x() + (m.xHigh - v.x()) * factor, v.y() + (m.yHigh - v.y()) * factor)));
    event->accept();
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
