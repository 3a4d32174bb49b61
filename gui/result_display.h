#pragma once

#include <cstdint>

// Puts a solved run into the main window Form1: the root and the residual into
// Edit11 and Edit12, the table into StringGrid1 (column i + 1 for parameter i,
// row j + 1 for argument j) and parameter i's line into the chart's series i.
// Y and Flag have P rows of N cells; a flag of 1.0 marks a cell with no value.
void ShowResults(double root, double residual, const double* X, const double* A, const double* const* Y,
                 const double* const* Flag, int32_t P, int32_t N);
