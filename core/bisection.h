#pragma once

#include <cstdint>

// Bisection on [C, D] (either order). Succeeds at the first midpoint whose |f| is
// not greater than Eps and gives up after Km midpoints. root and residual are
// written only on success.
bool BisectRoot(double C, double D, double Eps, int32_t Km, double& root, double& residual);
