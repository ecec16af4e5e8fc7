// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KaV/L of a cooling duty by the acceptance-test rule: the Merkel demand integrated with
// Chebyshev's four points, with the specific heat of water in it. The program's own NTU (the
// ten-step sum and the fitted characteristic) leaves the specific heat out, so on this scale
// it is 4.186 times larger. Plain functions over plain values, safe from several threads.
#include "model/psicro_atc.h"

#include <array>

namespace torre {

// One node of the rule: water temperature, enthalpy of saturated air at it, air enthalpy
// and the term 1 / (hw - ha) (0 where hw - ha is not positive).
struct nodo_chebyshev {
    double t, hw, ha, inverso;
};

struct esito_kavl {
    std::array<nodo_chebyshev, 4> nodi;
    double kavl;        // cp × range / 4 × sum of the terms; 0 when out of reach
    bool raggiungibile; // hw - ha positive on the whole way (model/saturazione.h)
};

// Water cooled from calda to fredda with L/G = lg against air entering saturated at tbu, on
// the psychrometrics chosen (the acceptance code's with its specific heat of water, 4.1868).
esito_kavl kavl_chebyshev(double fredda, double calda, double tbu, double lg,
                          double pressione = pressione_atmosferica,
                          psicrometria s = psicrometria::programma);

// The program's ten-step Merkel sum of the same duty times 4.186; 0 when out of reach
// anywhere on the way.
double kavl_somma(double fredda, double calda, double tbu, double lg,
                  double pressione = pressione_atmosferica);

// A duty the rule can take: temperatures and L/G the thermal model covers (model/limiti.h),
// cold water above the wet bulb, hot water above the cold. Otherwise an errore_dati naming
// the field; `cosa` names the point ("prova").
void controlla_duty(double fredda, double calda, double tbu, double lg, const char* cosa = "");

} // namespace torre
