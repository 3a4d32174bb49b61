#include <gtest/gtest.h>

#include <cmath>

#include "equation.h"

TEST(EquationValue, KnownPoints)
{
    EXPECT_EQ(EquationValue(0.0), -1.0L);
    EXPECT_NEAR(static_cast<double>(EquationValue(1.0)), -0.6321205588, 1e-10);
    EXPECT_NEAR(static_cast<double>(EquationValue(2.0)), 2.1353352832, 1e-10);
}

TEST(EquationValue, KeepsTheExtendedResult)
{
    // x*x for x = 1 + 2^-30 needs 61 bits: a double square would lose its last term.
    const double x = 1.0 + std::ldexp(1.0, -30);
    const long double exact = std::exp(-x) + (1.0L + std::ldexp(1.0L, -29) + std::ldexp(1.0L, -60)) - 2.0L;
    EXPECT_EQ(EquationValue(x), exact);
}
