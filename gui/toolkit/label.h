#pragma once

#include <QLabel>

// A caption that makes itself as wide as its text in its font.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);

protected:
    bool event(QEvent* event) override;

private:
    void FitWidthToCaption();
};
