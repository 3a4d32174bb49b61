#include "formula_typesetter.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdio>

const QString kMinus = QStringLiteral("\u2212");

namespace {

const QString kSerifFamily = QStringLiteral("DejaVu Serif");

QFont SerifFont(int pixelSize, bool italic)
{
    QFont font(kSerifFamily);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

qreal MinusAxisHeight(const QFont& roman)
{
    const QRectF ink = QFontMetricsF(roman).tightBoundingRect(kMinus);
    return -ink.center().y();
}

QPainterPath StrokedSegment(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

qreal BraceWidth(const TMathFonts& f)
{
    return f.em * 0.6;
}

// Quarter of an ellipse from `from` to `to`, leaving `from` horizontally when
// `startsHorizontal`, otherwise vertically.
void QuarterTurn(QPainterPath& path, QPointF from, QPointF to, bool startsHorizontal)
{
    constexpr qreal k = 0.5523; // cubic approximation of a circular quarter
    const QPointF d = to - from;
    if (startsHorizontal)
        path.cubicTo(from + QPointF(k * d.x(), 0), to - QPointF(0, k * d.y()), to);
    else
        path.cubicTo(from + QPointF(0, k * d.y()), to - QPointF(k * d.x(), 0), to);
}

// A left curly brace from `top` to `bottom` whose point is at x = `tipX`. No
// font glyph is tall enough for two rows, so the outline is built from quarter
// ellipses: thin ends curling to the right, two straight arms of full weight,
// and a sharp point on the centre line.
QPainterPath LeftCurlyBrace(qreal tipX, qreal top, qreal bottom, const TMathFonts& f)
{
    const qreal width = BraceWidth(f);
    const qreal halfWeight = f.rule; // arms two rules wide, like the stems of the letters
    const qreal endWeight = f.em * 0.07;
    const qreal endCurl = f.em * 0.36;
    const qreal tipCurl = f.em * 0.4;

    const qreal middle = (top + bottom) / 2.0;
    // The arms are the longest edges, so they sit on whole pixels to stay crisp.
    const qreal armX = std::round(tipX + width / 2.0);
    const qreal endX = tipX + width;
    const qreal leftX = armX - halfWeight;
    const qreal rightX = armX + halfWeight;
    const QPointF tip(tipX, middle);

    QPainterPath path(QPointF(endX, top));
    QuarterTurn(path, QPointF(endX, top), QPointF(leftX, top + endCurl), true);
    path.lineTo(leftX, middle - tipCurl);
    QuarterTurn(path, QPointF(leftX, middle - tipCurl), tip, false);
    QuarterTurn(path, tip, QPointF(leftX, middle + tipCurl), true);
    path.lineTo(leftX, bottom - endCurl);
    QuarterTurn(path, QPointF(leftX, bottom - endCurl), QPointF(endX, bottom), false);
    path.lineTo(endX, bottom - endWeight);
    QuarterTurn(path, QPointF(endX, bottom - endWeight), QPointF(rightX, bottom - endCurl), true);
    path.lineTo(rightX, middle + tipCurl);
    QuarterTurn(path, QPointF(rightX, middle + tipCurl), tip, false);
    QuarterTurn(path, tip, QPointF(rightX, middle - tipCurl), true);
    path.lineTo(rightX, top + endCurl);
    QuarterTurn(path, QPointF(rightX, top + endCurl), QPointF(endX, top + endWeight), false);
    path.closeSubpath();
    return path;
}

QRectF SnappedToPixels(const QRectF& rect)
{
    const qreal top = std::round(rect.top());
    const qreal height = std::max<qreal>(1.0, std::round(rect.height()));
    return QRectF(rect.left(), top, rect.width(), height);
}

} // namespace

void TBox::AddText(const QString& text, const QFont& font, qreal raise)
{
    const QPointF origin(advance_, -raise);
    texts_.push_back({text, font, origin});
    QPainterPath outline;
    outline.addText(origin, font, text);
    UniteInk(outline.boundingRect());
    advance_ += QFontMetricsF(font).horizontalAdvance(text);
}

void TBox::AddBox(const TBox& other, qreal raise)
{
    PlaceBox(other, QPointF(advance_, -raise));
    advance_ += other.advance_;
}

void TBox::PlaceBox(const TBox& other, QPointF offset)
{
    for (const TPlacedText& text : other.texts_)
        texts_.push_back({text.text, text.font, text.origin + offset});
    for (const QRectF& rule : other.rules_)
        AddRule(rule.translated(offset));
    for (const QPainterPath& shape : other.shapes_)
        AddShape(shape.translated(offset));
    if (!other.ink_.isNull())
        UniteInk(other.ink_.translated(offset));
}

void TBox::AddRule(const QRectF& rule)
{
    rules_.push_back(rule);
    UniteInk(rule);
}

void TBox::AddShape(const QPainterPath& shape)
{
    shapes_.push_back(shape);
    UniteInk(shape.boundingRect());
}

void TBox::Paint(QPainter& painter, QPointF origin) const
{
    painter.setPen(Qt::black);
    for (const TPlacedText& text : texts_) {
        painter.setFont(text.font);
        painter.drawText(text.origin + origin, text.text);
    }
    for (const QRectF& rule : rules_)
        painter.fillRect(SnappedToPixels(rule.translated(origin)), Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& shape : shapes_)
        painter.drawPath(shape.translated(origin));
}

TMathFonts MakeMathFonts(int bodyPixels)
{
    TMathFonts fonts;
    const int scriptPixels = qRound(bodyPixels * 0.7);
    fonts.roman = SerifFont(bodyPixels, false);
    fonts.italic = SerifFont(bodyPixels, true);
    fonts.scriptRoman = SerifFont(scriptPixels, false);
    fonts.scriptItalic = SerifFont(scriptPixels, true);
    fonts.em = bodyPixels;
    fonts.axis = MinusAxisHeight(fonts.roman);
    // Whole pixels keep the bars sharp instead of smeared over two rows.
    fonts.rule = std::max(1, qRound(bodyPixels * 0.055));
    return fonts;
}

// The usual maths spaces, in eighteenths of an em.
qreal ThinSpace(const TMathFonts& f)
{
    return f.em * 3.0 / 18.0;
}
qreal MediumSpace(const TMathFonts& f)
{
    return f.em * 4.0 / 18.0;
}
qreal ThickSpace(const TMathFonts& f)
{
    return f.em * 5.0 / 18.0;
}
qreal WordSpace(const TMathFonts& f)
{
    return f.em * 6.0 / 18.0;
}
qreal Quad(const TMathFonts& f)
{
    return f.em;
}

// How far an italic glyph leans past its advance; a superscript or an upright
// character set right after it would otherwise touch it.
qreal ItalicOverhang(const QString& text, const QFont& font)
{
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, text);
    return std::max<qreal>(0.0, outline.boundingRect().right() - QFontMetricsF(font).horizontalAdvance(text));
}

void AddItalic(TBox& box, const QString& letters, const TMathFonts& f)
{
    box.AddText(letters, f.italic);
}
void AddRoman(TBox& box, const QString& text, const TMathFonts& f)
{
    box.AddText(text, f.roman);
}

void AddBinaryOperator(TBox& box, const QString& op, const TMathFonts& f)
{
    box.AddSpace(MediumSpace(f));
    box.AddText(op, f.roman);
    box.AddSpace(MediumSpace(f));
}

void AddRelation(TBox& box, const QString& rel, const TMathFonts& f)
{
    box.AddSpace(ThickSpace(f));
    box.AddText(rel, f.roman);
    box.AddSpace(ThickSpace(f));
}

void AddComma(TBox& box, const TMathFonts& f, bool thinSpaceAfter)
{
    box.AddText(QStringLiteral(","), f.roman);
    if (thinSpaceAfter)
        box.AddSpace(ThinSpace(f));
}

// Superscript after the italic `base`: raised by a fixed fraction of an em and
// nudged past the lean of the base letter.
void AddSuperscript(TBox& box, const QString& base, const TBox& script, const TMathFonts& f)
{
    box.AddSpace(ItalicOverhang(base, f.italic) + f.em * 0.04);
    box.AddBox(script, std::round(f.em * 0.42));
}

TBox ScriptItalic(const QString& letters, const TMathFonts& f)
{
    TBox box;
    box.AddText(letters, f.scriptItalic);
    return box;
}

TBox ScriptDigits(const QString& digits, const TMathFonts& f)
{
    TBox box;
    box.AddText(digits, f.scriptRoman);
    return box;
}

TBox ScriptNegatedItalic(const QString& letters, const TMathFonts& f)
{
    TBox box;
    box.AddText(kMinus, f.scriptRoman);
    box.AddText(letters, f.scriptItalic);
    return box;
}

// A radical sign over `radicand`: a short rising tick, a heavy downstroke below
// the baseline, a hairline upstroke to the overbar, and the overbar itself.
TBox SquareRoot(const TBox& radicand, const TMathFonts& f)
{
    const QRectF ink = radicand.Ink();
    const qreal barTop = std::round(ink.top() - f.em * 0.2) - f.rule;
    const qreal barCentre = barTop + f.rule / 2.0;
    const qreal vertexY = std::max<qreal>(ink.bottom(), 0.0) + f.em * 0.18;
    const qreal height = vertexY - barCentre;

    const QPointF tickStart(f.em * 0.02, vertexY - height * 0.42);
    const QPointF tickTop(f.em * 0.14, vertexY - height * 0.50);
    const QPointF vertex(f.em * 0.34, vertexY);
    const QPointF hook(f.em * 0.66, barCentre);

    TBox box;
    box.AddShape(StrokedSegment(tickStart, tickTop, f.rule * 0.9));
    box.AddShape(StrokedSegment(tickTop, vertex, f.rule * 2.1));
    box.AddShape(StrokedSegment(vertex, hook, f.rule));

    const qreal radicandX = hook.x() + f.em * 0.08;
    box.PlaceBox(radicand, QPointF(radicandX, 0));
    const qreal barEnd = radicandX + radicand.Advance() + f.em * 0.06;
    box.AddRule(QRectF(hook.x() - f.rule / 2.0, barTop, barEnd - hook.x() + f.rule / 2.0, f.rule));
    box.SetAdvance(barEnd);
    return box;
}

// Numerator over denominator, both centred on a bar that sits on the maths axis.
TBox Fraction(const TBox& numerator, const TBox& denominator, const TMathFonts& f)
{
    const qreal sidePadding = f.em * 0.1;
    const qreal gap = std::max<qreal>(3.0, f.em * 0.2);
    const qreal width = std::max(numerator.Ink().width(), denominator.Ink().width()) + 2.0 * sidePadding;
    const qreal barTop = std::round(-f.axis - f.rule / 2.0);
    const qreal barBottom = barTop + f.rule;

    const qreal numeratorBaseline = std::round(barTop - gap - numerator.Ink().bottom());
    const qreal denominatorBaseline = std::round(barBottom + gap - denominator.Ink().top());
    const auto centredX = [&](const TBox& part) {
        return sidePadding + (width - 2.0 * sidePadding - part.Ink().width()) / 2.0 - part.Ink().left();
    };

    const qreal outerSpace = ThinSpace(f) * 0.5;
    TBox box;
    box.PlaceBox(numerator, QPointF(outerSpace + centredX(numerator), numeratorBaseline));
    box.PlaceBox(denominator, QPointF(outerSpace + centredX(denominator), denominatorBaseline));
    box.AddRule(QRectF(outerSpace, barTop, width, f.rule));
    box.SetAdvance(width + 2.0 * outerSpace);
    return box;
}

// Two rows of value and condition, the conditions lined up in a column a quad
// to the right of the longer value, the whole block centred on the maths axis.
TBox Cases(const TBox& value1, const TBox& condition1, const TBox& value2, const TBox& condition2, const TMathFonts& f)
{
    const qreal conditionX = std::max(value1.Advance(), value2.Advance()) + Quad(f);
    const qreal rowGap = f.em * 0.6;
    const qreal row1Bottom = std::max({value1.Ink().bottom(), condition1.Ink().bottom(), f.em * 0.2});
    const qreal row2Top = std::min({value2.Ink().top(), condition2.Ink().top()});
    const qreal row2Baseline = std::round(row1Bottom + rowGap - row2Top);

    TBox rows;
    rows.PlaceBox(value1, QPointF(0, 0));
    rows.PlaceBox(condition1, QPointF(conditionX, 0));
    rows.PlaceBox(value2, QPointF(0, row2Baseline));
    rows.PlaceBox(condition2, QPointF(conditionX, row2Baseline));
    rows.SetAdvance(conditionX + std::max(condition1.Advance(), condition2.Advance()));

    const qreal shiftToAxis = std::round(-f.axis - rows.Ink().center().y());
    const qreal braceOvershoot = f.em * 0.1;
    const qreal braceTop = rows.Ink().top() + shiftToAxis - braceOvershoot;
    const qreal braceBottom = rows.Ink().bottom() + shiftToAxis + braceOvershoot;

    TBox box;
    box.AddShape(LeftCurlyBrace(0.0, braceTop, braceBottom, f));
    const qreal rowsX = BraceWidth(f) + ThinSpace(f) * 1.5;
    box.PlaceBox(rows, QPointF(rowsX, shiftToAxis));
    box.SetAdvance(rowsX + rows.Advance());
    return box;
}

// Black on white, the formula's ink centred in the picture. The baseline is
// put on a whole pixel so the glyphs are hinted the same way on every run.
QImage RenderCentred(const TBox& formula, QSize size, qreal ratio)
{
    QImage image(
        QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio))),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);

    const QRectF ink = formula.Ink();
    const QPointF origin(std::round((size.width() - ink.width()) / 2.0 - ink.left()),
                         std::round((size.height() - ink.height()) / 2.0 - ink.top()));
    if (ink.width() > size.width() || ink.height() > size.height())
        std::fprintf(stderr, "warning: formula (%.0f x %.0f) does not fit the %d x %d picture\n", ink.width(),
                     ink.height(), size.width(), size.height());

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    formula.Paint(painter, origin);
    return image;
}
