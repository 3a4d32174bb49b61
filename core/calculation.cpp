#include "calculation.h"

#include <cstddef>
#include <new>

#include "bisection.h"
#include "tabulation.h"
#include "x87_precision.h"

namespace {

TStorageFailure FailureOf(TParamCountStatus status)
{
    switch (status) {
    case pcUndefined:
        return sfParamCountUndefined;
    case pcOutOfRange:
        return sfParamCountOutOfRange;
    case pcNegative:
        return sfParamCountNegative;
    case pcOk:
        break;
    }
    return sfNone;
}

TStorageFailure SizeStorage(const TCalcInput& input, uint64_t limit, TCalcResult& result)
{
    if (input.N < 0)
        return sfNegativeN;
    int32_t rows = 0;
    const TParamCountStatus status = ParamCount(input.An, input.Ak, input.Da, rows);
    if (status != pcOk)
        return FailureOf(status);
    result.StorageRows = rows;
    uint64_t bytes = 0;
    if (!StorageBytesFor(rows, input.N, bytes))
        return sfTooLarge;
    return bytes > limit ? sfTooLarge : sfNone;
}

TStorageFailure AcquireStorage(TCalcResult& r)
{
    const auto rows = static_cast<std::size_t>(r.StorageRows);
    const auto n = static_cast<std::size_t>(r.N);
    try {
        r.X.assign(n, 0.0);
        r.A.assign(rows, 0.0);
        r.YCells.assign(rows * n, 0.0);
        r.FlagCells.assign(rows * n, 0.0);
        r.Y.resize(rows);
        r.Flag.resize(rows);
    } catch (const std::bad_alloc&) {
        r.X = {};
        r.A = {};
        r.YCells = {};
        r.FlagCells = {};
        r.Y = {};
        r.Flag = {};
        return sfAllocationFailed;
    }
    for (std::size_t i = 0; i < rows; ++i) {
        r.Y[i] = r.YCells.data() + i * n;
        r.Flag[i] = r.FlagCells.data() + i * n;
    }
    return sfNone;
}

bool ToleranceAccepted(double Eps)
{
    return Eps < 1 && Eps > 0;
}

} // namespace

bool StorageBytesFor(int32_t P, int32_t N, uint64_t& bytes)
{
    if (P < 0 || N < 0)
        return false;
    // X: N; A: P; each matrix: P row references and P * N cells.
    const uint64_t p = static_cast<uint64_t>(P);
    const uint64_t n = static_cast<uint64_t>(N);
    // Both counts are below 2^31: the cells and every sum up to the last product
    // stay below 2^64; only the size in bytes can overflow.
    const uint64_t perMatrix = p * n + p;
    const uint64_t values = 2 * perMatrix + n + p;
    if (values > UINT64_MAX / sizeof(double))
        return false;
    bytes = values * sizeof(double);
    return true;
}

TCalcOutcome RunCalculation(const TCalcInput& input, TCalcResult& result, uint64_t storageLimit)
{
    // The extended intermediates need the x87 unit's 64-bit precision, which a
    // process may not start with and a library it loads (a graphics driver) may
    // narrow: every run sets it. It stays set afterwards, so the program goes on
    // at the precision it starts with on x86 Linux and MinGW.
    EnsureX87ExtendedPrecision();
    result = TCalcResult{};
    result.N = input.N;
    result.StorageFailure = SizeStorage(input, storageLimit, result);
    if (result.StorageFailure == sfNone)
        result.StorageFailure = AcquireStorage(result);
    if (result.StorageFailure != sfNone)
        return coNoStorage;

    if (!ToleranceAccepted(input.Eps))
        return coBadTolerance;
    if (!BisectRoot(input.C, input.D, input.Eps, input.Km, result.root, result.residual))
        return coNoRoot;
    result.ParamCount =
        TabulateFunction(input.An, input.Ak, input.Da, input.Xn, input.Dx, result.root, input.N, result.Y.data(),
                         result.Flag.data(), result.X.data(), result.A.data(), result.StorageRows);
    return coSolved;
}
