#include "model/ora.h"

#include "model/costanti.h"
#include "model/merkel.h"
#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <cmath>

namespace torre {

esito_ora valuta_ora(const ingresso_ora& i, const torre_oraria& t) {
    if (!std::isfinite(i.tbu) || !std::isfinite(i.thin))
        throw errore_dati("temperatura di bulbo umido o dell'acqua in ingresso non valida");
    if (!(i.acqua > 0)) throw errore_dati("portata acqua non positiva");
    if (!(i.aria > 0)) throw errore_dati("portata aria non positiva");
    if (!(i.tbu < i.thin))
        throw errore_dati("temperatura di bulbo umido " + testo_numero(i.tbu, 1, 2) +
                          " non inferiore a quella dell'acqua in ingresso " +
                          testo_numero(i.thin, 1, 2));
    esito_ora e{};
    e.lg = i.acqua / i.aria;
    e.ntu = t.c * potenza(e.lg, t.m);
    const soluzione_range s = cerca_range(i.tbu, i.thin, e.ntu, e.lg, nullptr, i.pressione);
    e.range = s.range;
    e.thu = i.thin - s.range;
    e.t_aria_uscita = s.t_aria_uscita;
    e.potenza_kw = potenzialita_kw(i.acqua / 3600, s.range);
    e.limitato = s.limitato;
    e.fuori_campo = t.con_campo && (e.lg < t.lg_minimo || e.lg > t.lg_massimo);
    return e;
}

double tbu_da_tbs_ur(double tbs, double ur, double pressione) {
    if (!(ur >= 0 && ur <= 100))
        throw errore_dati(latino("umidità relativa fuori campo 0 … 100 %: ") +
                          testo_numero(ur, 1, 1));
    const double h = entalpia_aria(titolo_da_ur(ur, tbs, pressione), tbs); // air's enthalpy
    double inferiore = -10.0; // the psychrometrics' lowest temperature
    double superiore = tbs;   // saturated air: the wet bulb is the dry bulb
    while (superiore - inferiore > 1e-4) {
        const double t = (inferiore + superiore) / 2;
        if (entalpia_satura(t, pressione) > h)
            superiore = t;
        else
            inferiore = t;
    }
    return (inferiore + superiore) / 2;
}

} // namespace torre
