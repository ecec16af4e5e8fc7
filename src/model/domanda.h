// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Demand curves: the KaV/L (acceptance-test rule, model/kavl.h) that a duty of given wet
// bulb, range and approach asks for as L/G varies, and where a tower characteristic
// K = a (L/G)^m crosses one. Plain functions over plain values, safe from several threads.
#include "model/psicro.h"

#include <optional>
#include <vector>

namespace torre {

inline constexpr double lg_diagramma_minimo = 0.1, lg_diagramma_massimo = 10.0; // the L/G span

struct punto_domanda {
    double lg, kavl;
};

// Which integral of the Merkel demand a curve shows: the acceptance test's rule (Chebyshev's
// four points, model/kavl.h) or the program's own ten-step sum times 4.186, the one the
// rating and the fitted characteristic are made of, so that a crossing with the tower's
// line falls where the rating puts the duty.
// chebyshev_atc is Chebyshev's rule on the acceptance code's psychrometrics
// (model/psicro_atc.h), the curves of the acceptance test.
enum class integrale { chebyshev, somma_dieci_passi, chebyshev_atc };

// The name a report or a diagram gives the integral it shows.
const char* nome_integrale(integrale i);

// KaV/L demanded at L/G = lg for cold water at tbu + approccio cooled by range; 0 when the
// duty is out of reach at that L/G (the air line meets saturation anywhere on the way).
double kavl_domanda(double tbu, double range, double approccio, double lg,
                    double pressione = pressione_atmosferica, integrale i = integrale::chebyshev);

// L/G number i (0 … n - 1) of n evenly spaced on a logarithmic scale over
// [lg_diagramma_minimo, lg_diagramma_massimo], both ends included.
double lg_logaritmico(int i, int n);

// The tower's line K = a (L/G)^m at 101 L/G evenly spaced on a logarithmic scale over the
// diagram's span: the points whose log10 K is a number within [lk_minimo, lk_massimo].
std::vector<punto_domanda> retta_domanda(double a, double m, double lk_minimo, double lk_massimo);

// The curve at n L/G evenly spaced on a logarithmic scale over [lg_diagramma_minimo,
// lg_diagramma_massimo], only the points within reach (the demand grows with L/G until the air line
// meets saturation, so they are the first ones).
std::vector<punto_domanda> curva_domanda(double tbu, double range, double approccio, int n = 60,
                                         double pressione = pressione_atmosferica,
                                         integrale i = integrale::chebyshev);

// The L/G in [lg_diagramma_minimo, lg_diagramma_massimo] where K = a lg^m meets the demand of the
// duty (cold water fredda, hot water calda, wet bulb tbu): the first crossing from below, to 1e-12
// relative, where the duty is within reach. None when the line stays above or below the
// curve over the whole span, or meets it only where the air saturates.
std::optional<double> incrocio_domanda(double fredda, double calda, double tbu, double a, double m,
                                       double pressione = pressione_atmosferica,
                                       integrale i = integrale::chebyshev);

} // namespace torre
