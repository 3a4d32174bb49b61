#include "chart_export.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include "file_saving.h"
#include "window_texts.h"

namespace {

// A picture for a printed page: the chart drawn anew at three times its size
// on the screen, so that its lines and letters stay sharp (not the screen's
// pixels enlarged). Its resolution says so, and a document that honours it
// shows the picture at the chart's size on the screen.
constexpr int kPictureScale = 3;
constexpr double kScreenDotsPerInch = 96;
constexpr double kInchesPerMeter = 1 / 0.0254;

QImage ChartPicture(QChartView& view)
{
    QImage picture(view.size() * kPictureScale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(kPictureScale);
    picture.fill(Qt::white);
    const int dotsPerMeter = qRound(kScreenDotsPerInch * kPictureScale * kInchesPerMeter);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    view.QWidget::render(&picture); // the whole widget, as on the screen
    return picture;
}

bool WriteSvg(QChartView& view, QIODevice& file)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(view.viewport()->size());
    generator.setViewBox(view.viewport()->rect());
    generator.setTitle(view.chart()->title());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    view.render(&painter);
    return painter.end();
}

TFileWriter ImageWriter(QChartView& view)
{
    return [&view](QIODevice& file, const QString& fileName) {
        if (QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
            return WriteSvg(view, file);
        return ChartPicture(view).save(&file, "PNG");
    };
}

} // namespace

void CopyChartImage(QChartView& view)
{
    QGuiApplication::clipboard()->setImage(ChartPicture(view));
}

bool SaveChartImage(QChartView& view, const QString& fileName)
{
    return SaveFileWhole(fileName, ImageWriter(view), QString::fromUtf8(kPictureNotSavedText));
}

void AskAndSaveChartImage(QChartView& view)
{
    TSaveDialog dialog;
    dialog.question.caption = QString::fromUtf8(kSavePictureDialogTitle);
    dialog.question.filters = QStringList{QString::fromUtf8(kPngPicturesFilter), QString::fromUtf8(kSvgPicturesFilter)};
    dialog.failure = QString::fromUtf8(kPictureNotSavedText);
    SaveThroughDialog(&view, dialog, ImageWriter(view));
}

void ShowChartMenu(QChartView& view, QPoint globalPos)
{
    QMenu menu(&view);
    menu.addAction(QString::fromUtf8(kCopyPictureText), &view, [&view] { CopyChartImage(view); });
    menu.addAction(QString::fromUtf8(kSavePictureText), &view, [&view] { AskAndSaveChartImage(view); });
    menu.exec(globalPos);
}
