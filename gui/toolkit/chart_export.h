#pragma once

#include <QPoint>
#include <QString>

class QChartView;

// The chart's picture leaving the program: on the clipboard, or in a file as
// SVG when its name ends in .svg and as PNG otherwise.

void CopyChartImage(QChartView& view);
// A file that cannot be written is left as it was and the user is told so.
bool SaveChartImage(QChartView& view, const QString& fileName);
// Asks the user for the file and its kind of picture, then saves there.
void AskAndSaveChartImage(QChartView& view);

// The chart's context menu at `globalPos`: copy the picture, save it.
void ShowChartMenu(QChartView& view, QPoint globalPos);
