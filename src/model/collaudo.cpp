#include "model/collaudo.h"

#include "model/ammissibili.h"
#include "model/domanda.h"
#include "numeric/errori.h"
#include "numeric/testo.h"

#include <cmath>
#include <string>

namespace torre {
namespace {

void controlla_punto(const punto_collaudo& p, const char* cosa) {
    const std::string di = std::string(" (") + cosa + ")";
    for (double v : {p.portata_acqua, p.calda, p.fredda, p.tbu, p.tbs, p.potenza})
        if (!std::isfinite(v)) throw errore_dati("valore non numerico" + di);
    if (const testo q = problema_portata(p.portata_acqua, "portata acqua" + di, "kg/h"); !q.empty())
        throw errore_dati(q);
    if (p.potenza <= 0.0) throw errore_dati("potenza ventilatori" + di + ": deve essere positiva");
    if (const testo t = problema_temperatura(p.tbs); !t.empty())
        throw errore_dati("temperatura bulbo secco" + di + ": " + t);
    if (p.tbs < p.tbu)
        throw errore_dati("temperatura bulbo secco" + di +
                          latino(": non può essere minore del bulbo umido"));
    controlla_duty(p.fredda, p.calda, p.tbu, 1.0, cosa);
}

// KaV/L of a duty, or an errore_dati when the duty is out of reach at that L/G.
esito_kavl kavl_raggiungibile(const punto_collaudo& p, double lg, const char* cosa,
                              double pressione) {
    const esito_kavl e = kavl_chebyshev(p.fredda, p.calda, p.tbu, lg, pressione);
    if (!e.raggiungibile)
        throw errore_dati(std::string("punto di ") + cosa +
                          " fuori portata: l'aria raggiunge la saturazione (hw - ha <= 0) "
                          "con questo rapporto L/G");
    return e;
}

} // namespace

esito_collaudo valuta_collaudo(const punto_collaudo& progetto, const punto_collaudo& prova,
                               double lg_progetto, double m, double pressione) {
    controlla_punto(progetto, "progetto");
    controlla_punto(prova, "prova");
    if (const testo p = problema_lg(lg_progetto); !p.empty())
        throw errore_dati("L/G di progetto: " + p);
    if (!std::isfinite(m)) throw errore_dati("pendenza m: valore non numerico");
    esito_collaudo e{};
    // The test flow of air at the design fan power: air flow goes as the cube root of power.
    e.lg_prova = lg_progetto * (prova.portata_acqua / progetto.portata_acqua) *
                 std::cbrt(progetto.potenza / prova.potenza);
    e.kavl_progetto = kavl_raggiungibile(progetto, lg_progetto, "progetto", pressione).kavl;
    e.kavl_prova = kavl_raggiungibile(prova, e.lg_prova, "prova", pressione);
    e.kavl_somma_prova = kavl_somma(prova.fredda, prova.calda, prova.tbu, e.lg_prova, pressione);
    e.a_prova = e.kavl_prova.kavl / std::pow(e.lg_prova, m);
    e.a_progetto = e.kavl_progetto / std::pow(lg_progetto, m);
    const auto lg =
        incrocio_domanda(progetto.fredda, progetto.calda, progetto.tbu, e.a_prova, m, pressione);
    if (!lg)
        throw errore_dati("la caratteristica di prova non incontra la curva di domanda di "
                          "progetto per L/G tra 0.1 e 10: controllare la pendenza m e i dati "
                          "di prova");
    e.lg_capacita = *lg;
    e.kavl_capacita = e.a_prova * std::pow(*lg, m);
    e.capacita = *lg / lg_progetto * 100.0;
    return e;
}

} // namespace torre
