#pragma once
// The tower over a run of hourly weather: every hour rated on all cores, the results in the
// order of the hours, and the summary of the run.
#include "app/meteo.h"
#include "model/ora.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace torre {

// One rated hour, or why it could not be rated (a value the physics refused).
struct ora_valutata {
    bool valutata = false;
    esito_ora esito{};
    testo motivo;
};

// Rates every hour with `fili` threads (0: all cores). `fatte`, when given, counts the hours
// done, for a progress bar another thread draws.
std::vector<ora_valutata> valuta_anno(const std::vector<ora_meteo>& ore, const torre_oraria& t,
                                      unsigned fili = 0, std::atomic<std::size_t>* fatte = nullptr);

// Rows set aside on reading or rating, in the order of the file.
std::vector<riga_scartata> righe_scartate(const meteo_letto& m,
                                          const std::vector<ora_valutata>& esiti);

struct riepilogo_anno {
    std::size_t ore = 0;      // hours rated
    std::size_t scartate = 0; // rows set aside, on reading or rating
    // Outlet water, °C: none while no hour is rated.
    std::optional<double> thu_minima, thu_media, thu_massima;
    std::optional<double> limite;     // the user's limit, °C
    std::size_t ore_sopra_limite = 0; // hours with outlet water above it
    double energia_mwh = 0;           // heat removed, MWh
};

riepilogo_anno riassumi(const meteo_letto& m, const std::vector<ora_valutata>& esiti,
                        std::optional<double> limite);

// A run with no hour rated has no summary: an errore_dati naming the file and the first
// rows set aside with their reasons (or saying that it has no row of data).
void richiedi_ore_valutate(const riepilogo_anno& r, const std::vector<riga_scartata>& scartate,
                           const std::string& file);

// The tower in memory (C, m and the L/G range of its table's points) for the hourly ratings.
torre_oraria torre_per_ore();

} // namespace torre
