#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

// A window built from a stored design. The design gives its place on the screen
// (Left, Top), its outer size and its fonts in points for 96 pixels per inch;
// the window shows them at that many pixels whatever the screen's resolution.
// The place and size it has when first shown are those of its frame: once the
// window manager's frame is known, the frame is put there at that size and
// the client area is what remains inside it (all of it with no frame).
// Shift+F10 that no control takes opens the focused control's context menu,
// as the menu key does.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)

public:
    explicit TForm(QWidget* parent = nullptr);

    int Left() const { return pos().x(); }
    int Top() const { return pos().y(); }
    void SetLeft(int left) { move(left, Top()); }
    void SetTop(int top) { move(Left(), top); }

    // Asks the window to close; closing the main window ends the program.
    void Close() { close(); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FixDesignFontSizes();
    void FitFrameToDesign();

    QRect designFrame_;    // place and outer size when first shown
    QMargins fittedFrame_; // the frame the client area was last fitted to
};
