#pragma once

#include <cstddef>
#include <cstdint>

// Number conversions that give exactly the characters of the C formatted output
// ("C" locale) for the formats the console uses, without its per-call cost.
// Each writes at `out` and returns the end; the caller provides kMaxFormatted
// characters of room.

inline constexpr size_t kMaxFormatted = 512; // the widest double in fixed notation is ~320

char* FormatFixed(char* out, double value, int precision); // "%.<precision>f"
char* FormatGeneral6(char* out, double value);             // "%g", also the stream's default
char* FormatInt(char* out, int32_t value);                 // "%i"
char* FormatInt2(char* out, int32_t value);                // "%02i"
// Pads [begin, end) with blanks on the right up to `width` characters ("%-<width>…").
char* PadRight(char* begin, char* end, int width);
