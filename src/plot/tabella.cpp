// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/tabella.h"

#include "plot/dispositivo.h"
#include "plot/stato_grafico.h"

#include <numeric>

namespace torre {
namespace {

// Free space around the texts, in characters.
constexpr double bordo = 0.5;

bool su_dxf() {
    return stato_grafico.dispositivo_corrente == dispositivo_dxf;
}

} // namespace

double passo_righe() {
    // A DXF text is exactly one cell high; a canvas font, about twice the cell.
    return (su_dxf() ? 1.5 : 2.2) * stato_grafico.altezza_carattere;
}

misura_tabella misura(const tabella_testi& t) {
    const double caratteri = std::accumulate(t.colonne.begin(), t.colonne.end(), 0.0);
    return {(caratteri + 2 * bordo) * stato_grafico.larghezza_carattere,
            static_cast<double>(t.righe.size()) * passo_righe() +
                2 * bordo * stato_grafico.altezza_carattere};
}

void scrivi_tabella(const tabella_testi& t, double x, double y_alto) {
    auto& s = stato_grafico;
    const in_coordinate_dispositivo in_dispositivo;
    const double cw = s.larghezza_carattere, ch = s.altezza_carattere, p = passo_righe();
    const misura_tabella m = misura(t);
    imposta_colore(0);
    rettangolo(x, y_alto, x + m.larghezza, y_alto - m.altezza);
    // A canvas text hangs from its point, a DXF text stands on it.
    const double verso_testo = su_dxf() ? -(p + ch) / 2 : -0.1 * ch;
    double riga = y_alto - bordo * ch;
    for (const auto& r : t.righe) {
        double colonna = x + bordo * cw;
        for (std::size_t i = 0; i < r.size() && i < t.colonne.size(); ++i) {
            imposta_colore(r[i].colore);
            scrivi_testo(r[i].t, colonna, riga + verso_testo);
            colonna += t.colonne[i] * cw;
        }
        riga -= p;
    }
    imposta_colore(0);
}

} // namespace torre
