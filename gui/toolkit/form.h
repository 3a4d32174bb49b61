#pragma once

#include <QWidget>

// A window built from a stored design. The design gives its place on the screen
// (Left, Top) and its fonts in points for 96 pixels per inch; the window shows
// them at that many pixels whatever the screen's resolution.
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

private:
    void FixDesignFontSizes();
};
