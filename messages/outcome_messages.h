#pragma once

#include <cstdint>
#include <string>

#include "calculation.h"

// The texts a front end shows for the outcomes of a run, in UTF-8.
std::string ToleranceMessage();
std::string NoRootMessage(int32_t Km);
// Why the run could not have its storage; result is the run's TCalcResult.
std::string StorageMessage(const TCalcResult& result);
