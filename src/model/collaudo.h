#pragma once
// The acceptance test of a tower by the characteristic-curve method: the measured point is
// brought to the design fan power, its KaV/L (model/kavl.h) fixes the tower's characteristic
// line of slope m, and where that line meets the design demand curve gives the L/G the tower
// can handle; over the design L/G, its capability. Plain functions over plain values.
#include "model/kavl.h"

namespace torre {

// A design or measured operating point: water flow kg/h, temperatures °C, fan power kW.
struct punto_collaudo {
    double portata_acqua = 0, calda = 0, fredda = 0, tbu = 0, tbs = 0, potenza = 0;
};

struct esito_collaudo {
    double lg_prova;            // test L/G at the design fan power
    esito_kavl kavl_prova;      // KaV/L of the test duty at lg_prova
    double kavl_somma_prova;    // the ten-step sum of the same duty × 4.186
    double kavl_progetto;       // KaV/L the design duty demands at the design L/G
    double a_prova, a_progetto; // the lines K = a (L/G)^m through the test and design points
    double lg_capacita;         // where the test line meets the design demand curve
    double kavl_capacita;       // KaV/L there
    double capacita;            // lg_capacita / design L/G × 100, %
};

// An input out of physical reach (cold water at or below the wet bulb, hot water at or below
// the cold, dry bulb below the wet bulb, a flow, a power or L/G not positive, a duty out of
// reach, no crossing within L/G 0.1 … 10) is an errore_dati naming the field and the point.
esito_collaudo valuta_collaudo(const punto_collaudo& progetto, const punto_collaudo& prova,
                               double lg_progetto, double m,
                               double pressione = pressione_atmosferica);

} // namespace torre
