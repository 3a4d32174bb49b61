#pragma once

#include <cstdint>

#include "calculation.h"

// The inputs of the benchmarks: the default inputs at scale, N = 1 000 000 argument
// values and the four parameter values 1, 2, 3, 4.
TCalcInput BenchInput();

// The root the default interval gives; the tabulation benchmarks use it directly.
inline constexpr double kBenchRoot = 1.31597137451171875;

// One solved run of BenchInput(), computed on first use and kept for the whole
// process, so the presenting benchmarks share one table of ~72 MB.
const TCalcResult& BenchRun();

// A copy of that run with storage of its own, for benchmarks that write a table.
TCalcResult CopyOfBenchRun();

// Cells of a table: rows times arguments.
int64_t CellCount(const TCalcResult& run);
