// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curva.h"

#include "numeric/errori.h"
#include "plot/dispositivo.h"
#include "plot/stato_grafico.h"

#include <string>

namespace torre {

void curva(int n, const vettore_curva& x, const vettore_curva& y, bool unisci, bool simboli,
           int tipo_simbolo, int colore) {
    imposta_colore(colore);
    if (n <= 0) return;
    if (n > vettore_curva::ultimo)
        throw errore_indice("una curva ha al massimo 900 punti: richiesti " + std::to_string(n));
    for (int i = 1; i <= n; ++i) {
        stato_grafico.modo_mondo = true;
        if (simboli) simbolo(tipo_simbolo, x[i], y[i]);
        if (i > 1 && unisci) segmento(x[i - 1], y[i - 1], x[i], y[i]);
    }
}

} // namespace torre
