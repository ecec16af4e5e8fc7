#include "app/anno.h"

#include "database/form_database.h"
#include "database/torre.h"
#include "numeric/errori.h"
#include "piattaforma/errori_file.h"

#include <algorithm>
#include <thread>

namespace torre {
namespace {

ora_valutata valuta(const ora_meteo& o, const torre_oraria& t) {
    ora_valutata v;
    try {
        v.esito = valuta_ora(o.ingresso, t);
        v.valutata = true;
    } catch (const errore_programma& e) {
        v.motivo = e.what();
    }
    return v;
}

} // namespace

std::vector<ora_valutata> valuta_anno(const std::vector<ora_meteo>& ore, const torre_oraria& t,
                                      unsigned fili, std::atomic<std::size_t>* fatte) {
    std::vector<ora_valutata> esiti(ore.size());
    if (fili == 0) fili = std::max(1u, std::thread::hardware_concurrency());
    fili = static_cast<unsigned>(std::min<std::size_t>(fili, std::max<std::size_t>(ore.size(), 1)));
    // Hours are dealt in small blocks from a shared counter; each result goes to its index,
    // so the output keeps the order of the file whatever thread rated it.
    constexpr std::size_t blocco = 64;
    std::atomic<std::size_t> prossima{0};
    auto lavoro = [&] {
        for (;;) {
            const std::size_t inizio = prossima.fetch_add(blocco);
            if (inizio >= ore.size()) return;
            const std::size_t fine = std::min(inizio + blocco, ore.size());
            for (std::size_t i = inizio; i < fine; ++i) esiti[i] = valuta(ore[i], t);
            if (fatte) fatte->fetch_add(fine - inizio);
        }
    };
    if (fili == 1) {
        lavoro();
        return esiti;
    }
    {
        // Every worker writes into `esiti`: all of them end here, before it is returned.
        std::vector<std::jthread> gruppo;
        for (unsigned k = 0; k < fili; ++k) gruppo.emplace_back(lavoro);
    }
    return esiti;
}

std::vector<riga_scartata> righe_scartate(const meteo_letto& m,
                                          const std::vector<ora_valutata>& esiti) {
    std::vector<riga_scartata> s = m.scartate;
    for (std::size_t i = 0; i < esiti.size(); ++i)
        if (!esiti[i].valutata) s.push_back({m.ore[i].riga, esiti[i].motivo});
    std::stable_sort(s.begin(), s.end(), [](auto& a, auto& b) { return a.riga < b.riga; });
    return s;
}

void richiedi_ore_valutate(const riepilogo_anno& r, const std::vector<riga_scartata>& scartate,
                           const std::string& file) {
    if (r.ore > 0) return;
    const testo nome = testo_percorso(file);
    if (scartate.empty())
        throw errore_dati("il file meteo " + nome + " non ha righe di dati dopo l'intestazione");
    testo messaggio = "nessuna ora valutata nel file meteo " + nome + ": " +
                      std::to_string(scartate.size()) +
                      (scartate.size() == 1 ? " riga scartata:" : " righe scartate, le prime:");
    constexpr std::size_t mostrate = 3;
    for (std::size_t i = 0; i < std::min(scartate.size(), mostrate); ++i)
        messaggio += "\nriga " + std::to_string(scartate[i].riga) + ": " + scartate[i].motivo;
    throw errore_dati(messaggio);
}

riepilogo_anno riassumi(const meteo_letto& m, const std::vector<ora_valutata>& esiti,
                        std::optional<double> limite) {
    riepilogo_anno r;
    r.limite = limite;
    r.scartate = m.scartate.size();
    double somma = 0; // of the outlet water temperatures
    for (const ora_valutata& v : esiti) {
        if (!v.valutata) {
            ++r.scartate;
            continue;
        }
        const double thu = v.esito.thu;
        r.thu_minima = std::min(r.thu_minima.value_or(thu), thu);
        r.thu_massima = std::max(r.thu_massima.value_or(thu), thu);
        ++r.ore;
        somma += thu;
        if (limite && thu > *limite) ++r.ore_sopra_limite;
        r.energia_mwh += v.esito.potenza_kw / 1000; // one hour at the duty
    }
    if (r.ore > 0) r.thu_media = somma / static_cast<double>(r.ore);
    return r;
}

torre_oraria torre_per_ore() {
    torre_oraria t{torre_corrente.c, torre_corrente.m, false, 0, 0};
    if (const auto campo = campo_lg_tabella()) {
        t.con_campo = true;
        t.lg_minimo = campo->minimo;
        t.lg_massimo = campo->massimo;
    }
    return t;
}

} // namespace torre
