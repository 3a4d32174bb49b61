#include "chart.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRubberBand>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

#include "conversions.h"
#include "file_saving.h"
#include "line_thinning.h"
#include "window_texts.h"

namespace {

// A press that moves less than this is a click, not a drag (in pixels).
constexpr int kDragThreshold = 4;
// How near a line the pointer reads it out (in pixels).
constexpr double kReadoutReach = 8;
constexpr int kTickCount = 5;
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

QValueAxis* NewAxis(const QFont& font)
{
    auto* axis = new QValueAxis;
    // The charts localise "%.Ng" (not a bare "%g", which shows nothing).
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setLabelsFont(font);
    axis->setTickCount(kTickCount);
    // Long labels (1,6E+13) are shown whole instead of as "...".
    axis->setTruncateLabels(false);
    axis->setVisible(false);
    return axis;
}

struct TRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool Empty() const { return low > high; }
    void Take(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

void SetAxisRange(QValueAxis* axis, TRange range)
{
    if (range.low == range.high) {
        const double pad = range.low == 0 ? 1 : std::abs(range.low) / 2;
        range.low -= pad;
        range.high += pad;
    }
    axis->setRange(range.low, range.high);
    // The nice numbers change the tick count: from the same count each time,
    // the same points always get the same axis.
    axis->setTickCount(kTickCount);
    axis->applyNiceNumbers();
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
TChart::TChart(QWidget* parent) : QChartView(NewChart(QApplication::font()), parent)
{
    const QFont axisFont = ChartFont(font(), 10);
    axisX_ = NewAxis(axisFont);
    axisY_ = NewAxis(axisFont);
    chart()->addAxis(axisX_, Qt::AlignBottom);
    chart()->addAxis(axisY_, Qt::AlignLeft);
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

// The series it follows would tell a chart half gone of their deletion.
TChart::~TChart()
{
    for (const TLine& line : lines_)
        disconnect(line.series, nullptr, this, nullptr);
}

void TChart::AddSeries(TLineSeries* series)
{
    if (std::any_of(lines_.begin(), lines_.end(), [series](const TLine& l) { return l.series == series; }))
        return;
    auto* drawn = new QLineSeries;
    chart()->addSeries(drawn);
    drawn->attachAxis(axisX_);
    drawn->attachAxis(axisY_);
    lines_.push_back({series, drawn, true});
    Follow(lines_.back());
}

// The pointer is compared, never followed: the series is being deleted.
void TChart::RemoveSeries(const TLineSeries* series)
{
    std::erase_if(lines_, [this, series](const TLine& l) {
        if (l.series != series)
            return false;
        chart()->removeSeries(l.drawn);
        delete l.drawn;
        return true;
    });
    ScheduleRefresh();
}

void TChart::Follow(TLine& line)
{
    TLineSeries* series = line.series;
    QLineSeries* drawn = line.drawn;
    drawn->setName(series->Title());
    ApplyLook(line);
    connect(series, &TLineSeries::TitleChanged, drawn, [series, drawn] { drawn->setName(series->Title()); });
    connect(series, &TLineSeries::LookChanged, this, [this, series] {
        for (const TLine& l : lines_)
            if (l.series == series)
                ApplyLook(l);
        ScheduleRefresh();
    });
    connect(series, &TLineSeries::PointsChanged, this, [this, series] { PointsChanged(series); });
    connect(series, &QObject::destroyed, this, [this, series] { RemoveSeries(series); });
    ScheduleRefresh();
}

void TChart::ApplyLook(const TLine& line)
{
    QPen pen(line.series->SeriesColor());
    pen.setWidth(2);
    line.drawn->setPen(pen);
    line.drawn->setVisible(line.series->Active());
    line.drawn->setPointsVisible(line.series->PointerVisible());
    line.drawn->setPointLabelsVisible(line.series->MarksVisible());
}

TLineSeries* TChart::GetSeries(int32_t index) const
{
    if (index < 0 || index >= SeriesCount())
        return nullptr;
    return lines_[static_cast<size_t>(index)].series;
}

int32_t TChart::SeriesCount() const
{
    return static_cast<int32_t>(lines_.size());
}

int32_t TChart::CountActive() const
{
    return static_cast<int32_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const TLine& l) { return l.series->Active(); }));
}

void TChart::PointsChanged(TLineSeries* series)
{
    // New points are shown whole.
    if (view_) {
        view_.reset();
        RedrawAll();
    }
    for (TLine& line : lines_)
        if (line.series == series)
            line.stale = true;
    ScheduleRefresh();
}

void TChart::ScheduleRefresh()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &TChart::Refresh, Qt::QueuedConnection);
}

void TChart::RedrawAll()
{
    for (TLine& line : lines_)
        line.stale = true;
    ScheduleRefresh();
}

void TChart::Refresh()
{
    refreshPending_ = false;
    // A pixel column needs at most four points; the plot is never wider than
    // the chart.
    const int columns = std::max(viewport()->width(), 100);
    for (TLine& line : lines_) {
        // An inactive line is drawn when it becomes active.
        if (!line.stale || !line.series->Active())
            continue;
        std::span<const double> xs = line.series->XValues(), ys = line.series->YValues();
        if (view_) {
            // The visible points and one beyond each edge, so that the line runs to the edges.
            auto first = static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), view_->left()) - xs.begin());
            auto last = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), view_->right()) - xs.begin());
            first = first > 0 ? first - 1 : 0;
            last = std::min(last + 1, xs.size());
            xs = xs.subspan(first, last - first);
            ys = ys.subspan(first, last - first);
        }
        const std::vector<QPointF> drawn = ThinForDrawing(xs, ys, columns);
        line.drawn->replace(QList<QPointF>(drawn.begin(), drawn.end()));
        line.stale = false;
    }
    FitAxes();
}

// The axes span the drawn points of the active series, or the zoomed ranges;
// with no point, the chart shows its title only.
void TChart::FitAxes()
{
    if (view_) {
        axisX_->setTickCount(kTickCount);
        axisY_->setTickCount(kTickCount);
        axisX_->setRange(view_->left(), view_->right());
        axisY_->setRange(view_->top(), view_->bottom());
        return;
    }
    TRange x, y;
    for (const TLine& line : lines_) {
        if (!line.series->Active())
            continue;
        for (const QPointF& p : line.drawn->points()) {
            x.Take(p.x());
            y.Take(p.y());
        }
    }
    const bool anyPoint = !x.Empty();
    axisX_->setVisible(anyPoint);
    axisY_->setVisible(anyPoint);
    chart()->legend()->setVisible(anyPoint);
    if (!anyPoint)
        return;
    SetAxisRange(axisX_, x);
    SetAxisRange(axisY_, y);
}

void TChart::ZoomTo(const QRectF& range)
{
    const bool usable = std::isfinite(range.left()) && std::isfinite(range.right()) && std::isfinite(range.top()) &&
                        std::isfinite(range.bottom()) && range.right() > range.left() && range.bottom() > range.top();
    if (!usable)
        return;
    view_ = range;
    RedrawAll();
}

void TChart::UndoZoom()
{
    if (!view_)
        return;
    view_.reset();
    RedrawAll();
}

TPlotMapping TChart::Mapping() const
{
    return {chart()->plotArea(), axisX_->min(), axisX_->max(), axisY_->min(), axisY_->max()};
}

QPointF TChart::ChartPoint(const QPoint& pos) const
{
    return chart()->mapFromScene(mapToScene(pos));
}

QString TChart::ReadoutAt(const QPoint& pos) const
{
    if (!axisX_->isVisible())
        return QString();
    const TPlotMapping mapping = Mapping();
    const QPointF pointer = ChartPoint(pos);
    if (!mapping.plot.contains(pointer))
        return QString();
    const TLineSeries* nearest = nullptr;
    TReadout best{0, kReadoutReach + 1};
    for (const TLine& line : lines_) {
        if (!line.series->Active())
            continue;
        const auto readout =
            ReadOutLine(line.series->XValues(), line.series->YValues(), mapping, pointer, kReadoutReach);
        if (readout && readout->distance < best.distance) {
            best = *readout;
            nearest = line.series;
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
    const TPlotMapping m = Mapping();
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
    } else if (dragMoved_ && axisX_->isVisible()) {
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
    } else if (dragMoved_ && axisX_->isVisible()) {
        if (pos.x() > dragStart_.x() && pos.y() > dragStart_.y()) {
            const TPlotMapping m = Mapping();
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
    if (steps == 0 || !axisX_->isVisible()) {
        QChartView::wheelEvent(event);
        return;
    }
    const double factor = std::pow(kWheelZoom, steps);
    const TPlotMapping m = Mapping();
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
