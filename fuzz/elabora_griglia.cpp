// SPDX-License-Identifier: GPL-3.0-or-later
// Processing of the database window's table on arbitrary texts. The input is cut at line
// feeds into the air-flow box and then the cells of columns 1 to 4, rows 1 to 50, in the
// order of the tower file. Processing must end normally or through the general error
// report, and the results window must never show "nan" or "inf". It is all or nothing:
// when it ends in an error, C, m, the points and the constants label are as they were;
// when it succeeds, every row 1 to 40 was empty or four numbers, and each such complete
// row is one point of the fit.
#include "app/risultati.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "numeric/testi_numerici.h"
#include "programma_fuzz.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace torre;
using torre::fuzz::verifica;

bool contiene_non_finito(const testo& riga) {
    return riga.find("nan") != testo::npos || riga.find("inf") != testo::npos ||
           riga.find("NAN") != testo::npos || riga.find("INF") != testo::npos;
}

bool bianca(const testo& t) {
    return testo_corto(t).find_first_not_of(" \t") == testo::npos;
}

// Rows 1 to 40 that hold anything; -1 when one of them is not four numbers.
int righe_complete() {
    int n = 0;
    for (int r = 1; r <= 40; ++r) {
        int vuote = 0, numeri = 0;
        for (int k = 1; k <= 4; ++k) {
            double v = 0;
            const testo& t = Form3->StringGrid1.cella(k, r);
            vuote += bianca(t) ? 1 : 0;
            numeri += valore_numerico(testo_corto(t), v) ? 1 : 0;
        }
        if (vuote == 4) continue;
        if (numeri != 4) return -1;
        ++n;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string ingresso(reinterpret_cast<const char*>(dati), n);
    servizi_headless& servizi = fuzz::avvia_headless();
    torre_corrente.c = 1.5;
    torre_corrente.m = -0.6;
    torre_corrente.punti_elaborati = 7;
    torre_corrente.punti[1].thin = 99;
    Form3->Label3.caption = "prima";

    std::size_t da = 0;
    auto prossimo = [&]() -> testo {
        if (da > ingresso.size()) return {};
        std::size_t a = ingresso.find('\n', da);
        if (a == std::string::npos) a = ingresso.size();
        testo t = ingresso.substr(da, a - da);
        da = a + 1;
        return t;
    };
    Form3->Edit2.text = prossimo();
    for (int r = 1; r <= 50; ++r)
        for (int k = 1; k <= 4; ++k) Form3->StringGrid1.cella(k, r) = prossimo();

    const bool riuscito = fuzz::esegui(servizi, [] { elabora_griglia(); });

    verifica(std::isfinite(torre_corrente.c) && std::isfinite(torre_corrente.m),
             "C o m non finito");
    if (!riuscito) {
        // A message names the field and quotes the text briefly: never hundreds of digits.
        verifica(servizi.errori.back().size() < 400, "messaggio troppo lungo",
                 servizi.errori.back());
        verifica(torre_corrente.c == 1.5 && torre_corrente.m == -0.6,
                 "C e m cambiati da un'elaborazione fallita", servizi.errori.back());
        verifica(torre_corrente.punti_elaborati == 7 && torre_corrente.punti[1].thin == 99,
                 "punti cambiati da un'elaborazione fallita", servizi.errori.back());
        verifica(Form3->Label3.caption == "prima", "costanti mostrate da un'elaborazione fallita",
                 servizi.errori.back());
    } else {
        const int complete = righe_complete();
        verifica(complete >= 0, "elaborata una tabella con una riga incompleta");
        verifica(torre_corrente.punti_elaborati == complete, "punti diversi dalle righe complete",
                 std::to_string(torre_corrente.punti_elaborati) + " invece di " +
                     std::to_string(complete));
        verifica(!servizi.finestre_modali.empty() && servizi.finestre_modali.back() == "Form4",
                 "finestra dei risultati non mostrata");
        // The report shows the constants that the rating will use.
        const testo costanti = "C=" + testo_numero(torre_corrente.c, 10, 3) +
                               " m=" + testo_numero(torre_corrente.m, 10, 3);
        const auto& righe = Form4->RichEdit1.righe();
        verifica(std::find(righe.begin(), righe.end(), costanti) != righe.end(),
                 "C e m diversi da quelli del rapporto", costanti);
    }
    for (const testo& riga : Form4->RichEdit1.righe())
        verifica(!contiene_non_finito(riga), "riga dei risultati non finita", riga);
    return 0;
}
