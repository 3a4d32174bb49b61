#pragma once

#include <QSize>

#include "formula_typesetter.h"

// The two formulas of the main window's pictures, and the pictures' sizes
// and body text heights in pixels.

// e^(-x) + x^2 - 2 = 0
TBox EquationFormula(const TMathFonts& f);
constexpr QSize kEquationPictureSize(301, 48);
constexpr int kEquationBodyPixels = 26;

// The piecewise definition of y(x, a, b).
TBox FunctionFormula(const TMathFonts& f);
constexpr QSize kFunctionPictureSize(353, 100);
constexpr int kFunctionBodyPixels = 18;

// The two pictures drawn for a screen with `ratio` device pixels to a pixel.
QImage EquationPicture(qreal ratio);
QImage FunctionPicture(qreal ratio);
