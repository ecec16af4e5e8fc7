// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/decimali.h"

#include <cmath>

namespace torre {
namespace {

// Thousands of times the error of one operation on doubles (1.1e-16 of the value), yet
// far below any digit a label or a DXF number shows: counting a value this near a whole
// number as that number moves it by less than any text can tell.
constexpr double tolleranza = 1e-12;

double scarto_ammesso(double v) {
    return tolleranza * std::fmax(1.0, std::fabs(v));
}

} // namespace

bool quasi_intero(double v) {
    return std::fabs(v - std::round(v)) <= scarto_ammesso(v);
}

double parte_intera(double v) {
    return quasi_intero(v) ? std::round(v) : std::trunc(v);
}

double arrotonda(double v, int d) {
    if (!std::isfinite(v)) return v;
    const double scala = std::pow(10.0, d);
    const double a = std::fabs(v) * scala;
    const double giu = std::floor(a);
    const double r = a - giu >= 0.5 - scarto_ammesso(a) ? giu + 1 : giu;
    return r == 0 ? 0.0 : std::copysign(r / scala, v);
}

} // namespace torre
