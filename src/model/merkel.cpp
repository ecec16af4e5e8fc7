#include "model/merkel.h"

#include "app/finestre.h"
#include "app/stato.h"
#include "model/psicro.h"
#include "numeric/testi_numerici.h"

#include <cmath>

namespace torre {
namespace {

constexpr int passi = 10;                  // steps of the water temperature, 11 points
constexpr double calore_specifico = 4.186; // of water, kJ/(kg K)

// The step table of a traced integration goes to the main window's report area.
void riga_passo(double tw, double hw, double ha, double t_aria, double parz, double ntu) {
    Form2->RichEdit1.aggiungi(fisso(tw, 7, 2) + fisso(hw, 7, 2) + fisso(ha, 7, 2) +
                              fisso(t_aria, 7, 2) + fisso(parz, 7, 4) + fisso(ntu, 7, 3));
}

} // namespace

void integra_merkel(bool traccia, double& ntu, double thin, double range, double tbu) {
    ntu = 0.0;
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
            ha += calore_specifico * dt * lg;
        const double forza = hw - ha; // enthalpy driving force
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
}

void risolvi_range(bool traccia, double tbu, double thin, double ntu_obiettivo, double lg) {
    const double h_in = entalpia_satura(tbu); // inlet air enthalpy
    double inferiore = 1.0;
    double superiore = thin - tbu;
    double r;   // range tried last
    double ntu; // its Merkel NTU
    int k = 0;  // iterations
    do {
        if (traccia) Form4->RichEdit1.aggiungi("tw.....hW.....ha.....parz...tot....");
        r = (inferiore + superiore) / 2.0;
        ++k;
        integra_merkel(false, ntu, thin, r, tbu);
        // A larger range demands a larger NTU.
        if (ntu > ntu_obiettivo)
            superiore = r;
        else if (ntu < ntu_obiettivo)
            inferiore = r;
    } while (k < 60 && std::fabs(inferiore - superiore) > 0.005);

    // The solution is the last midpoint tried; its table and curves are always kept.
    integra_merkel(true, ntu, thin, r, tbu);
    dati_calcolo.range = r;
    const double h_out = h_in + calore_specifico * lg * dati_calcolo.range;
    dati_calcolo.t_aria_uscita = temperatura_da_entalpia(h_out);
}

} // namespace torre
