// Processing of the database window's table on arbitrary texts. The input is cut at line
// feeds into the air-flow box and then the cells of columns 1 to 4, rows 1 to 50, in the
// order of the tower file. Processing must end normally or through the general error
// report, leave C and m finite (unchanged when it ends in an error), and the results
// window must never show "nan" or "inf".
#include "app/risultati.h"
#include "database/form_database.h"
#include "database/torre.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string ingresso(reinterpret_cast<const char*>(dati), n);
    servizi_headless& servizi = fuzz::avvia_headless();
    torre_corrente.c = 1.5;
    torre_corrente.m = -0.6;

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
    } else {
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
