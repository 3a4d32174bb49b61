#pragma once

#include <string>

#include "calculation.h"

// The message, in UTF-8, that a front end shows for a run that ended without its
// results: the tolerance out of range, no root within Km midpoints (Km quoted from
// the input), or storage that could not be had (why, from the result). Empty for
// coSolved, whose results are shown instead.
std::string OutcomeMessage(TCalcOutcome outcome, const TCalcInput& input, const TCalcResult& result);
