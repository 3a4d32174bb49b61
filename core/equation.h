#pragma once

#include "extended.h"

// f(x) = e^(-x) + x^2 - 2, the left side of the equation solved by bisection.
// The result stays in extended precision.
Extended EquationValue(double x);
