/*
 * Sums the double e^(-x) and the Extended square of x, minus 2.
 */
#include "equation.h"

#include <cmath>

Extended EquationValue(double x)
{
    const Extended e = std::exp(-x);
    return (e + static_cast<Extended>(x) * x) - 2.0;
}
