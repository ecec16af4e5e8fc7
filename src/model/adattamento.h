// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tower characteristic NTU = C (L/G)^m from a tower's operating points: each point's NTU
// is a 20-step Merkel sum of its measured duty, and ln NTU = ln C + m ln(L/G) is fitted by
// least squares. Plain functions over plain values, safe from several threads at once.
#include "model/psicro.h"
#include "numeric/testo.h"

#include <vector>

namespace torre {

// One operating point of a tower; flows in kg/s.
struct punto_torre {
    double thin = 0;          // inlet water temperature, °C
    double thu = 0;           // outlet water temperature, °C
    double tbu = 0;           // wet-bulb temperature of the inlet air, °C
    double portata_acqua = 0; // water mass flow
    double portata_aria = 0;  // air mass flow, the same in every point
};

// The thermal quantities of one point.
struct valutazione_punto {
    double lg;            // L/G
    double h_in;          // inlet air enthalpy, saturated at the wet bulb, kJ/kg
    double ntu;           // the Merkel sum of the point's duty (21 terms)
    double h_out;         // outlet air enthalpy, kJ/kg
    double range;         // thin - thu, °C
    double t_aria_uscita; // outlet air temperature, taken as saturated, °C
    double potenzialita;  // duty, kW
};

// An air flow of 0 is an errore_dati.
valutazione_punto valuta_punto_misurato(const punto_torre& p,
                                        double pressione = pressione_atmosferica);

// What the fit cannot take in a point whose values are each ones the model covers: L/G out
// of its range, no range (the outlet water not colder than the inlet), or a Merkel NTU that
// is not a positive number (a point without them bends C and m); empty when it can.
testo problema_punto_misurato(const punto_torre& p, double pressione = pressione_atmosferica);

// One point of the fit's comparison table.
struct confronto_punto {
    double lg;      // L/G as the fit took it
    double ntu;     // the Merkel NTU as the fit took it
    double ntu_fit; // C (L/G)^m
    double errore;  // (ntu_fit - ntu) / ntu, %
};

struct caratteristica_adattata {
    double c, m;
    std::vector<confronto_punto> confronto;
    double media;     // mean absolute deviation, %
    double r2;        // 1 - residual / total sum of squares of ln NTU about its mean
    double lg_minimo; // the L/G range of the points fitted
    double lg_massimo;
};

// Fits the points given by their L/G and Merkel NTU (the same count, 1 to 900). A value that
// is not a positive number (it has no logarithm), fewer than two different L/G, a singular
// system, or constants or deviations beyond the numbers' limits are an errore_dati or
// errore_aritmetico naming the condition.
caratteristica_adattata adatta_caratteristica(const std::vector<double>& lg,
                                              const std::vector<double>& ntu);

} // namespace torre
