// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal tests and rounding for the axes and the DXF file. A double holds 0.3 or 1.4
// with a binary error in its last digits, so that 0.3 / 0.05 gives 5.999999999999999 and
// 0.1 + 29 * 0.1 gives 3.0000000000000004: read as binary, a tick at 3 is not a whole
// number and the window of 0.3 starts one step early. These tests read a value that near
// a whole number as that whole number, and a value that near a half as that half.
namespace torre {

// True when v is a whole number, up to a small relative tolerance.
bool quasi_intero(double v);

// The integer part of v (toward zero); a value that is nearly whole counts as that whole
// number, from either side.
double parte_intera(double v);

// v rounded to d decimals with halves away from zero (22.5 gives 23, -0.125 gives -0.13,
// 2.675 gives 2.68 though its double is 2.67499...); never -0. Not finite stays so.
double arrotonda(double v, int d);

} // namespace torre
