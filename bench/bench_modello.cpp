// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a rating's thermal model: the physics library's untraced range solution, the
// windows' range solver with its traced table, and one silent Merkel integration.
#include "app/acquisizione.h"
#include "app/integrazione.h"
#include "app/stato.h"
#include "model/merkel.h"
#include "programma_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torre;

// The program started headless, with the L/G of the default grid.
struct programma : banco::programma {
    programma() { dati_calcolo.rapporto_lg = 7000.0 / 4950.0; }
};

// The range of the default grid's duty, as batch work asks for it: about a dozen untraced
// sums, no table, no shared state.
void cerca_range_silenzioso(benchmark::State& stato) {
    const double lg = 7000.0 / 4950.0;
    for (auto _ : stato) {
        const soluzione_range s = cerca_range(24.0, 35.0, 1.22, lg);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(cerca_range_silenzioso)->Unit(benchmark::kMicrosecond);

// A whole rating's solve: about a dozen silent integrations, then the traced one with its
// header and 11 rows appended to a cleared main-window report area.
void risolvi_range_tracciato(benchmark::State& stato) {
    programma p;
    for (auto _ : stato) {
        Form2->RichEdit1.pulisci();
        risolvi_range(false, 24.0, 35.0, 1.22, dati_calcolo.rapporto_lg);
        benchmark::DoNotOptimize(dati_calcolo.range);
    }
}
BENCHMARK(risolvi_range_tracciato)->Unit(benchmark::kMicrosecond);

void integra_merkel_silenzioso(benchmark::State& stato) {
    programma p;
    double ntu = 0;
    for (auto _ : stato) {
        integra_merkel(false, ntu, 35.0, 8.4, 24.0);
        benchmark::DoNotOptimize(ntu);
    }
}
BENCHMARK(integra_merkel_silenzioso)->Unit(benchmark::kMicrosecond);

} // namespace
