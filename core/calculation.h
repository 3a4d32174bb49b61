#pragma once

#include <cstdint>
#include <vector>

#include "param_count.h"

// The ten inputs of a run.
struct TCalcInput {
    double Xn = 0, Dx = 0, An = 0, Ak = 0, Da = 0, C = 0, D = 0, Eps = 0;
    int32_t N = 0, Km = 0;
};

enum TCalcOutcome {
    coBadTolerance, // Eps is not strictly between 0 and 1
    coNoRoot,       // no root within Km midpoints
    coSolved,       // root found and function tabulated
    coNoStorage,    // the run's storage cannot be sized or obtained; see TStorageFailure
};

// Why a run could not have its storage.
enum TStorageFailure {
    sfNone,
    sfNegativeN,            // N < 0
    sfParamCountUndefined,  // (Ak - An) / Da + 1 is not a finite number
    sfParamCountOutOfRange, // its truncation lies outside the 32-bit range
    sfParamCountNegative,   // its truncation is below zero
    sfTooLarge,             // the sizes overflow or exceed the machine's memory
    sfAllocationFailed,     // the memory could not be obtained
};

// The results of a run and the storage that holds them. The storage has one row
// per parameter value the formula counts; ParamCount is the number of rows the
// sweep filled, which is what the front ends show.
struct TCalcResult {
    double root = 0;
    double residual = 0;
    int32_t ParamCount = 0;
    int32_t N = 0;
    std::vector<double> X;     // N argument values
    std::vector<double> A;     // one parameter value per row
    std::vector<double*> Y;    // row table of the value matrix
    std::vector<double*> Flag; // row table of the flag matrix
    TStorageFailure StorageFailure = sfNone;
    int32_t StorageRows = 0; // rows the storage holds

    // Cell blocks behind Y and Flag: row i starts at i * N.
    std::vector<double> YCells;
    std::vector<double> FlagCells;
};

// Bytes needed for P rows of N arguments; false when the count overflows.
bool StorageBytesFor(int32_t P, int32_t N, uint64_t& bytes);

// One calculation run: sizes the storage, tests the tolerance, searches the root
// and tabulates the function. A storage of more than `storageLimit` bytes is
// refused as too large; the front end says how much the machine leaves it.
TCalcOutcome RunCalculation(const TCalcInput& input, TCalcResult& result, uint64_t storageLimit);
