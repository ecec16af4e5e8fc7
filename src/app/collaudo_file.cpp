// SPDX-License-Identifier: GPL-3.0-or-later
// The Collaudo window's inputs to and from its data file (app/file_collaudo.h).
#include "app/collaudo.h"
#include "app/file_collaudo.h"
#include "numeric/errori.h"
#include "piattaforma/errori_file.h"
#include "piattaforma/estensione.h"
#include "piattaforma/file_testo.h"

#include <utility>

namespace torre {
namespace {

// The cell (column, row) of the file's value i, in the order of chiavi_collaudo: six rows
// of the design column, six of the test column, the design L/G and m, then the pressure of
// each column.
std::pair<int, int> cella_voce(std::size_t i) {
    const int n = static_cast<int>(i);
    if (n < 12) return {1 + n / 6, riga_col_portata + n % 6};
    if (n >= 14) return {n - 13, riga_col_pressione};
    return {1, n == 12 ? riga_col_lg : riga_col_m};
}

} // namespace

std::string TForm6::testo_file() const {
    valori_collaudo v;
    for (std::size_t i = 0; i < voci_collaudo; ++i) {
        const auto [c, r] = cella_voce(i);
        v[i] = StringGrid1.cella(c, r);
    }
    return testo_file_collaudo(v);
}

void TForm6::da_file(const std::string& percorso) {
    // The whole file is read and checked before a cell changes: a file cut short or missing
    // a key would otherwise mix with the values the window held.
    valori_collaudo v;
    try {
        v = leggi_testo_collaudo(leggi_contenuto(percorso, dimensione_massima_collaudo));
    } catch (const errore_dati& e) {
        throw errore_dati("il file " + testo_percorso(percorso) + " " + e.what() +
                          ". I dati della finestra restano com'erano");
    }
    for (std::size_t i = 0; i < voci_collaudo; ++i) {
        const auto [c, r] = cella_voce(i);
        StringGrid1.cella(c, r) = v[i];
    }
    ingressi_calcolati.reset();
    esito.reset();
    risultato.reset();
}

void TForm6::apri() {
    if (OpenDialog1.esegui()) da_file(OpenDialog1.nome_file);
}

void TForm6::salva() {
    if (!SaveDialog1.esegui()) return;
    scrivi_file_sicuro(con_estensione(SaveDialog1.nome_file, "col"), testo_file());
}

} // namespace torre
