#include "chart_export.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QMenu>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include "file_saving.h"
#include "window_texts.h"

namespace {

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
        return view.grab().save(&file, "PNG");
    };
}

} // namespace

void CopyChartImage(QChartView& view)
{
    QGuiApplication::clipboard()->setPixmap(view.grab());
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
    dialog.addsExtension = true;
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
