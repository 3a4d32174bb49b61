#pragma once

// The x87 unit rounds every result to the width its precision control sets. The
// core's extended intermediates need 64 bits, which x86 Linux and MinGW programs
// start with; a process can start with 53 (the Windows x64 default for programs
// of other compilers) or have it changed by a library it loads.

// The precision control's width now: 24, 53 or 64 bits; 0 where no x87 unit is
// under this program's control (other processors, other compilers).
int X87PrecisionBits();

// Sets the precision control to 24, 53 or 64 bits; false where there is none.
bool SetX87PrecisionBits(int bits);

// Sets 64-bit precision when another is set; returns whether it had to.
bool EnsureX87ExtendedPrecision();
