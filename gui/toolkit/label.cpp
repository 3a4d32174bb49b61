#include "label.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    FitWidthToCaption();
}

bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    // The design's caption and font are final when the label is polished.
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        FitWidthToCaption();
    return handled;
}

void TLabel::FitWidthToCaption()
{
    resize(sizeHint().width(), height());
}
