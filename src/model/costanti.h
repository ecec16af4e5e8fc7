// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Physical constants of the thermal model and the tower duty they give.

namespace torre {

inline constexpr double calore_specifico_acqua = 4.186; // kJ/(kg K)

// Heat given up by a water flow (kg/s) cooled by range K, in kW.
inline double potenzialita_kw(double portata_acqua_kg_s, double range) {
    return calore_specifico_acqua * portata_acqua_kg_s * range;
}

} // namespace torre
