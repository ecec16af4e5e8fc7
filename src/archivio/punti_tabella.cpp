// SPDX-License-Identifier: GPL-3.0-or-later
#include "archivio/punti_tabella.h"

#include "model/ammissibili.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>
#include <string>

namespace torre {
namespace {

bool bianca(const testo& t) {
    return t.find_first_not_of(" \t") == testo::npos;
}

bool riga_vuota(const griglia& g, int r) {
    for (int c = 1; c <= 4; ++c)
        if (!bianca(testo_corto(g.cella(c, r)))) return false;
    return true;
}

// The four cells of a row that is not empty as numbers into `v`: an empty text when they all
// are, otherwise what is wrong, naming the first cell that is not a number or every cell left
// empty.
testo leggi_celle(const griglia& g, int r, double (&v)[4]) {
    testo mancanti;
    int quante = 0; // empty cells
    for (int c = 1; c <= 4; ++c) {
        const testo t = testo_corto(g.cella(c, r));
        if (bianca(t)) {
            mancanti += testo(quante++ ? ", " : "") + "\"" +
                        latino(titoli_tabella[static_cast<std::size_t>(c)]) + "\"";
            continue;
        }
        const lettura_numero esito = leggi_numero(t, v[c - 1]);
        if (esito == lettura_numero::non_numero)
            return cella_tabella(r, c) + " contiene \"" + testo_citato(t) +
                   latino("\", che non è un numero (il separatore decimale è il punto)");
        if (esito == lettura_numero::troppo_grande)
            return cella_tabella(r, c) + " " + problema_lettura(esito, t);
    }
    if (quante == 0) return {};
    return "La riga " + std::to_string(r) + latino(" è incompleta: ") +
           (quante == 1 ? "manca " : "mancano ") + mancanti;
}

// What the thermal model cannot take in point p of row r; empty when it can.
testo problema_punto(int r, const punto_torre& p, double pressione) {
    const testo riga = "La riga " + std::to_string(r) + ": ";
    const double temperature[3] = {p.thin, p.thu, p.tbu};
    for (int c = 1; c <= 3; ++c)
        if (testo problema = problema_temperatura(temperature[c - 1]); !problema.empty())
            return cella_tabella(r, c) + " " + problema;
    if (testo problema = problema_portata(p.portata_acqua, "portata acqua", "kg/s");
        !problema.empty())
        return cella_tabella(r, 4) + " " + problema;
    if (testo problema = problema_punto_misurato(p, pressione); !problema.empty())
        return riga + problema;
    return {};
}

// The table's points; `rigoroso` ends at the first row that is neither empty nor a point,
// otherwise such a row is left out.
punti_tabella leggi_punti(const griglia& g, double aria, double pressione, bool rigoroso) {
    punti_tabella t;
    for (int r = 1; r <= punti_torre::massimo; ++r) {
        if (riga_vuota(g, r)) continue;
        double v[4] = {0, 0, 0, 0};
        testo problema = leggi_celle(g, r, v);
        const punto_torre p{v[0], v[1], v[2], v[3], aria};
        if (problema.empty()) problema = problema_punto(r, p, pressione);
        if (!problema.empty()) {
            if (rigoroso) throw errore_dati(problema + elaborazione_non_eseguita);
            continue;
        }
        ++t.numero;
        t.punti[t.numero] = p;
        t.righe[static_cast<std::size_t>(t.numero - 1)] = r;
    }
    return t;
}

} // namespace

testo cella_tabella(int riga, int colonna) {
    return "La riga " + std::to_string(riga) + ", colonna \"" +
           latino(titoli_tabella[static_cast<std::size_t>(colonna)]) + "\",";
}

punti_tabella punti_da_elaborare(const griglia& tabella, double portata_aria, double pressione) {
    return leggi_punti(tabella, portata_aria, pressione, true);
}

punti_tabella punti_completi(const griglia& tabella, double portata_aria, double pressione) {
    return leggi_punti(tabella, portata_aria, pressione, false);
}

} // namespace torre
