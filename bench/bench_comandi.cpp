// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the main window's commands run headless, report areas included: one rating
// ("&Calcola", its enthalpy diagram drawn on the screen canvas) and the three series of 20
// ratings ("G&rafici", three diagrams and the six modal windows returning at once).
#include "app/acquisizione.h"
#include "app/risultati.h"
#include "archivio/torre.h"
#include "programma_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torre;

// With the main window laid out and a tower in memory.
struct programma_con_torre : banco::programma {
    programma_con_torre() {
        Form2->inizia();
        torre_corrente.nome = "Torre A";
        torre_corrente.c = 1.5;
        torre_corrente.m = -0.6;
    }
};

void comando_calcola(benchmark::State& stato) {
    programma_con_torre p;
    for (auto _ : stato) {
        Form2->calcola();
        benchmark::DoNotOptimize(Form2->RichEdit1.righe().size());
    }
}
BENCHMARK(comando_calcola)->Unit(benchmark::kMicrosecond);

void comando_grafici(benchmark::State& stato) {
    programma_con_torre p;
    for (auto _ : stato) {
        Form2->RichEdit1.pulisci(); // the series append 60 step tables at every run
        Form2->fai_grafico();
        benchmark::DoNotOptimize(Form4->RichEdit1.righe().size());
    }
}
BENCHMARK(comando_grafici)->Unit(benchmark::kMillisecond);

} // namespace
