#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <functional>

// A picture shown at its own size. Where the screen has finer pixels than the
// design (a device pixel ratio of 1.25, 1.5, 2 …) and the picture has a
// drawing, it is drawn anew for that ratio, at the same size and place, rather
// than scaled up; at a ratio of 1 it shows its stored picture as it is.
class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // The picture drawn for `ratio` device pixels to a pixel.
    using TDrawing = std::function<QImage(qreal ratio)>;
    void SetDrawing(TDrawing drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDrawing drawing_;
    QPixmap drawn_; // for the ratio it was last drawn for
};
