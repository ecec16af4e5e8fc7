// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/etichette.h"

#include "numeric/testi_numerici.h"
#include "plot/decimali.h"
#include "plot/stato_grafico.h"

#include <cmath>

namespace torre {
namespace {

// Fewest decimals that write v without dropping a digit it has (at most 9): for the
// labels whose step gives no rule of its own.
int decimali_propri(double v) {
    for (int d = 0; d < 9; ++d) {
        double scalato = v * std::pow(10.0, d);
        if (std::fabs(scalato - std::round(scalato)) <= 1e-6) return d;
    }
    return 9;
}

// valore is never a whole number here.
int decimali(double valore, double passo) {
    if (passo > 1) return 0;
    if (passo >= 0.1 && passo < 1) return 2;
    if (passo >= 0.01 && passo < 0.1) return 3;
    if (passo >= 0.001 && passo < 0.01) return 4;
    return decimali_propri(valore);
}

testo senza_zeri_finali(testo t) {
    if (t.find('.') == testo::npos) return t;
    while (t.back() == '0') t.pop_back();
    return t;
}

// The digits of the label, halves rounded away from zero.
testo cifre_etichetta(double valore, double passo, bool intero) {
    const bool senza_decimali = std::fabs(valore) >= 999999 || std::fabs(valore) <= 0.0001;
    const int d = senza_decimali || intero ? 0 : decimali(valore, passo);
    testo t = testo_numero(arrotonda(valore, d), senza_decimali ? 7 : 8, d);
    t.erase(0, t.find_first_not_of(' '));
    if (!intero) t = senza_zeri_finali(t);
    return t;
}

} // namespace

testo formatta_etichetta(asse quale, double valore) {
    double passo = quale == asse::x ? stato_grafico.passo_x : stato_grafico.passo_y;
    // A tick at a whole number is that number, whatever its binary noise: 0 is "0", not
    // "-0", and 3 is "3", not "3.".
    const bool intero = quasi_intero(valore);
    if (intero) valore = std::round(valore);
    testo t = valore == 0 ? testo("0") : cifre_etichetta(valore, passo, intero);
    if (quale == asse::x) return t;
    if (t.size() < 8) return testo(8 - t.size(), ' ') + t;
    return t.substr(t.size() - 8);
}

} // namespace torre
