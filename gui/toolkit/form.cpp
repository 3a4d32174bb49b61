#include "form.h"

#include <QEvent>
#include <cmath>

namespace {

constexpr double kDesignPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

void FixFontSize(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSizeF() <= 0)
        return;
    font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kDesignPixelsPerInch / kPointsPerInch)));
    widget->setFont(font);
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent) {}

bool TForm::event(QEvent* event)
{
    // The design is loaded by then, and the controls polish after the window.
    if (event->type() == QEvent::Polish)
        FixDesignFontSizes();
    return QWidget::event(event);
}

void TForm::FixDesignFontSizes()
{
    FixFontSize(this);
    for (QWidget* child : findChildren<QWidget*>())
        FixFontSize(child);
}
