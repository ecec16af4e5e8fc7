// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/controlli.h"

#include "numeric/errori.h"

#include <algorithm>

namespace torre {
namespace {
void controlla(int i, int n, const char* cosa) {
    if (i < 0 || i >= n)
        throw errore_indice(std::string("indice di ") + cosa +
                            " fuori dai limiti: " + std::to_string(i));
}
} // namespace

void griglia::dimensiona(int colonne, int righe_nuove) {
    std::vector<testo> nuovi(static_cast<std::size_t>(colonne * righe_nuove));
    for (int r = 0; r < std::min(righe_nuove, n_righe); ++r)
        for (int c = 0; c < std::min(colonne, n_colonne); ++c)
            nuovi[static_cast<std::size_t>(r * colonne + c)] = cella(c, r);
    testi = std::move(nuovi);
    larghezze.resize(static_cast<std::size_t>(colonne), larghezza_colonna);
    n_colonne = colonne;
    n_righe = righe_nuove;
}

testo& griglia::cella(int c, int r) {
    controlla(c, n_colonne, "colonna");
    controlla(r, n_righe, "riga");
    return testi[static_cast<std::size_t>(r * n_colonne + c)];
}

const testo& griglia::cella(int c, int r) const {
    controlla(c, n_colonne, "colonna");
    controlla(r, n_righe, "riga");
    return testi[static_cast<std::size_t>(r * n_colonne + c)];
}

void griglia::imposta_larghezza_predefinita(int l) {
    larghezza_colonna = l;
    for (auto& w : larghezze) w = l;
}

int& griglia::larghezza(int c) {
    controlla(c, n_colonne, "colonna");
    return larghezze[static_cast<std::size_t>(c)];
}

int griglia::larghezza(int c) const {
    controlla(c, n_colonne, "colonna");
    return larghezze[static_cast<std::size_t>(c)];
}

void area_testo::pulisci() {
    linee.clear();
    risposta.reset();
    ++modifiche;
}

void area_testo::aggiungi(const testo& riga) {
    linee.push_back(riga);
    ++modifiche;
}

} // namespace torre
