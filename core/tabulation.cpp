/*
 * Tabulates y(x, a, b) over a grid. The argument vector is formed once, and each parameter value a
 * fills one row of values and flags. Both sweeps advance by a sum taken in Extended and rounded
 * once to double.
 */
#include "tabulation.h"

#include <cmath>

#include "cell_flag.h"
#include "extended.h"

namespace {

double AddRounded(double value, double step)
{
    return RoundToDouble(static_cast<Extended>(value) + step);
}

void TabulateRow(double a, double b, const double* X, int32_t N, double* Y, double* Flag)
{
    for (int32_t j = 0; j < N; ++j) {
        double y;
        if (FunctionValue(X[j], a, b, y)) {
            Y[j] = y;
            Flag[j] = kCellHasValue;
        } else {
            // Y[j] keeps whatever it held; only the flag marks the missing value.
            Flag[j] = kCellNoValue;
        }
    }
}

} // namespace

void FillArguments(double Xn, double Dx, int32_t N, double* X)
{
    double x = Xn;
    for (int32_t j = 0; j < N; ++j) {
        X[j] = x;
        x = AddRounded(x, Dx);
    }
}

bool FunctionValue(double x, double a, double b, double& y)
{
    if (x < 1) {
        const double exponent = RoundToDouble(static_cast<Extended>(a) * x);
        y = RoundToDouble(Extended(4.0) * b - static_cast<Extended>(std::exp(exponent)));
        return true;
    }
    const Extended radicand = static_cast<Extended>(a) * x + static_cast<Extended>(b) * b;
    // A zero, negative or NaN radicand gives no value, e.g. a = -1, b = 0, x = 2 gives -2.
    if (!(radicand > 0))
        return false;
    const Extended cube = static_cast<Extended>(x) * x * x;
    y = RoundToDouble(cube / static_cast<Extended>(std::sqrt(RoundToDouble(radicand))));
    return true;
}

int32_t TabulateFunction(double An, double Ak, double Da, double Xn, double Dx, double b, int32_t N, double* const* Y,
                         double* const* Flag, double* X, double* A, int32_t R)
{
    // Every row sees the same argument values, so they are formed once.
    FillArguments(Xn, Dx, N, X);
    int32_t rows = 0;
    double a = An;
    // For An = 0, Ak = 1, Da = 0.5 the rows are a = 0, 0.5, 1. With a zero or negative Da, only R
    // ends the loop.
    while (rows < R && !(a > Ak)) {
        TabulateRow(a, b, X, N, Y[rows], Flag[rows]);
        A[rows] = a;
        ++rows;
        a = AddRounded(a, Da);
    }
    return rows;
}
