#pragma once
// Decimal tests for the axes. A double holds 0.3 or 1.4 with a binary error in its last
// digits, so that 0.3 / 0.05 gives 5.999999999999999 and 0.1 + 29 * 0.1 gives
// 3.0000000000000004: read as binary, a tick at 3 is not a whole number and the window
// of 0.3 starts one step early. These tests read a value that near a whole number as that
// whole number.
namespace torre {

// True when v is a whole number, up to a small relative tolerance.
bool quasi_intero(double v);

// The integer part of v (toward zero); a value that is nearly whole counts as that whole
// number, from either side.
double parte_intera(double v);

} // namespace torre
