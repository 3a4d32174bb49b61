/*
 * Builds the two formulas of the main window from the typesetter's building blocks and turns them
 * into pictures. Each part of the piecewise function is built as its own box: the head, two values
 * and two conditions. FunctionFormula hands the four branch boxes to Cases and appends the result
 * after the head. EquationPicture and FunctionPicture make fonts at their body sizes and render
 * the result centred at the requested device pixel ratio.
 */
#include "formulas.h"

#include <cmath>

namespace {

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
    // The upright ")" would otherwise touch the lean of the italic b, so a space as wide as that
    // overhang comes first.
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
    // AddSuperscript measures the lean of "e" itself, so the base string passed here must match
    // the letter just added.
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
    // AddBox appends the fraction at the current position. The comma then follows its advance,
    // which already includes the fraction's thin outer spaces.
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

} // namespace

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

TBox FunctionFormula(const TMathFonts& f)
{
    TBox box = FunctionHead(f);
    // Rounds the head's advance up to a whole pixel, for example 57.3 plus 0.7 gives 58. The
    // brace's arm x, rounded inside Cases, then stays whole once the box is placed here.
    box.AddSpace(std::ceil(box.Advance()) - box.Advance()); // lets the brace arms land on whole pixels
    box.AddBox(Cases(FirstBranchValue(f), FirstBranchCondition(f), SecondBranchValue(f), SecondBranchCondition(f), f));
    return box;
}

QImage EquationPicture(qreal ratio)
{
    // Fonts are made afresh on every call. The ratio only changes the device pixels, not the
    // layout, which stays in design pixels.
    return RenderCentred(EquationFormula(MakeMathFonts(kEquationBodyPixels)), kEquationPictureSize, ratio);
}

QImage FunctionPicture(qreal ratio)
{
    return RenderCentred(FunctionFormula(MakeMathFonts(kFunctionBodyPixels)), kFunctionPictureSize, ratio);
}
