// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/psicro.h"
// The Merkel sum of a cooling duty and the range at which it meets a tower's NTU, as plain
// functions over plain values (the air's total pressure in Pa among them): no shared state, safe to
// call from several threads at once. The NTU is the sum of dT / (hw - ha) in K per kJ/kg, with no
// specific heat in it.

namespace torre {

// One row of a traced sum: water temperature, enthalpy of saturated air at it, air
// enthalpy, air temperature (tbu at the cold end), the step's term and the running total.
struct passo_merkel {
    double tw, hw, ha, t_aria, parz, ntu;
};

// Where traced work reports what it does; the default ignores it.
class traccia_merkel {
  public:
    virtual ~traccia_merkel() = default;
    virtual void iterazione() {}               // one bisection step of the range solver
    virtual void inizio() {}                   // a traced sum begins
    virtual void passo(const passo_merkel&) {} // one row of a traced sum, cold end first
};

struct esito_merkel {
    double ntu;         // the sum over passi + 1 points, both ends included, terms as they come
    bool raggiungibile; // every driving force hw - ha positive: the air stays unsaturated
};

// NTU demanded by cooling water from calda to fredda with L/G = lg against air that enters
// saturated at tbu, in `passi` equal steps of the water temperature from the cold end up,
// each point's term weighted by the whole step. A zero driving force adds 0.
esito_merkel somma_merkel_passi(double fredda, double calda, double tbu, double lg, int passi,
                                traccia_merkel* traccia = nullptr,
                                double pressione = pressione_atmosferica);

// Steps of the rating's sum.
inline constexpr int passi_somma_merkel = 10;

// The rating's sum: water from thin to thin - range in passi_somma_merkel steps (11 points).
esito_merkel somma_merkel(double thin, double range, double tbu, double lg,
                          traccia_merkel* traccia = nullptr,
                          double pressione = pressione_atmosferica);

struct soluzione_range {
    double range;         // cooling of the water, °C
    double t_aria_uscita; // outlet air temperature, taken as saturated, °C
    bool limitato;        // the bracket's upper end was last moved by a range out of reach
    int iterazioni;       // bisection steps
};

// Bisects the range until the Merkel NTU meets ntu_obiettivo: over [1, thin - tbu] within
// 0.005 °C when the range is at least 1 °C, otherwise over (0, 1] within 0.00001 °C (60
// steps at most). A range that saturates the air demands more than any tower: the solution
// is then the largest range found within reach. The air must enter below the water's
// temperature (tbu < thin); the range found stays below thin - tbu. With a sink, each
// bisection step is reported and the sum at the solution is traced.
soluzione_range cerca_range(double tbu, double thin, double ntu_obiettivo, double lg,
                            traccia_merkel* traccia = nullptr,
                            double pressione = pressione_atmosferica);

} // namespace torre
