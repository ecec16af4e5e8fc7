// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bisection replayed from a root known beforehand. The program's bisections define their
// results (the midpoint where a halving stops); an increasing function's root found first by
// a few Newton steps decides every halving whose midpoint lies clearly to one side of it,
// and only a midpoint within the margin is evaluated: the same midpoints, the same result,
// in a fraction of the evaluations.

#include <cmath>

namespace torre {

// Where an increasing function f crosses its level: above `radice + margine` f is above the
// level, below `radice - margine` it is not (the caller has checked both ends of the margin).
struct radice_nota {
    double radice;
    double margine;

    // Whether f(t) is above the level, `sopra(t)` asked only within the margin: rarely, so
    // that its branch is foreseen, the side of the root else one comparison.
    template <class Sopra> bool sopra(double t, Sopra sopra_esatto) const {
        if (std::fabs(t - radice) <= margine) [[unlikely]]
            return sopra_esatto(t);
        return t > radice;
    }
};

} // namespace torre
