#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "calculation.h"

// The default inputs of a run, for the tests and the benchmarks: the example line
// of the console and the stored texts of the window. The scripts take the same
// line from default_inputs.sh beside this file.

// xn, dx, an, ak, da, c, d, eps, n, km: the root 1.31597 and a table of 4 × 20.
inline constexpr TCalcInput kDefaultInput{-2, 0.25, 1, 4, 1, 0, 8, 0.00001, 20, 50};

// The same inputs by the names the prompt gives them, as typed at the console.
struct TNamedInputText {
    std::string_view name, text;
};
inline constexpr TNamedInputText kDefaultInputTexts[] = {{"xn", "-2"}, {"dx", "0.25"}, {"an", "1"}, {"ak", "4"},
                                                         {"da", "1"},  {"c", "0"},     {"d", "8"},  {"eps", "0.00001"},
                                                         {"n", "20"},  {"km", "50"}};

// The console's line of the default inputs, "-2 0.25 1 4 1 0 8 0.00001 20 50" (no
// line end), with the values named in `changes` typed otherwise, e.g. {{"n", "0x14"}}.
inline std::string DefaultInputLine(std::initializer_list<std::pair<std::string_view, std::string_view>> changes = {})
{
    std::string line;
    for (const TNamedInputText& input : kDefaultInputTexts) {
        std::string_view text = input.text;
        for (const auto& [name, changed] : changes)
            if (name == input.name)
                text = changed;
        line.append(line.empty() ? "" : " ").append(text);
    }
    return line;
}

// The window's stored text of the input `name`: the console's, with a decimal comma.
inline std::string DefaultWindowText(std::string_view name)
{
    std::string text;
    for (const TNamedInputText& input : kDefaultInputTexts)
        if (input.name == name)
            text = input.text;
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}
