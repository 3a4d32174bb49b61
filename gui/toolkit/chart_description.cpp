/*
 * Builds what a screen reader says about a chart from the titles of its drawn lines and the value
 * ranges on its axes, with numbers written for `locale`.
 */
#include "chart_description.h"

#include <QLocale>
#include <QStringList>

#include "chart_plot.h"
#include "window_texts.h"

QString DescribeChart(const TChartPlot& plot, const QLocale& locale)
{
    const std::vector<QString> titles = plot.DrawnTitles();
    // When no line is drawn or no active line has points, the result is the fixed empty-chart
    // text.
    if (titles.empty() || !plot.HasPoints())
        return QString::fromUtf8(kEmptyChartDescriptionText);
    const TPlotMapping shown = plot.Mapping();
    // The 'g' format with precision 4 gives at most four significant digits, so 0.123456 is read
    // as 0,1235 in a German locale.
    auto number = [&locale](double v) { return locale.toString(v, 'g', 4); };
    return QString::fromUtf8(kChartDescriptionText)
        .arg(locale.toString(static_cast<qlonglong>(titles.size())),
             QStringList(titles.begin(), titles.end()).join(QStringLiteral(", ")), number(shown.xLow),
             number(shown.xHigh), number(shown.yLow), number(shown.yHigh));
}
