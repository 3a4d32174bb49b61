#pragma once

#include <cstdint>

#include "calculation.h"
#include "output_writer.h"

// The echo of the ten inputs under its title, ending with two empty lines.
void PrintEcho(TOutputWriter& out, const TCalcInput& input);

// The results block and the table: one line per argument value, one column per
// parameter value, "Err" where a point has no value.
void PrintReport(TOutputWriter& out, double root, double residual, const double* X, const double* A,
                 const double* const* Y, const double* const* Flag, int32_t ParamCount, int32_t N);

// A message of the dialogue: a line end, the bell, two tabs, the text, a line end.
void PrintMessage(TOutputWriter& out, const std::string& text);
