#pragma once

#include <QString>

class QLocale;
class TChartPlot;

// What a screen reader says of a chart besides its title: how many lines it
// draws and their titles, and the ranges its axes show.
QString DescribeChart(const TChartPlot& plot, const QLocale& locale);
