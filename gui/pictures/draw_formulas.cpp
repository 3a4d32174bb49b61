// Draws the two formula pictures shown in Fentra's main window:
//
//   equation.jpg  e^(-x) + x^2 - 2 = 0                            301 x 48
//   function.jpg  the piecewise definition of y(x, a, b)          353 x 100
//
// Usage:
//   fentra_draw_formulas <output-dir>
//   fentra_draw_formulas <equation.jpg> <function.jpg>
//
// The formulas are laid out by hand in the manner of typeset maths: italic
// serif letters, upright digits and operators, superscripts at script size,
// and the fraction bar, root sign and curly brace drawn as shapes.

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QString kMinus = QStringLiteral("\u2212");
const QString kSerifFamily = QStringLiteral("DejaVu Serif");
constexpr int kJpegQuality = 95;

// ---------------------------------------------------------------- fonts

struct TMathFonts {
    QFont roman;
    QFont italic;
    QFont scriptRoman;
    QFont scriptItalic;
    qreal em = 0.0;   // body size in pixels
    qreal axis = 0.0; // height of the maths axis (centre of a minus) above the baseline
    qreal rule = 0.0; // thickness of fraction bars and overbars
};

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

void WarnIfFontIsSubstituted(const QFont& font)
{
    const QFontInfo info(font);
    if (info.family() != font.family())
        std::fprintf(stderr, "warning: font \"%s\" not found, drawing with \"%s\"\n", qPrintable(font.family()),
                     qPrintable(info.family()));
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

// ---------------------------------------------------------------- boxes

// A horizontal piece of a formula. Coordinates are relative to the box's own
// baseline origin with y growing downward, as everywhere in Qt, so ink above
// the baseline has negative y.
class TBox {
public:
    void AddText(const QString& text, const QFont& font, qreal raise = 0.0)
    {
        const QPointF origin(advance_, -raise);
        texts_.push_back({text, font, origin});
        QPainterPath outline;
        outline.addText(origin, font, text);
        UniteInk(outline.boundingRect());
        advance_ += QFontMetricsF(font).horizontalAdvance(text);
    }

    void AddSpace(qreal width) { advance_ += width; }

    // Appends another box at the current position, lifted by `raise`.
    void AddBox(const TBox& other, qreal raise = 0.0)
    {
        PlaceBox(other, QPointF(advance_, -raise));
        advance_ += other.advance_;
    }

    // Puts another box at `offset` without moving the current position.
    void PlaceBox(const TBox& other, QPointF offset)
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

    // Horizontal bars; kept apart from other shapes so they can be snapped to pixels.
    void AddRule(const QRectF& rule)
    {
        rules_.push_back(rule);
        UniteInk(rule);
    }

    void AddShape(const QPainterPath& shape)
    {
        shapes_.push_back(shape);
        UniteInk(shape.boundingRect());
    }

    void SetAdvance(qreal advance) { advance_ = advance; }
    qreal Advance() const { return advance_; }
    QRectF Ink() const { return ink_; }

    void Paint(QPainter& painter, QPointF origin) const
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

private:
    struct TPlacedText {
        QString text;
        QFont font;
        QPointF origin;
    };

    static QRectF SnappedToPixels(const QRectF& rect)
    {
        const qreal top = std::round(rect.top());
        const qreal height = std::max<qreal>(1.0, std::round(rect.height()));
        return QRectF(rect.left(), top, rect.width(), height);
    }

    void UniteInk(const QRectF& rect) { ink_ = ink_.isNull() ? rect : ink_.united(rect); }

    std::vector<TPlacedText> texts_;
    std::vector<QRectF> rules_;
    std::vector<QPainterPath> shapes_;
    QRectF ink_;
    qreal advance_ = 0.0;
};

// How far an italic glyph leans past its advance; a superscript or an upright
// character set right after it would otherwise touch it.
qreal ItalicOverhang(const QString& text, const QFont& font)
{
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, text);
    return std::max<qreal>(0.0, outline.boundingRect().right() - QFontMetricsF(font).horizontalAdvance(text));
}

// ---------------------------------------------------------------- building blocks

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

QPainterPath StrokedSegment(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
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

// ---------------------------------------------------------------- the formulas

// e^(-x) + x^2 - 2 = 0
TBox EquationFormula(const TMathFonts& f)
{
    TBox box;
    AddItalic(box, QStringLiteral("e"), f);
    AddSuperscript(box, QStringLiteral("e"), ScriptNegatedItalic(QStringLiteral("x"), f), f);
    AddBinaryOperator(box, QStringLiteral("+"), f);
    AddItalic(box, QStringLiteral("x"), f);
    AddSuperscript(box, QStringLiteral("x"), ScriptDigits(QStringLiteral("2"), f), f);
    AddBinaryOperator(box, kMinus, f);
    AddRoman(box, QStringLiteral("2"), f);
    AddRelation(box, QStringLiteral("="), f);
    AddRoman(box, QStringLiteral("0"), f);
    return box;
}

// y(x, a, b) =
TBox FunctionHead(const TMathFonts& f)
{
    TBox box;
    AddItalic(box, QStringLiteral("y"), f);
    box.AddSpace(f.em * 0.03); // keeps the tail of the y off the parenthesis
    AddRoman(box, QStringLiteral("("), f);
    AddItalic(box, QStringLiteral("x"), f);
    AddComma(box, f, true);
    AddItalic(box, QStringLiteral("a"), f);
    AddComma(box, f, true);
    AddItalic(box, QStringLiteral("b"), f);
    box.AddSpace(ItalicOverhang(QStringLiteral("b"), f.italic));
    AddRoman(box, QStringLiteral(")"), f);
    AddRelation(box, QStringLiteral("="), f);
    return box;
}

// 4b - e^(ax),
TBox FirstBranchValue(const TMathFonts& f)
{
    TBox box;
    AddRoman(box, QStringLiteral("4"), f);
    AddItalic(box, QStringLiteral("b"), f);
    AddBinaryOperator(box, kMinus, f);
    AddItalic(box, QStringLiteral("e"), f);
    AddSuperscript(box, QStringLiteral("e"), ScriptItalic(QStringLiteral("ax"), f), f);
    AddComma(box, f, false);
    return box;
}

// x^3 / sqrt(ax + b^2),
TBox SecondBranchValue(const TMathFonts& f)
{
    TBox numerator;
    AddItalic(numerator, QStringLiteral("x"), f);
    AddSuperscript(numerator, QStringLiteral("x"), ScriptDigits(QStringLiteral("3"), f), f);

    TBox radicand;
    AddItalic(radicand, QStringLiteral("ax"), f);
    AddBinaryOperator(radicand, QStringLiteral("+"), f);
    AddItalic(radicand, QStringLiteral("b"), f);
    AddSuperscript(radicand, QStringLiteral("b"), ScriptDigits(QStringLiteral("2"), f), f);

    TBox box;
    box.AddBox(Fraction(numerator, SquareRoot(radicand, f), f));
    AddComma(box, f, false);
    return box;
}

// при x < 1
TBox FirstBranchCondition(const TMathFonts& f)
{
    TBox box;
    AddRoman(box, QStringLiteral("при"), f);
    box.AddSpace(WordSpace(f));
    AddItalic(box, QStringLiteral("x"), f);
    AddRelation(box, QStringLiteral("<"), f);
    AddRoman(box, QStringLiteral("1"), f);
    return box;
}

TBox SecondBranchCondition(const TMathFonts& f)
{
    TBox box;
    AddRoman(box, QStringLiteral("иначе"), f);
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

TBox FunctionFormula(const TMathFonts& f)
{
    TBox box = FunctionHead(f);
    box.AddSpace(std::ceil(box.Advance()) - box.Advance()); // lets the brace arms land on whole pixels
    box.AddBox(Cases(FirstBranchValue(f), FirstBranchCondition(f), SecondBranchValue(f), SecondBranchCondition(f), f));
    return box;
}

// ---------------------------------------------------------------- pictures

// Black on white, the formula's ink centred in the picture. The baseline is
// put on a whole pixel so the glyphs are hinted the same way on every run.
QImage RenderCentred(const TBox& formula, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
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

bool SaveJpeg(const QImage& image, const QString& path)
{
    if (image.save(path, "JPG", kJpegQuality))
        return true;
    std::fprintf(stderr, "error: could not write %s\n", qPrintable(path));
    return false;
}

void PrintUsage()
{
    std::fprintf(stderr, "usage: fentra_draw_formulas <output-dir>\n"
                         "       fentra_draw_formulas <equation.jpg> <function.jpg>\n");
}

} // namespace

int main(int argc, char* argv[])
{
    // Only images are drawn, never a window, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments().mid(1);
    QString equationPath;
    QString functionPath;
    if (args.size() == 1) {
        const QDir dir(args[0]);
        equationPath = dir.filePath(QStringLiteral("equation.jpg"));
        functionPath = dir.filePath(QStringLiteral("function.jpg"));
    } else if (args.size() == 2) {
        equationPath = args[0];
        functionPath = args[1];
    } else {
        PrintUsage();
        return 2;
    }

    const TMathFonts equationFonts = MakeMathFonts(26);
    const TMathFonts functionFonts = MakeMathFonts(18);
    WarnIfFontIsSubstituted(equationFonts.roman);
    WarnIfFontIsSubstituted(equationFonts.italic);

    const bool ok = SaveJpeg(RenderCentred(EquationFormula(equationFonts), QSize(301, 48)), equationPath) &&
                    SaveJpeg(RenderCentred(FunctionFormula(functionFonts), QSize(353, 100)), functionPath);
    return ok ? 0 : 1;
}
