#include "x87_precision.h"

#include <cstdint>

// The control word is read and written by the x87 instructions themselves: the C
// runtime's _control87 and _controlfp_s leave the precision alone on x86-64 (Windows
// does not offer it there, and Wine ignores it), and nothing standard reaches it.
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
#define FENTRA_X87_CONTROL 1
#else
#define FENTRA_X87_CONTROL 0
#endif

namespace {

// Bits 8 and 9 of the control word: 00 for 24 bits, 10 for 53, 11 for 64.
constexpr uint16_t kPrecisionMask = 0x0300;

#if FENTRA_X87_CONTROL
uint16_t ControlWord()
{
    uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(uint16_t word)
{
    __asm__ volatile("fldcw %0" : : "m"(word));
}
#endif

} // namespace

int X87PrecisionBits()
{
#if FENTRA_X87_CONTROL
    switch (ControlWord() & kPrecisionMask) {
    case 0x0000:
        return 24;
    case 0x0200:
        return 53;
    default:
        return 64;
    }
#else
    return 0;
#endif
}

bool SetX87PrecisionBits(int bits)
{
#if FENTRA_X87_CONTROL
    uint16_t field;
    switch (bits) {
    case 24:
        field = 0x0000;
        break;
    case 53:
        field = 0x0200;
        break;
    case 64:
        field = 0x0300;
        break;
    default:
        return false;
    }
    SetControlWord(static_cast<uint16_t>((ControlWord() & ~kPrecisionMask) | field));
    return true;
#else
    (void)bits;
    return false;
#endif
}

bool EnsureX87ExtendedPrecision()
{
    const int bits = X87PrecisionBits();
    return bits != 0 && bits != 64 && SetX87PrecisionBits(64);
}
