#include "form.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>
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

// Where the keyboard opens a control's menu: at its text cursor or current
// cell, else in its middle.
QPoint KeyboardMenuPoint(const QWidget& widget)
{
    const QRect cursor = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return widget.rect().contains(cursor.center()) ? cursor.center() : widget.rect().center();
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent) {}

bool TForm::event(QEvent* event)
{
    // The design is loaded by then, and the controls polish after the window.
    if (event->type() == QEvent::Polish)
        FixDesignFontSizes();
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
        if (!designFrame_.isValid() && isWindow())
            designFrame_ = QRect(pos(), size());
        FitFrameToDesign();
        break;
    // The window manager's frame is learnt after the window is mapped: it moves
    // the client area into the frame.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        FitFrameToDesign();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    QWidget* focus = focusWidget();
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier && focus) {
        const QPoint at = KeyboardMenuPoint(*focus);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QCoreApplication::sendEvent(focus, &menu);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::FitFrameToDesign()
{
    if (!designFrame_.isValid() || !windowHandle() || (windowState() & ~Qt::WindowActive) != Qt::WindowNoState)
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame == fittedFrame_)
        return;
    const bool first = fittedFrame_.isNull();
    fittedFrame_ = frame;
    resize(designFrame_.width() - frame.left() - frame.right(), designFrame_.height() - frame.top() - frame.bottom());
    // A window manager may place a new window by a policy of its own; later the
    // window stays where the user puts it.
    if (first)
        move(designFrame_.topLeft());
}

void TForm::FixDesignFontSizes()
{
    FixFontSize(this);
    for (QWidget* child : findChildren<QWidget*>())
        FixFontSize(child);
}
