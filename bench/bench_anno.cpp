// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a run of hourly ratings end to end, as torre-cli anno makes it: the CSV file read
// a block of lines at a time (wet bulb from dry bulb and humidity), the ratings, the CSV of
// the hours and the summary written as the blocks come. A year on one thread, and a million
// rows on all cores with the peak memory of the process; the physics of the year alone, and
// the reading and the writing alone.
#include "cli/uscita_anno.h"
#include "model/verifica.h"
#include "piattaforma/lettore_righe.h"
#include "piattaforma/servizi_headless.h"
#include "studi/anno.h"
#include "studi/esercizio.h"
#include "studi/meteo.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace torre;

// Rows of a temperate site: seasonal and daily swings of dry bulb and humidity, in a file of
// this process's own, so that two runs at once do not take each other's away.
std::filesystem::path file_meteo(int ore) {
    const auto percorso =
        std::filesystem::temp_directory_path() /
        ("torre-bench-" + std::to_string(getpid()) + "-" + std::to_string(ore) + ".csv");
    std::ofstream f(percorso, std::ios::binary);
    f << "tbs,ur\n";
    for (int h = 0; h < ore; ++h) {
        const double giorno = std::sin(2 * M_PI * (h % 24 - 9) / 24.0);
        const double tbs = 15 + 10 * std::sin(2 * M_PI * (h / 24.0 - 100) / 365) + 5 * giorno;
        char riga[32];
        std::snprintf(riga, sizeof riga, "%.1f,%.0f\n", tbs, 60 - 20 * giorno);
        f << riga;
    }
    return percorso;
}

// Output that goes nowhere, as to /dev/null, so that the run's own cost is measured.
class scarico : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// One whole run, as torre-cli anno makes it, the plant run by `impianto`; the hours rated.
std::size_t anno(const std::string& file, unsigned fili, const regole_esercizio& impianto = {}) {
    scarico s;
    std::ostream nulla(&s);
    const auto uscita = cli::crea_uscita_anno(cli::formato::csv, nulla);
    const caratteristica_torre t{1.1991, -0.6468, true, 0.8, 1.8};
    const valori_mancanti v{35, 7000, 4950, pressione_atmosferica, impianto.carico.has_value()};
    riepilogo_anno r;
    r.limite = 30;
    regole_anno regole;
    regole.esercizio = impianto;
    const pressione_meteo p = valuta_file_meteo(
        file, v, t,
        [&](const blocco_anno& b) {
            r.aggiungi(b);
            uscita->aggiungi(b);
            return true;
        },
        fili, regole);
    servizi_headless nessuno;
    uscita->termina(&r, p, nessuno);
    return r.ore;
}

double memoria_picco_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024; // kB on Linux
}

void anno_un_filo(benchmark::State& stato) {
    const auto file = file_meteo(8760);
    for (auto _ : stato) benchmark::DoNotOptimize(anno(file.string(), 1));
    stato.SetItemsProcessed(stato.iterations() * 8760);
    std::filesystem::remove(file);
}
BENCHMARK(anno_un_filo)->Unit(benchmark::kMillisecond);

// The same year as the plant runs it, on one thread: a heat load (the hot water solved each
// hour), then a set point held by variable-speed fans.
void anno_carico(benchmark::State& stato) {
    const auto file = file_meteo(8760);
    regole_esercizio r;
    r.carico = 40;
    for (auto _ : stato) benchmark::DoNotOptimize(anno(file.string(), 1, r));
    stato.SetItemsProcessed(stato.iterations() * 8760);
    std::filesystem::remove(file);
}
BENCHMARK(anno_carico)->Unit(benchmark::kMillisecond);

void anno_setpoint(benchmark::State& stato) {
    const auto file = file_meteo(8760);
    regole_esercizio r;
    r.carico = 40;
    r.setpoint = 24;
    r.potenza_ventilatori = 12;
    for (auto _ : stato) benchmark::DoNotOptimize(anno(file.string(), 1, r));
    stato.SetItemsProcessed(stato.iterations() * 8760);
    std::filesystem::remove(file);
}
BENCHMARK(anno_setpoint)->Unit(benchmark::kMillisecond);

// The physics of the same year alone, as the Python module's torre.anno runs it on one
// thread: the wet bulb of each hour from its dry bulb and humidity, then its rating.
void anno_fisica(benchmark::State& stato) {
    std::vector<double> tbs, ur;
    for (int h = 0; h < 8760; ++h) {
        const double giorno = std::sin(2 * M_PI * (h % 24 - 9) / 24.0);
        tbs.push_back(
            std::round(10 * (15 + 10 * std::sin(2 * M_PI * (h / 24.0 - 100) / 365) + 5 * giorno)) /
            10);
        ur.push_back(std::round(60 - 20 * giorno));
    }
    const caratteristica_torre t{1.1991, -0.6468, true, 0.8, 1.8};
    for (auto _ : stato) {
        double somma = 0;
        for (std::size_t i = 0; i < tbs.size(); ++i) {
            const double tbu = tbu_da_tbs_ur(tbs[i], ur[i]);
            somma += verifica_torre({tbu, 35, 7000, 4950, pressione_atmosferica}, t).thu;
        }
        benchmark::DoNotOptimize(somma);
    }
    stato.SetItemsProcessed(stato.iterations() * 8760);
}
BENCHMARK(anno_fisica)->Unit(benchmark::kMillisecond);

// The parts of a year that are not its physics, each alone: the file read into hours (lines
// split, numbers read, the rows checked, the wet bulb from the two bulbs included), and the
// hours' CSV and summary written from blocks rated before the timing.
void anno_lettura(benchmark::State& stato) {
    const auto file = file_meteo(8760);
    const valori_mancanti v{35, 7000, 4950, pressione_atmosferica};
    for (auto _ : stato) {
        lettore_righe righe(file.string(), lunghezza_riga_meteo);
        std::string riga;
        righe.prossima(riga);
        const formato_meteo f(riga, v);
        meteo_letto m;
        for (numero_riga n = 2; righe.prossima(riga); ++n) {
            f.interpreta(riga, n, m);
            if (m.ore.size() == 2048) { // a block's hours at most, as a run holds
                f.completa(m);
                m.ore.clear();
            }
        }
        f.completa(m);
        benchmark::DoNotOptimize(m.ore.data());
    }
    stato.SetItemsProcessed(stato.iterations() * 8760);
    std::filesystem::remove(file);
}
BENCHMARK(anno_lettura)->Unit(benchmark::kMillisecond);

void anno_scrittura(benchmark::State& stato) {
    const auto file = file_meteo(8760);
    const caratteristica_torre t{1.1991, -0.6468, true, 0.8, 1.8};
    const valori_mancanti v{35, 7000, 4950, pressione_atmosferica};
    std::vector<blocco_anno> blocchi;
    const pressione_meteo p = valuta_file_meteo(
        file.string(), v, t,
        [&](const blocco_anno& b) {
            blocchi.push_back(b);
            return true;
        },
        1);
    for (auto _ : stato) {
        scarico s;
        std::ostream nulla(&s);
        const auto uscita = cli::crea_uscita_anno(cli::formato::csv, nulla);
        riepilogo_anno r;
        r.limite = 30;
        for (const blocco_anno& b : blocchi) {
            r.aggiungi(b);
            uscita->aggiungi(b);
        }
        servizi_headless nessuno;
        uscita->termina(&r, p, nessuno);
    }
    stato.SetItemsProcessed(stato.iterations() * 8760);
    std::filesystem::remove(file);
}
BENCHMARK(anno_scrittura)->Unit(benchmark::kMillisecond);

// A million rows (a year of one-minute data is half as many again): the time of the whole
// run on all cores, and the peak memory of the process, which must not grow with the rows.
void milione(benchmark::State& stato, const regole_esercizio& impianto) {
    const int righe = 1000000;
    const auto file = file_meteo(righe);
    std::size_t ore = 0;
    for (auto _ : stato) ore = anno(file.string(), 0, impianto);
    if (ore != static_cast<std::size_t>(righe)) stato.SkipWithError("ore valutate mancanti");
    stato.SetItemsProcessed(stato.iterations() * righe);
    const double picco = memoria_picco_mb();
    stato.counters["memoria_picco_MB"] = picco;
    if (picco > 50) stato.SkipWithError("memoria di picco oltre 50 MB");
    std::filesystem::remove(file);
}
void anno_milione(benchmark::State& stato) {
    milione(stato, {});
}
BENCHMARK(anno_milione)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same million rows with a set point held by variable-speed fans.
void anno_milione_setpoint(benchmark::State& stato) {
    regole_esercizio r;
    r.carico = 40;
    r.setpoint = 24;
    r.potenza_ventilatori = 12;
    milione(stato, r);
}
BENCHMARK(anno_milione_setpoint)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
