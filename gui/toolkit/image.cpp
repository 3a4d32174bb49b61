/*
 * Draws the label's picture anew for the screen's device pixel ratio: SetDrawing stores the
 * drawing function and drops the cached pixmap, and paintEvent redraws that cache when the ratio
 * differs, else leaves painting to QLabel.
 */
#include "image.h"

#include <QPainter>
#include <QStyle>

TImage::TImage(QWidget* parent) : QLabel(parent) {}

void TImage::SetDrawing(TDrawing drawing)
{
    drawing_ = std::move(drawing);
    drawn_ = QPixmap();
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (!drawing_ || ratio == 1) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn once for each screen the window moves to.
    if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio)
        drawn_ = QPixmap::fromImage(drawing_(ratio));
    QPainter painter(this);
    const QSize size = drawn_.deviceIndependentSize().toSize();
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect()).topLeft(), drawn_);
}
