#pragma once

#include <string>

// What the C formatted output writes for `format` and the arguments, as a string:
// the reference the console's own number writing is compared with.
std::string Printf(const char* format, ...);
