// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/scala.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "plot/decimali.h"

#include <array>
#include <cmath>
#include <string>

namespace torre {
namespace {

// Written out so that every step is the exact decimal it names.
constexpr std::array<double, passi_in_tabella> passi{
    0.00001, 0.00002, 0.00005, 0.0001, 0.0002, 0.0005, 0.001, 0.002, 0.005, 0.01,
    0.02,    0.05,    0.1,     0.2,    0.5,    1,      2,     5,     10,    20,
    50,      100,     200,     500,    1e3,    2e3,    5e3,   1e4,   2e4,   5e4,
    1e5,     2e5,     5e5,     1e6,    2e6,    5e6,    1e7,   2e7,   5e7,   1e8};

void controlla_finito(double v, const char* cosa) {
    if (!std::isfinite(v))
        throw errore_aritmetico(std::string("valore non valido per ") + cosa +
                                " (divisione per zero o operazione non valida)");
}

} // namespace

double tabella_passi(int k) {
    if (k < 1 || k > passi_in_tabella)
        throw errore_indice("intervallo dell'asse troppo ampio per la tabella dei "
                            "passi (indice " +
                            std::to_string(k) + " oltre 1..40)");
    return passi[static_cast<std::size_t>(k - 1)];
}

int trova_intervallo(double v) {
    controlla_finito(v, "l'ampiezza di un asse");
    if (v < passi.front()) return 1;
    int k = 1;
    while (k < passi_in_tabella && passi[static_cast<std::size_t>(k)] <= v) ++k;
    return k;
}

double arrotonda_estremo(double v, estremo quale, double passo) {
    controlla_finito(v, "l'estremo di un asse");
    if (v == 0) return 0;
    double q = parte_intera(std::fabs(v) / passo);
    if ((quale == estremo::superiore && v > 0) || (quale == estremo::inferiore && v < 0)) q += 1;
    return std::copysign(q * passo, v);
}

scala_asse scala_ottimale(double basso, double alto) {
    double ampiezza = std::fabs(alto - basso);
    int k = trova_intervallo(ampiezza);
    if (k == passi_in_tabella)
        throw errore_indice("intervallo dell'asse troppo ampio: " + testo_breve(ampiezza) +
                            " (l'ampiezza deve restare sotto 100000000)");
    double passo = tabella_passi(k + 1) / 20;
    return {arrotonda_estremo(basso, estremo::inferiore, passo),
            arrotonda_estremo(alto, estremo::superiore, passo), passo};
}

} // namespace torre
