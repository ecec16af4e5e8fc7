#pragma once
// Demand curves: the KaV/L (acceptance-test rule, model/kavl.h) that a duty of given wet
// bulb, range and approach asks for as L/G varies, and where a tower characteristic
// K = a (L/G)^m crosses one. Plain functions over plain values, safe from several threads.
#include "model/psicro.h"

#include <optional>
#include <vector>

namespace torre {

inline constexpr double lg_minimo = 0.1, lg_massimo = 10.0; // the diagram's L/G span

struct punto_domanda {
    double lg, kavl;
};

// KaV/L demanded at L/G = lg for cold water at tbu + approccio cooled by range; 0 when the
// duty is out of reach at that L/G.
double kavl_domanda(double tbu, double range, double approccio, double lg,
                    double pressione = pressione_atmosferica);

// The curve at n L/G evenly spaced on a logarithmic scale over [lg_minimo, lg_massimo],
// only the points within reach (the demand grows with L/G until the air line meets
// saturation, so they are the first ones).
std::vector<punto_domanda> curva_domanda(double tbu, double range, double approccio, int n = 60,
                                         double pressione = pressione_atmosferica);

// The L/G in [lg_minimo, lg_massimo] where K = a lg^m meets the demand of the duty (cold
// water fredda, hot water calda, wet bulb tbu): the first crossing from below, to 1e-12
// relative. None when the line stays above or below the curve over the whole span.
std::optional<double> incrocio_domanda(double fredda, double calda, double tbu, double a, double m,
                                       double pressione = pressione_atmosferica);

} // namespace torre
