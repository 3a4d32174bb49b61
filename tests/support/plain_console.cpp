// The console program written the plain way, as a reference for the real one:
// one scanf for the inputs, printf for the echo and for every cell, the standard
// output stream for the rest, and a newline with a flush (std::endl) at every end
// of line the stream writes. No screen clearing and no pause. Input that cannot be
// read in full, or a run without storage, ends the program with status 1.
#include <cstdio>
#include <iostream>

#include "calculation.h"
#include "cell_flag.h"
#include "storage_limit.h"

namespace {

bool ReadInputs(TCalcInput& in)
{
    const int converted = std::scanf("%lf %lf %lf %lf %lf %lf %lf %lf %i %i", &in.Xn, &in.Dx, &in.An, &in.Ak, &in.Da,
                                     &in.C, &in.D, &in.Eps, &in.N, &in.Km);
    return converted == 10;
}

void PrintEcho(const TCalcInput& in)
{
    std::printf("\t\tВХОДНЫЕ ДАННЫЕ\nXn=%.2lf Dx=%.2lf An=%.2lf Ak=%.2lf Da=%.2lf C=%.2lf D=%.2lf Eps=%lf N=%i "
                "Km=%i\n\n\n",
                in.Xn, in.Dx, in.An, in.Ak, in.Da, in.C, in.D, in.Eps, in.N, in.Km);
}

void PrintReport(double root, double residual, const double* X, const double* A, const double* const* Y,
                 const double* const* Flag, int32_t ParamCount, int32_t N)
{
    std::cout << "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: " << root << "; Невязка: " << residual << std::endl;
    std::cout << "\nТаблица значений функции:\n" << std::endl;
    std::printf("%-15s", "X/A");
    for (int32_t i = 0; i < ParamCount; ++i)
        std::printf("%2s%i%2s%-10.3lf", "A[", i, "]=", A[i]);
    std::cout << std::endl;
    for (int32_t j = 0; j < N; ++j) {
        std::printf("%2s%02i%2s%-9.2lf", "X[", j, "]=", X[j]);
        for (int32_t i = 0; i < ParamCount; ++i) {
            if (CellHasValue(Flag[i][j]))
                std::printf("%-15.6lf", Y[i][j]);
            else
                std::printf("%-15s", "Err");
        }
        std::cout << std::endl;
    }
}

} // namespace

int main()
{
    std::cout << "Введите xn,dx,an,ak,da,c,d,eps,n,km: " << std::endl;
    TCalcInput input;
    if (!ReadInputs(input))
        return 1;
    PrintEcho(input);
    TCalcResult result;
    switch (RunCalculation(input, result, StorageLimitBytes(kConsoleHeadroom))) {
    case coBadTolerance:
        std::cout << "\n\a\t\tПогрешность должна быть < 1 и > 0!\n";
        break;
    case coNoRoot:
        std::cout << "\n\a\t\tРешение не найдено за " << input.Km << " итераций\n";
        break;
    case coSolved:
        PrintReport(result.root, result.residual, result.X.data(), result.A.data(), result.Y.data(), result.Flag.data(),
                    result.ParamCount, result.N);
        break;
    case coNoStorage:
        return 1;
    }
    return 0;
}
