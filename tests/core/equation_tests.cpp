#include <gtest/gtest.h>

#include <cmath>

#include "equation.h"

TEST(EquationValue, KnownPoints)
{
    EXPECT_TRUE(EquationValue(0.0) == Extended(-1.0));
    EXPECT_NEAR(RoundToDouble(EquationValue(1.0)), -0.6321205588, 1e-10);
    EXPECT_NEAR(RoundToDouble(EquationValue(2.0)), 2.1353352832, 1e-10);
}

TEST(EquationValue, KeepsTheExtendedResult)
{
    // x*x for x = 1 + 2^-30 is 1 + 2^-29 + 2^-60: 61 bits, kept whole in extended
    // precision where a double square would lose its last term.
    const double x = 1.0 + std::ldexp(1.0, -30);
    const Extended square = Extended(1.0) + std::ldexp(1.0, -29) + std::ldexp(1.0, -60);
    const Extended exact = (Extended(std::exp(-x)) + square) - 2.0;
    EXPECT_TRUE(EquationValue(x) == exact);
    EXPECT_FALSE(square == Extended(1.0) + std::ldexp(1.0, -29));
}
