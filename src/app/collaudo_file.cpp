// SPDX-License-Identifier: GPL-3.0-or-later
// The Collaudo window's inputs to and from its data file (app/file_collaudo.h).
#include "app/collaudo.h"
#include "app/file_collaudo.h"
#include "numeric/errori.h"
#include "piattaforma/errori_file.h"
#include "piattaforma/estensione.h"
#include "piattaforma/file_testo.h"

#include <algorithm>
#include <utility>

namespace torre {
namespace {

// The cell (column, row) of the main grid's value i, in the order of chiavi_collaudo: six
// rows of the design column, six of the test column, the design L/G and m, then the
// pressure of each column.
std::pair<int, int> cella_voce(std::size_t i) {
    const int n = static_cast<int>(i);
    if (n < 12) return {1 + n / 6, riga_col_portata + n % 6};
    if (n >= 14) return {n - 13, riga_col_pressione};
    return {1, n == 12 ? riga_col_lg : riga_col_m};
}

// The values after the main grid's: the method, the draft, then the conditions grid's rows.
constexpr std::size_t voci_griglia = 16, voce_condizioni = 18;

} // namespace

std::string TForm6::testo_file() const {
    valori_collaudo v;
    for (std::size_t i = 0; i < voci_griglia; ++i) {
        const auto [c, r] = cella_voce(i);
        v[i] = StringGrid1.cella(c, r);
    }
    v[voce_metodo] = nomi_metodo[ComboBox1.indice == 1];
    v[voce_tiraggio] = nomi_tiraggio[ComboBox2.indice == 1];
    for (std::size_t i = voce_condizioni; i < voci_collaudo; ++i)
        v[i] = StringGrid3.cella(1, riga_tolleranza + static_cast<int>(i - voce_condizioni));
    std::vector<riga_curva_collaudo> curve;
    for (int r = 1; r < StringGrid2.righe(); ++r) {
        riga_curva_collaudo p;
        bool piena = false;
        for (int c = col_portata; c < colonne_curve; ++c) {
            p[static_cast<std::size_t>(c - col_portata)] = StringGrid2.cella(c, r);
            piena = piena || StringGrid2.cella(c, r).find_first_not_of(' ') != testo::npos;
        }
        if (piena) curve.push_back(p);
    }
    return testo_file_collaudo(v, curve);
}

void TForm6::da_file(const std::string& percorso) {
    // The whole file is read and checked before a cell changes: a file cut short or missing
    // a key would otherwise mix with the values the window held.
    contenuto_collaudo letto;
    try {
        letto = leggi_file_collaudo(leggi_contenuto(percorso, dimensione_massima_collaudo));
    } catch (const errore_dati& e) {
        throw errore_dati("il file " + testo_percorso(percorso) + " " + e.what() +
                          ". I dati della finestra restano com'erano");
    }
    const valori_collaudo& v = letto.valori;
    for (std::size_t i = 0; i < voci_griglia; ++i) {
        const auto [c, r] = cella_voce(i);
        StringGrid1.cella(c, r) = v[i];
    }
    ComboBox1.indice = v[voce_metodo] == nomi_metodo[1];
    ComboBox2.indice = v[voce_tiraggio] == nomi_tiraggio[1];
    for (std::size_t i = voce_condizioni; i < voci_collaudo; ++i)
        StringGrid3.cella(1, riga_tolleranza + static_cast<int>(i - voce_condizioni)) = v[i];
    const int righe = std::max(righe_curve_iniziali, static_cast<int>(letto.curve.size())) + 1;
    StringGrid2.dimensiona(colonne_curve, righe);
    for (int r = 1; r < righe; ++r) {
        StringGrid2.cella(0, r) = std::to_string(r);
        for (int c = col_portata; c < colonne_curve; ++c)
            StringGrid2.cella(c, r) =
                static_cast<std::size_t>(r) <= letto.curve.size()
                    ? letto.curve[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]
                    : testo();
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
