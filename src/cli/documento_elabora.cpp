// Records of a tower fit.
#include "app/finestre.h"
#include "cli/documenti.h"
#include "cli/righe_rapporto.h"
#include "database/torre.h"
#include "numeric/testi_numerici.h"

namespace torre::cli {

record campi_torre_elaborata() {
    double aria = 0;
    valore_o_zero(testo_corto(Form3->Edit2.text), aria);
    return {{"nome", utf8(Form3->Edit1.text)},
            {"portata_aria_kg_s", aria},
            {"C", torre_corrente.c},
            {"m", torre_corrente.m}};
}

std::optional<std::vector<record>> punti_elaborati() {
    const auto& area = Form4->RichEdit1;
    const auto valutati =
        righe_tabella(area, "Punto..Hingr..L/G....NTU.... Husc...Tusc...Range..Pot....THin...TBU",
                      {0, 2, 3, 2, 2, 2, 2, 2, 2, 2});
    const auto confronto =
        righe_tabella(area, "punto..L/G....NTU.........NTU         ERRORE", {0, 3, 3, 3, 1}, 1);
    if (!valutati || !confronto || valutati->empty() || valutati->size() != confronto->size() ||
        valutati->size() > punti_torre::massimo)
        return std::nullopt;
    std::vector<record> punti;
    for (std::size_t k = 0; k < valutati->size(); ++k) {
        const auto& v = (*valutati)[k];
        const auto& c = (*confronto)[k];
        const punto_torre& p = torre_corrente.punti[static_cast<int>(k) + 1];
        punti.push_back({{"punto", v[0]},
                         {"t_ingresso_acqua_C", p.thin},
                         {"t_uscita_acqua_C", p.thu},
                         {"t_bulbo_umido_C", p.tbu},
                         {"portata_acqua_kg_s", p.portata_acqua},
                         {"portata_aria_kg_s", p.portata_aria},
                         {"entalpia_aria_ingresso_kJ_kg", v[1]},
                         {"rapporto_LG", v[2]},
                         {"NTU", v[3]},
                         {"entalpia_aria_uscita_kJ_kg", v[4]},
                         {"t_aria_uscita_C", v[5]},
                         {"range_C", v[6]},
                         {"potenzialita_kW", v[7]},
                         {"NTU_interpolato", c[3]},
                         {"errore_percento", c[4]}});
    }
    return punti;
}

std::optional<double> differenza_media() {
    return valore_dopo(Form4->RichEdit1, "Differenza media in valore assoluto %");
}

} // namespace torre::cli
