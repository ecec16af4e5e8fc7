#include "model/domanda.h"

#include "model/kavl.h"

#include <cmath>

namespace torre {
namespace {

constexpr int passi_ricerca = 200; // log-spaced samples that bracket a crossing

// Demand minus characteristic, in logarithms; a duty out of reach demands more than any.
double scarto(double fredda, double calda, double tbu, double a, double m, double lg,
              double pressione) {
    const esito_kavl e = kavl_chebyshev(fredda, calda, tbu, lg, pressione);
    if (!e.raggiungibile) return 1.0;
    return std::log(e.kavl) - std::log(a) - m * std::log(lg);
}

double lg_logaritmico(int i, int n) {
    return lg_minimo * std::pow(lg_massimo / lg_minimo, static_cast<double>(i) / (n - 1));
}

} // namespace

double kavl_domanda(double tbu, double range, double approccio, double lg, double pressione) {
    const double fredda = tbu + approccio;
    return kavl_chebyshev(fredda, fredda + range, tbu, lg, pressione).kavl;
}

std::vector<punto_domanda> curva_domanda(double tbu, double range, double approccio, int n,
                                         double pressione) {
    std::vector<punto_domanda> punti;
    for (int i = 0; i < n; ++i) {
        const double lg = lg_logaritmico(i, n);
        const double k = kavl_domanda(tbu, range, approccio, lg, pressione);
        if (k <= 0.0) break;
        punti.push_back({lg, k});
    }
    return punti;
}

std::optional<double> incrocio_domanda(double fredda, double calda, double tbu, double a, double m,
                                       double pressione) {
    if (!(a > 0.0) || !std::isfinite(m)) return std::nullopt;
    double sotto = lg_minimo; // last L/G with the curve below the line
    double f_sotto = scarto(fredda, calda, tbu, a, m, sotto, pressione);
    if (f_sotto > 0.0) return std::nullopt;
    for (int i = 1; i < passi_ricerca; ++i) {
        const double sopra = lg_logaritmico(i, passi_ricerca);
        if (scarto(fredda, calda, tbu, a, m, sopra, pressione) <= 0.0) {
            sotto = sopra;
            continue;
        }
        // Bisection on ln L/G between the last sample below and the first above.
        double x0 = std::log(sotto), x1 = std::log(sopra);
        for (int k = 0; k < 60 && x1 - x0 > 1e-12; ++k) {
            const double x = (x0 + x1) / 2.0;
            (scarto(fredda, calda, tbu, a, m, std::exp(x), pressione) > 0.0 ? x1 : x0) = x;
        }
        return std::exp((x0 + x1) / 2.0);
    }
    return std::nullopt;
}

} // namespace torre
