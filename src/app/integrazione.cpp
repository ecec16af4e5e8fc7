// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/integrazione.h"

#include "app/acquisizione.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "model/merkel.h"
#include "numeric/testi_numerici.h"

namespace torre {
namespace {

constexpr int punti_merkel = 11;

// Step rows to the main window's report area and the Merkel curves; bisection steps, when
// asked, to the results window.
class traccia_finestre : public traccia_merkel {
  public:
    explicit traccia_finestre(bool iterazioni) : con_iterazioni(iterazioni) {}
    void iterazione() override {
        if (con_iterazioni) Form4->RichEdit1.aggiungi("tw.....hW.....ha.....parz...tot....");
    }
    void inizio() override {
        Form2->RichEdit1.aggiungi("tw.....hW.....ha.....TBU....parz...tot....");
        i = 0;
    }
    void passo(const passo_merkel& p) override {
        ++i;
        auto& c = curve_grafico;
        c.tw_ha[i] = p.tw;
        c.tw_hw[i] = p.tw;
        c.ha[i] = p.ha;
        c.hw[i] = p.hw;
        Form2->RichEdit1.aggiungi(testo_numero(p.tw, 7, 2) + testo_numero(p.hw, 7, 2) +
                                  testo_numero(p.ha, 7, 2) + testo_numero(p.t_aria, 7, 2) +
                                  testo_numero(p.parz, 7, 4) + testo_numero(p.ntu, 7, 3));
    }

  private:
    bool con_iterazioni;
    int i = 0; // index of the last curve point written
};

} // namespace

bool integra_merkel(bool traccia, double& ntu, double thin, double range, double tbu) {
    const double lg = dati_calcolo.rapporto_lg;
    esito_merkel e{};
    if (traccia) {
        traccia_finestre t(false);
        e = somma_merkel(thin, range, tbu, lg, &t, dati_calcolo.pressione);
    } else {
        e = somma_merkel(thin, range, tbu, lg, nullptr, dati_calcolo.pressione);
    }
    ntu = e.ntu;
    dati_calcolo.n_punti_merkel = punti_merkel;
    return e.raggiungibile;
}

void risolvi_range(bool traccia, double tbu, double thin, double ntu_obiettivo, double lg) {
    traccia_finestre t(traccia);
    const soluzione_range s = cerca_range(tbu, thin, ntu_obiettivo, lg, &t, dati_calcolo.pressione);
    dati_calcolo.n_punti_merkel = punti_merkel;
    dati_calcolo.range = s.range;
    dati_calcolo.range_limitato = s.limitato;
    dati_calcolo.t_aria_uscita = s.t_aria_uscita;
}

} // namespace torre
