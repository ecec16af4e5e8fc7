#include "app/diagrammi_anno.h"

#include "app/acquisizione.h"
#include "app/diagrammi.h"
#include "app/finestra_grafico.h"
#include "app/ingressi.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "model/ammissibili.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "plot/assi.h"
#include "plot/curva.h"
#include "plot/dispositivo.h"
#include "plot/stato_grafico.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace torre {
namespace {

curve_anno curve_correnti; // what the two drawing procedures draw

// The grid's inlet water and flows, which the rows of the file may leave out, checked as
// "&Calcola" checks its cells (an empty cell reads as 0): an errore_dati naming the row.
valori_mancanti valori_griglia() {
    const griglia& g = Form2->StringGrid1;
    const int righe[] = {riga_thin, riga_portata_acqua, riga_portata_aria};
    std::array<double, 3> x{};
    std::array<testo, 3> nomi;
    for (std::size_t k = 0; k < 3; ++k) {
        const testo& t = g.cella(1, righe[k]);
        nomi[k] = "\"" + g.cella(0, righe[k]) + "\"";
        const auto esito = t.empty() ? lettura_numero::numero : leggi_numero(t, x[k]);
        if (testo p = problema_lettura(esito, t); !p.empty()) throw errore_dati(nomi[k] + ": " + p);
    }
    const valori_mancanti v{x[0], x[1], x[2], dati_calcolo.pressione};
    controlla_valori_mancanti(v, nomi);
    return v;
}

// The rows set aside, each with its reason, up to a screenful.
void righe_scartate_rapporto(const std::vector<riga_scartata>& scartate) {
    constexpr std::size_t mostrate = 20;
    for (std::size_t i = 0; i < std::min(scartate.size(), mostrate); ++i)
        riga_elaborazione("riga " + std::to_string(scartate[i].riga) +
                          " scartata: " + scartate[i].motivo);
    if (scartate.size() > mostrate)
        riga_elaborazione("... e altre " + std::to_string(scartate.size() - mostrate) +
                          " righe scartate");
}

// Widens a range of zero width, which the axes cannot scale.
void apri_campo(double& basso, double& alto) {
    if (alto - basso < 0.1) {
        basso -= 0.5;
        alto += 0.5;
    }
}

// Outlet water (y) against hours (x), both diagrams of the year drawn alike.
void disegna_ore(const char* caption, int n, const vettore_curva& ore, const vettore_curva& thu,
                 const char* titolo) {
    inizia_diagramma(caption, 1);
    const auto punti = static_cast<std::uint16_t>(n);
    double t_min = minimo_vettore(thu, punti), t_max = massimo_vettore(thu, punti);
    apri_campo(t_min, t_max);
    double o_max = ore[n];
    if (o_max <= 0) o_max = 1;
    assi("ore", latino("THu[°C]"), 0, 0, t_min, o_max, t_max);
    curva(n, ore, thu, true, false, 0, 0);
    scrivi_titolo(titolo);
}

void disegna_thu_anno() {
    const curve_anno& c = curve_correnti;
    disegna_ore("THu anno", c.n, c.ora, c.thu, "temperatura acqua uscita nelle ore del file");
}

void disegna_durata() {
    const curve_anno& c = curve_correnti;
    disegna_ore("durata", c.n_durata, c.ore_sopra, c.t_durata,
                "curva di durata: ore sopra ogni temperatura acqua uscita");
}

} // namespace

curve_anno calcola_curve_anno(const std::vector<ora_valutata>& esiti) {
    std::vector<double> thu; // of the hours rated, in order
    for (const ora_valutata& v : esiti)
        if (v.valutata) thu.push_back(v.esito.thu);
    curve_anno c;
    if (thu.empty()) return c;
    const std::size_t ultimo = vettore_curva::ultimo;
    const std::size_t gruppo = (thu.size() + ultimo - 1) / ultimo; // hours per point
    for (std::size_t inizio = 0; inizio < thu.size(); inizio += gruppo) {
        const std::size_t fine = std::min(inizio + gruppo, thu.size());
        double somma = 0;
        for (std::size_t i = inizio; i < fine; ++i) somma += thu[i];
        ++c.n;
        c.ora[c.n] = static_cast<double>(inizio);
        c.thu[c.n] = somma / static_cast<double>(fine - inizio);
    }
    // Hottest first: the k-th hottest hour has k - 1 hours above it.
    std::sort(thu.begin(), thu.end(), std::greater<>());
    const std::size_t punti = std::min(thu.size(), ultimo);
    for (std::size_t k = 0; k < punti; ++k) {
        const std::size_t i = punti == 1 ? 0 : k * (thu.size() - 1) / (punti - 1);
        ++c.n_durata;
        c.ore_sopra[c.n_durata] = static_cast<double>(i);
        c.t_durata[c.n_durata] = thu[i];
    }
    return c;
}

void mostra_anno(const std::string& file) {
    const meteo_letto m = leggi_file_meteo(file, valori_griglia());
    const std::vector<ora_valutata> e = valuta_anno(m.ore, torre_per_ore());
    const riepilogo_anno r = riassumi(m, e, std::nullopt);
    const std::vector<riga_scartata> scartate = righe_scartate(m, e);
    richiedi_ore_valutate(r, scartate, file); // no summary of hours never rated
    curve_correnti = calcola_curve_anno(e);

    Form4->RichEdit1.pulisci();
    riga_elaborazione("Anno meteo: ore valutate=" + intero(static_cast<int>(r.ore), 6) +
                      "  righe scartate=" + intero(static_cast<int>(r.scartate), 6));
    riga_elaborazione(latino("temperatura acqua uscita[°C] min=") +
                      testo_numero(*r.thu_minima, 7, 2) +
                      " media=" + testo_numero(*r.thu_media, 7, 2) +
                      " max=" + testo_numero(*r.thu_massima, 7, 2));
    riga_elaborazione("energia[MWh]=" + testo_numero(r.energia_mwh, 10, 1));
    righe_scartate_rapporto(scartate);
    procedura_disegno = disegna_thu_anno;
    Form8->visualizza();
    procedura_disegno = disegna_durata;
    Form8->visualizza();
    Form4->mostra_modale();
}

void apri_anno() {
    dialogo_file d(dialogo_file::tipo::apri);
    d.filtro = "dati meteo (*.csv;*.epw)|*.csv;*.epw";
    d.titolo = "File meteo orario";
    if (d.esegui()) mostra_anno(d.nome_file);
}

} // namespace torre
