// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/domanda.h"

#include "model/kavl.h"

#include <cmath>

namespace torre {
namespace {

constexpr int passi_ricerca = 200; // log-spaced samples that bracket a crossing

// KaV/L of a duty by the chosen integral; 0 when out of reach.
double kavl_integrale(double fredda, double calda, double tbu, double lg, double pressione,
                      integrale i) {
    if (i == integrale::somma_dieci_passi) return kavl_somma(fredda, calda, tbu, lg, pressione);
    const psicrometria s =
        i == integrale::chebyshev_atc ? psicrometria::atc : psicrometria::programma;
    return kavl_chebyshev(fredda, calda, tbu, lg, pressione, s).kavl;
}

// Demand minus characteristic, in logarithms; a duty out of reach demands more than any.
double scarto(double fredda, double calda, double tbu, double a, double m, double lg,
              double pressione, integrale i) {
    const double k = kavl_integrale(fredda, calda, tbu, lg, pressione, i);
    if (!(k > 0.0)) return 1.0;
    return std::log(k) - std::log(a) - m * std::log(lg);
}

} // namespace

double lg_logaritmico(int i, int n) {
    return lg_diagramma_minimo *
           std::pow(lg_diagramma_massimo / lg_diagramma_minimo, static_cast<double>(i) / (n - 1));
}

std::vector<punto_domanda> retta_domanda(double a, double m, double lk_minimo, double lk_massimo) {
    std::vector<punto_domanda> punti;
    for (int i = 0; i <= 100; ++i) {
        const double lg = lg_logaritmico(i, 101);
        const double k = a * std::pow(lg, m);
        const double lk = std::log10(k);
        if (std::isfinite(lk) && lk >= lk_minimo && lk <= lk_massimo) punti.push_back({lg, k});
    }
    return punti;
}

const char* nome_integrale(integrale i) {
    switch (i) {
    case integrale::chebyshev:
        return "Chebyshev 4 punti";
    case integrale::chebyshev_atc:
        return "Chebyshev 4 punti, psicrometria ATC-105";
    case integrale::somma_dieci_passi:
        break;
    }
    return "somma di Merkel 10 passi x 4.186";
}

double kavl_domanda(double tbu, double range, double approccio, double lg, double pressione,
                    integrale i) {
    const double fredda = tbu + approccio;
    return kavl_integrale(fredda, fredda + range, tbu, lg, pressione, i);
}

std::vector<punto_domanda> curva_domanda(double tbu, double range, double approccio, int n,
                                         double pressione, integrale metodo) {
    std::vector<punto_domanda> punti;
    for (int i = 0; i < n; ++i) {
        const double lg = lg_logaritmico(i, n);
        const double k = kavl_domanda(tbu, range, approccio, lg, pressione, metodo);
        if (k <= 0.0) break;
        punti.push_back({lg, k});
    }
    return punti;
}

std::optional<double> incrocio_domanda(double fredda, double calda, double tbu, double a, double m,
                                       double pressione, integrale metodo) {
    if (!(a > 0.0) || !std::isfinite(m)) return std::nullopt;
    const auto f = [&](double lg) {
        return scarto(fredda, calda, tbu, a, m, lg, pressione, metodo);
    };
    double sotto = lg_diagramma_minimo; // last L/G with the curve below the line
    if (f(sotto) > 0.0) return std::nullopt;
    for (int i = 1; i < passi_ricerca; ++i) {
        const double sopra = lg_logaritmico(i, passi_ricerca);
        if (f(sopra) <= 0.0) {
            sotto = sopra;
            continue;
        }
        // Bisection on ln L/G between the last sample below and the first above.
        double x0 = std::log(sotto), x1 = std::log(sopra);
        for (int k = 0; k < 60 && x1 - x0 > 1e-12; ++k) {
            const double x = (x0 + x1) / 2.0;
            (f(std::exp(x)) > 0.0 ? x1 : x0) = x;
        }
        // Where the upper end is out of reach the curve has not met the line: it ended first.
        if (!(kavl_integrale(fredda, calda, tbu, std::exp(x1), pressione, metodo) > 0.0))
            return std::nullopt;
        return std::exp((x0 + x1) / 2.0);
    }
    return std::nullopt;
}

} // namespace torre
