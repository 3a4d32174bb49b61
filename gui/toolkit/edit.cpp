#include "edit.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The blank the line edit keeps on each side of its text, and the width of
// its cursor after the text.
constexpr int kSideMargin = 2;
constexpr int kCursorWidth = 1;

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetFloat(double value, TFloatFormat format, int precision, int digits)
{
    QString text = FloatToStrF(value, format, precision, digits);
    for (int shown = precision; !TextFits(text) && shown >= 1; --shown)
        text = FloatToStrF(value, format, shown, 0);
    SetText(text);
}

bool TEdit::TextFits(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) <= TextRoomWidth();
}

int TEdit::TextRoomWidth() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.width() - 2 * kSideMargin - kCursorWidth;
}
