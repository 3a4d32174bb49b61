#pragma once

#include <cstdint>

// Writes the N argument values Xn, Xn + Dx, ... (each step rounded to double) into X.
void FillArguments(double Xn, double Dx, int32_t N, double* X);

// y(x, a, b): 4b - e^(a x) for x < 1, x^3 / sqrt(a x + b^2) otherwise.
// Returns false where the radicand is not positive: the point has no value.
bool FunctionValue(double x, double a, double b, double& y);

// Tabulates y over the N arguments and the parameter sweep a = An, An + Da, ...
// while a is not greater than Ak, writing at most R rows. Row i of Y and Flag
// belongs to A[i]; a flag is 1.0 where the point has no value (its Y cell is left
// untouched), 0.0 otherwise. The X vector is written whenever N > 0, even when no
// row is reached. Returns the number of rows written; sweep values beyond R rows
// are dropped.
int32_t TabulateFunction(double An, double Ak, double Da, double Xn, double Dx, double b, int32_t N, double* const* Y,
                         double* const* Flag, double* X, double* A, int32_t R);
