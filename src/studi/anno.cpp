// SPDX-License-Identifier: GPL-3.0-or-later
#include "studi/anno.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"
#include "piattaforma/errori_file.h"
#include "piattaforma/lettore_righe.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <thread>

namespace torre {
namespace {

// Lines of a block: enough that a block's work outweighs handing it to a thread, few enough
// that a short file still spreads over the cores.
constexpr std::size_t righe_per_blocco = 2048;
// On one thread no block is handed on: smaller ones keep a block's lines, hours and ratings
// in the cache from their reading to their writing.
constexpr std::size_t righe_per_blocco_un_filo = 256;

ora_valutata valuta(const ora_meteo& o, const caratteristica_torre& t, const regole_anno& r) {
    ora_valutata v;
    try {
        ingresso_verifica i = o.ingresso;
        i.tbs = o.tbs; // the hour's own dry bulb sets its air's humidity
        i.deriva = r.acqua.deriva_percento;
        i.cicli = r.acqua.cicli;
        if (!r.esercizio.attive() && !o.carico) {
            v.esito = verifica_torre(i, t, nullptr, r.metodo);
            v.thin = i.thin;
            v.calore_kw = v.esito.potenza_kw;
            v.potenza_ventilatori = r.esercizio.potenza_ventilatori;
        } else {
            const esito_esercizio x = valuta_esercizio(i, o.carico ? o.carico : r.esercizio.carico,
                                                       t, r.metodo, r.esercizio);
            v.esito = x.esito;
            v.thin = x.thin;
            v.frazione_aria = x.frazione_aria;
            v.potenza_ventilatori = x.potenza_ventilatori;
            v.calore_kw = x.calore_kw;
            v.sopra_setpoint = x.sopra_setpoint;
            v.gelo = x.gelo;
        }
        v.valutata = true;
    } catch (const errore_programma& e) {
        v.motivo = e.what();
    }
    return v;
}

// Consecutive lines as read, not yet interpreted: one text and where each line ends.
struct righe_lette {
    numero_riga prima = 0; // the line of the first
    std::string testo;
    std::vector<std::size_t> fini;
    std::uint64_t byte_letti = 0, byte_totali = 0;
};

// The lines of a block and what they become. Its vectors keep their room from block to
// block: a run allocates a few of these, not some megabytes at every block.
struct lavoro_blocco {
    righe_lette righe;
    meteo_letto letto;
    blocco_anno blocco;
};

// The hours' ratings after `esiti`, whose room is kept.
void valuta_in(const std::vector<ora_meteo>& ore, const caratteristica_torre& t,
               const regole_anno& r, std::vector<ora_valutata>& esiti) {
    esiti.clear();
    esiti.reserve(ore.size());
    for (const ora_meteo& o : ore) esiti.push_back(valuta(o, t, r));
}

// The rows set aside on reading, then those the rating refused, into `s` in the order of
// the file.
void scartate_in(const meteo_letto& m, const std::vector<ora_valutata>& esiti,
                 std::vector<riga_scartata>& s) {
    s = m.scartate;
    const std::size_t lette = s.size();
    for (std::size_t i = 0; i < esiti.size(); ++i)
        if (!esiti[i].valutata) s.push_back({m.ore[i].riga, esiti[i].motivo});
    if (lette > 0 && lette < s.size())
        std::stable_sort(s.begin(), s.end(), [](auto& a, auto& b) { return a.riga < b.riga; });
}

// Interprets and rates the lines of a block: the work each thread does.
void prepara(lavoro_blocco& w, const formato_meteo& f, const caratteristica_torre& t,
             const regole_anno& r) {
    const righe_lette& l = w.righe;
    meteo_letto& m = w.letto;
    m.ore.clear();
    m.scartate.clear();
    m.ore.reserve(l.fini.size());
    std::size_t inizio = 0;
    for (std::size_t k = 0; k < l.fini.size(); ++k) {
        f.interpreta(std::string_view(l.testo).substr(inizio, l.fini[k] - inizio),
                     l.prima + static_cast<numero_riga>(k), m);
        inizio = l.fini[k];
    }
    f.completa(m);
    blocco_anno& b = w.blocco;
    valuta_in(m.ore, t, r, b.esiti);
    scartate_in(m, b.esiti, b.scartate);
    std::swap(b.ore, m.ore); // the block's last hours are the room of the next block's
    b.byte_letti = l.byte_letti;
    b.byte_totali = l.byte_totali;
    b.esercizio = r.esercizio.attive() || f.con_carico();
}

// The next lines of the file, up to `righe`, into `l`; none at the end.
void leggi_blocco(lettore_righe& file, numero_riga& ultima, righe_lette& l, std::size_t righe) {
    l.prima = ultima + 1;
    l.testo.clear();
    l.fini.clear();
    while (l.fini.size() < righe && file.aggiungi_prossima(l.testo)) {
        l.fini.push_back(l.testo.size());
        ++ultima;
    }
    l.byte_letti = file.byte_letti();
    l.byte_totali = file.byte_totali();
}

// The file's layout from its first line, with the file named in a header's errors.
formato_meteo leggi_intestazione(lettore_righe& file, const std::string& percorso,
                                 const valori_mancanti& v, std::string& riga) {
    try {
        if (!file.prossima(riga))
            throw errore_dati("file meteo vuoto: manca la riga di intestazione");
        return formato_meteo(riga, v);
    } catch (const errore_dati& e) {
        throw errore_dati("file meteo " + testo_percorso(percorso) + ": " + e.what());
    }
}

} // namespace

std::vector<ora_valutata> valuta_ore(const std::vector<ora_meteo>& ore,
                                     const caratteristica_torre& t, const regole_anno& r) {
    std::vector<ora_valutata> esiti;
    valuta_in(ore, t, r, esiti);
    return esiti;
}

std::vector<riga_scartata> righe_scartate(const meteo_letto& m,
                                          const std::vector<ora_valutata>& esiti) {
    std::vector<riga_scartata> s;
    scartate_in(m, esiti, s);
    return s;
}

pressione_meteo valuta_file_meteo(const std::string& percorso, const valori_mancanti& v,
                                  const caratteristica_torre& t, const destinatario_blocchi& ricevi,
                                  unsigned fili, const regole_anno& r) {
    if (fili == 0) fili = std::max(1u, std::thread::hardware_concurrency());
    lettore_righe file(percorso, lunghezza_riga_meteo);
    std::string riga;
    const formato_meteo f = leggi_intestazione(file, percorso, v, riga);
    if (r.esercizio.setpoint && !r.esercizio.carico && !f.con_carico())
        throw errore_dati("setpoint senza carico: il file meteo " + testo_percorso(percorso) +
                          latino(" non ha la colonna carico e non è dato un carico"));
    numero_riga ultima = 1;
    while (ultima < f.righe_intestazione() && file.prossima(riga)) ++ultima;

    // `fili` blocks are rated at once, and one more waits, while this thread reads the next
    // and hands the oldest on: the blocks leave in the order they were read, and their work
    // comes back to be used again. Declared after what the threads use, the queue waits for
    // them on every way out. One thread rates each block here, when it is handed on.
    using lavoro = std::unique_ptr<lavoro_blocco>;
    std::vector<lavoro> liberi;
    std::deque<std::future<lavoro>> in_corso;
    const auto modo = fili == 1 ? std::launch::deferred : std::launch::async;
    const std::size_t in_volo = fili == 1 ? 1 : fili + 1;
    bool continua = true;
    auto consegna = [&] {
        lavoro w = in_corso.front().get();
        in_corso.pop_front();
        continua = ricevi(w->blocco);
        liberi.push_back(std::move(w));
    };
    for (;;) {
        lavoro w;
        if (liberi.empty()) {
            w = std::make_unique<lavoro_blocco>();
        } else {
            w = std::move(liberi.back());
            liberi.pop_back();
        }
        leggi_blocco(file, ultima, w->righe,
                     fili == 1 ? righe_per_blocco_un_filo : righe_per_blocco);
        if (w->righe.fini.empty()) break;
        in_corso.push_back(std::async(modo, [&f, &t, &r, w = std::move(w)]() mutable {
            prepara(*w, f, t, r);
            return std::move(w);
        }));
        if (in_corso.size() >= in_volo) consegna();
        if (!continua) return f.pressione();
    }
    while (continua && !in_corso.empty()) consegna();
    return f.pressione();
}

void riepilogo_anno::aggiungi(const blocco_anno& b) {
    scartate += b.scartate.size();
    for (std::size_t i = 0; i < b.esiti.size(); ++i) {
        const ora_valutata& v = b.esiti[i];
        if (!v.valutata) continue;
        const double thu = v.esito.thu;
        thu_minima = std::min(thu_minima.value_or(thu), thu);
        thu_massima = std::max(thu_massima.value_or(thu), thu);
        ++ore;
        somma_thu += thu;
        if (limite && thu > *limite) ++ore_sopra_limite;
        energia_mwh += v.esito.potenza_kw / 1000; // one hour at the duty
        evaporazione_m3 += v.esito.acqua.evaporazione / 1000;
        spurgo_m3 += v.esito.acqua.spurgo / 1000;
        reintegro_m3 += v.esito.acqua.reintegro / 1000;
        if (b.ore[i].pressione_sostitutiva) ++ore_pressione_sostitutiva;
        con_ventilatori = con_ventilatori || v.potenza_ventilatori.has_value();
        anno.aggiungi(v);
        mesi[static_cast<std::size_t>(std::clamp(b.ore[i].mese, 1, 12) - 1)].aggiungi(v);
    }
    esercizio = esercizio || b.esercizio;
}

void somme_esercizio::aggiungi(const ora_valutata& v) {
    const double thu = v.esito.thu;
    thu_minima = std::min(thu_minima.value_or(thu), thu);
    thu_massima = std::max(thu_massima.value_or(thu), thu);
    ++ore;
    somma_thu += thu;
    if (v.sopra_setpoint) ++ore_sopra_setpoint;
    if (v.gelo) ++ore_gelo;
    energia_mwh += v.calore_kw / 1000;
    energia_ventilatori_mwh += v.potenza_ventilatori.value_or(0) / 1000;
    evaporazione_m3 += v.esito.acqua.evaporazione / 1000;
    deriva_m3 += v.esito.acqua.deriva / 1000;
    spurgo_m3 += v.esito.acqua.spurgo / 1000;
    reintegro_m3 += v.esito.acqua.reintegro / 1000;
}

std::optional<double> somme_esercizio::thu_media() const {
    if (ore == 0) return std::nullopt;
    return somma_thu / static_cast<double>(ore);
}

std::optional<double> somme_esercizio::acqua_per_mwh() const {
    if (!(energia_mwh > 0)) return std::nullopt;
    return reintegro_m3 / energia_mwh;
}

std::optional<double> riepilogo_anno::thu_media() const {
    if (ore == 0) return std::nullopt;
    return somma_thu / static_cast<double>(ore);
}

void prime_scartate::aggiungi(const blocco_anno& b) {
    for (const riga_scartata& s : b.scartate) {
        if (righe.size() >= massimo) return;
        righe.push_back(s);
    }
}

void richiedi_ore_valutate(const riepilogo_anno& r, const std::vector<riga_scartata>& prime,
                           const std::string& file) {
    if (r.ore > 0) return;
    const testo nome = testo_percorso(file);
    if (r.scartate == 0)
        throw errore_dati("il file meteo " + nome + " non ha righe di dati dopo l'intestazione");
    testo messaggio = "nessuna ora valutata nel file meteo " + nome + ": " +
                      std::to_string(r.scartate) +
                      (r.scartate == 1 ? " riga scartata:" : " righe scartate, le prime:");
    constexpr std::size_t mostrate = 3;
    for (std::size_t i = 0; i < std::min(prime.size(), mostrate); ++i)
        messaggio += "\nriga " + std::to_string(prime[i].riga) + ": " + prime[i].motivo;
    throw errore_dati(messaggio);
}

testo descrizione_pressione(const pressione_meteo& p, const riepilogo_anno& r) {
    const auto ore = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " ora" : " ore"); };
    const testo kpa = testo_numero(p.sostitutiva / 1000, 1, 3) + " kPa";
    if (!p.epw) return "pressione: " + kpa + ", del sito";
    testo d = "pressione: della stazione meteo in " + ore(r.ore - r.ore_pressione_sostitutiva);
    if (r.ore_pressione_sostitutiva == 0) return d;
    d += "; " + kpa +
         (p.altitudine ? ", dell'altitudine del file (" + testo_numero(*p.altitudine, 1, 0) + " m)"
                       : latino(", del sito (il file non dà un'altitudine valida)"));
    return d + ", in " + ore(r.ore_pressione_sostitutiva) + " senza pressione valida";
}

} // namespace torre
