#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

// The inputs the console program is compared on: with the plain rendition in every
// build, and between the builds (scripts/compare_builds.sh).
inline constexpr uint32_t kComparisonSeed = 4;
inline constexpr int kComparisonInputs = 300;

// Random but readable inputs: fractional and negative steps, sweeps from no
// parameter value to a dozen, integers written with base prefixes, and the values
// spread over several lines. The same seed gives the same inputs.
class TInputGenerator {
public:
    explicit TInputGenerator(uint32_t seed) : random_(seed) {}

    // The next input: the ten values, separated by blanks, tabs and line ends.
    std::string Next();

private:
    double Uniform(double low, double high);
    double Chance(double p);
    double Pick(std::initializer_list<double> values);
    std::string Real(double v);
    std::string Integer(int32_t v);
    std::string Separator(bool first);

    std::mt19937 random_;
};
