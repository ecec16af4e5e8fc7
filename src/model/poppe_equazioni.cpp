// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/poppe_equazioni.h"

#include "model/kroger.h"

#include <cmath>

namespace torre {

derivate_poppe equazioni_poppe(const superficie_acqua& s, double x, double h, double xa, double r,
                               bool come_merkel) {
    const double forza = s.hs - h; // enthalpy driving force
    double d = forza;              // the denominator common to the three equations
    if (!come_merkel) {
        const double lef = kroger::lewis_bosnjakovic(s.xs, xa);
        const double nebbia = (x - xa) * s.hw; // enthalpy of the mist, 0 when unsaturated
        d = forza + (lef - 1) * (forza - (s.xs - xa) * s.hv + nebbia) + nebbia - (s.xs - xa) * s.hw;
    }
    derivate_poppe v{};
    v.valide = d > 0 && std::isfinite(d);
    if (!v.valide) return v;
    v.x = r * s.cp * (s.xs - xa) / d;
    // The air gains the water's sensible heat and, with the evaporated water, its enthalpy.
    v.h = r * s.cp + (come_merkel ? 0 : s.hw * v.x);
    v.me = s.cp / d;
    return v;
}

} // namespace torre
