#include "model/merkel.h"

#include "app/finestre.h"
#include "app/stato.h"
#include "model/costanti.h"
#include "model/psicro.h"
#include "numeric/testi_numerici.h"

#include <cmath>

namespace torre {
namespace {

constexpr int passi = 10; // steps of the water temperature, 11 points

// The step table of a traced integration goes to the main window's report area.
void riga_passo(double tw, double hw, double ha, double t_aria, double parz, double ntu) {
    Form2->RichEdit1.aggiungi(fisso(tw, 7, 2) + fisso(hw, 7, 2) + fisso(ha, 7, 2) +
                              fisso(t_aria, 7, 2) + fisso(parz, 7, 4) + fisso(ntu, 7, 3));
}

} // namespace

bool integra_merkel(bool traccia, double& ntu, double thin, double range, double tbu) {
    ntu = 0.0;
    bool raggiungibile = true;             // every driving force positive
    double tw = thin - range;              // water temperature, from the cold end up
    const double dt = (thin - tw) / passi; // step of the water temperature
    const double lg = dati_calcolo.rapporto_lg;
    double ha = 0.0; // air enthalpy, carried up by the heat balance

    if (traccia) Form2->RichEdit1.aggiungi("tw.....hW.....ha.....TBU....parz...tot....");
    for (int i = 1; i <= passi + 1; ++i) {
        const double hw = entalpia_satura(tw);
        // The air enters at the cold end saturated at its wet-bulb temperature.
        if (i == 1)
            ha = entalpia_satura(tbu);
        else
            ha += calore_specifico_acqua * dt * lg;
        const double forza = hw - ha; // enthalpy driving force
        if (forza <= 0.0) raggiungibile = false;
        const double parz = forza != 0.0 ? dt / forza : 0.0;
        ntu += parz;
        if (traccia) {
            // The air temperature serves only the table, so the silent path skips it.
            const double t_aria = i == 1 ? tbu : temperatura_da_entalpia(ha);
            curve_grafico.tw_ha[i] = tw;
            curve_grafico.tw_hw[i] = tw;
            curve_grafico.ha[i] = ha;
            curve_grafico.hw[i] = hw;
            riga_passo(tw, hw, ha, t_aria, parz, ntu);
        }
        tw += dt;
    }
    dati_calcolo.n_punti_merkel = passi + 1;
    return raggiungibile;
}

void risolvi_range(bool traccia, double tbu, double thin, double ntu_obiettivo, double lg) {
    const double h_in = entalpia_satura(tbu); // inlet air enthalpy
    double inferiore = 1.0;
    double superiore = thin - tbu;
    double r;                   // range tried last
    double ntu;                 // its Merkel NTU
    bool fuori_portata = false; // r saturates the air: no tower gives that duty
    bool limitato = false;      // the upper end was last moved by a range out of reach
    int k = 0;                  // iterations
    do {
        if (traccia) Form4->RichEdit1.aggiungi("tw.....hW.....ha.....parz...tot....");
        r = (inferiore + superiore) / 2.0;
        ++k;
        fuori_portata = !integra_merkel(false, ntu, thin, r, tbu);
        // A larger range demands a larger NTU; a saturated air line demands more than any.
        if (fuori_portata || ntu > ntu_obiettivo) {
            superiore = r;
            limitato = fuori_portata;
        } else if (ntu < ntu_obiettivo) {
            inferiore = r;
        }
    } while (k < 60 && std::fabs(inferiore - superiore) > 0.005);

    // The largest range found within reach stands for a last midpoint out of reach.
    if (fuori_portata) r = inferiore;
    // The solution's table and curves are always kept.
    integra_merkel(true, ntu, thin, r, tbu);
    dati_calcolo.range = r;
    dati_calcolo.range_limitato = limitato;
    const double h_out = h_in + calore_specifico_acqua * lg * dati_calcolo.range;
    dati_calcolo.t_aria_uscita = temperatura_da_entalpia(h_out);
}

} // namespace torre
