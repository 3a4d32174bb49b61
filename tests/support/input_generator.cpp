/*
 * Produces random console input lines in the prompt's order xn, dx, an, ak, da, c, d, eps, n, km,
 * mostly near the defaults and sometimes out of range. Next draws values through Pick, Uniform and
 * Chance, then Real and Integer pick a notation for each and Separator the blanks or line ends
 * between them. Every draw comes from the one engine random_, so the call order fixes which text a
 * given engine state yields.
 */
#include "input_generator.h"

#include <iterator>

#include "printf_text.h"

std::string TInputGenerator::Next()
{
    const double an = Pick({-3.0, -2.0, -1.0, 0.0, 0.5, 1.0, 2.0}) + Uniform(-0.5, 0.5) * Chance(0.3);
    double da = Pick({1.0, 0.5, 0.1, 0.25, 0.3, 1.5, -1.0, -0.5});
    const int steps = static_cast<int>(random_() % 12); // up to a dozen parameter values
    // ak lies whole steps of da from an, e.g. an 1, da 0.5, steps 4 gives ak 3 and five parameter
    // values, unless the 30% jitter moves it.
    const double ak = an + da * steps + Uniform(-0.2, 0.2) * Chance(0.3);
    // Needs steps above 1: with steps 1 the flipped count is -1 + 1 = 0, not negative.
    if (steps > 1 && Chance(0.05) > 0)
        da = -da; // the count of parameter values comes out negative: no storage
    const double xn = Pick({-2.0, -1.0, 0.0, 0.5, 1.0, 3.0, -5.0, 10.0}) + Uniform(-1, 1) * Chance(0.4);
    const double dx = Pick({0.25, 0.1, 0.5, -0.25, -0.1, 1.0, 0.3, 7.5, 1000.0, -3.0});
    double c = 0, d = 8;
    switch (random_() % 8) {
    case 0:
        c = 8, d = 0;
        break; // the ends exchanged
    case 1:
        c = -3, d = 0;
        break; // the negative root
    case 2:
        c = 0, d = 1;
        break; // no root in the interval
    default:
        break;
    }
    const double eps =
        Chance(0.85) > 0 ? Pick({0.00001, 0.001, 0.5, 0.0000001, 0.999999}) : Pick({1.0, 0.0, -0.1}); // out of range
    const int32_t n = static_cast<int32_t>(random_() % 51);
    const int32_t km = Chance(0.8) > 0 ? 50 : static_cast<int32_t>(Pick({19.0, 20.0, 0.0, -3.0, 10.0}));
    const std::string tokens[] = {Real(xn), Real(dx), Real(an),  Real(ak),   Real(da),
                                  Real(c),  Real(d),  Real(eps), Integer(n), Integer(km)};
    std::string text;
    for (const std::string& token : tokens)
        text += Separator(text.empty()) + token;
    return text + "\n";
}

double TInputGenerator::Uniform(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random_);
}

double TInputGenerator::Chance(double p)
{
    // Returns 1 or 0 so it can multiply a jitter term to switch it on or off.
    return Uniform(0, 1) < p ? 1.0 : 0.0;
}

double TInputGenerator::Pick(std::initializer_list<double> values)
{
    return values.begin()[random_() % values.size()];
}

// The %.3f form can round small values to zero, e.g. eps 0.00001 typed as 0.000.
std::string TInputGenerator::Real(double v)
{
    switch (random_() % 4) {
    case 0:
        return Printf("%.17g", v);
    case 1:
        return Printf("%.3f", v);
    case 2:
        return Printf("%e", v);
    default:
        return Printf("%g", v);
    }
}

// Negatives stay decimal; 20 may come out as 0x14, 024, +20 or 20.
std::string TInputGenerator::Integer(int32_t v)
{
    if (v < 0)
        return Printf("%d", v);
    switch (random_() % 4) {
    case 0:
        return Printf("0x%x", static_cast<unsigned>(v));
    case 1:
        return Printf("0%o", static_cast<unsigned>(v));
    case 2:
        return Printf("+%d", v);
    default:
        return Printf("%d", v);
    }
}

// The single blank is listed twice, so it is the likeliest separator; the line ends spread one
// input over several lines.
std::string TInputGenerator::Separator(bool first)
{
    static const char* const separators[] = {" ", " ", "  ", "\t", "\n", " \n  ", "\n\n"};
    return first ? (random_() % 4 == 0 ? "  " : "") : separators[random_() % std::size(separators)];
}
