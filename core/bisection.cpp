#include "bisection.h"

#include <bit>
#include <cmath>

#include "equation.h"

namespace {

bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

double Midpoint(double C, double D)
{
    return RoundToDouble((static_cast<Extended>(C) + D) * 0.5);
}

} // namespace

bool BisectRoot(double C, double D, double Eps, int32_t Km, double& root, double& residual)
{
    for (int32_t pass = 1; pass <= Km; ++pass) {
        const double mid = Midpoint(C, D);
        const double v = RoundToDouble(EquationValue(mid));
        // Only a value that meets the tolerance is a root: a v that is not a
        // number (a non-finite end of the interval) must not count as success.
        if (std::fabs(v) <= Eps) {
            root = mid;
            residual = RoundToDouble(EquationValue(mid));
            return true;
        }
        const Extended product = EquationValue(C) * EquationValue(mid);
        const double oldC = C;
        const double oldD = D;
        if (product > 0)
            C = mid;
        else
            D = mid;
        // Once the ends stop changing every remaining pass repeats this one and
        // fails the same way, so the full count of passes would end in failure too.
        if (SameBits(C, oldC) && SameBits(D, oldD))
            return false;
        if (pass == Km) // keeps ++pass from overflowing at the largest Km
            break;
    }
    return false;
}
