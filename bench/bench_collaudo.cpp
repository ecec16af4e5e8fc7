// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the acceptance-test physics: a demand-curve diagram's data (six curves of 60
// points with their crossings, then all eight of the window) and a whole acceptance
// evaluation by each method, characteristic curve and performance curves. The diagrams
// should stay well under 5 ms; one evaluation by either method has a goal of 50 µs.
#include "app/curve_domanda.h"
#include "model/collaudo.h"
#include "model/curve_prestazione.h"
#include "model/domanda.h"

#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace torre;

void sei_curve_di_domanda(benchmark::State& stato) {
    for (auto _ : stato)
        for (double ap : {2.0, 4.0, 6.0, 8.0, 10.0, 12.0}) {
            auto punti = curva_domanda(24.0, 5.5, ap, 60);
            auto lg = incrocio_domanda(24.0 + ap, 29.5 + ap, 24.0, 4.186 * 1.2, -0.65);
            benchmark::DoNotOptimize(punti);
            benchmark::DoNotOptimize(lg);
        }
}
BENCHMARK(sei_curve_di_domanda)->Unit(benchmark::kMicrosecond);

void diagramma_di_domanda(benchmark::State& stato) {
    for (auto _ : stato) {
        auto d = calcola_domanda(24.0, 5.5, true, 1.2, -0.65, pressione_atmosferica);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(diagramma_di_domanda)->Unit(benchmark::kMicrosecond);

void valutazione_collaudo(benchmark::State& stato) {
    const punto_collaudo progetto{100000, 38, 29, 24, 30, 75};
    const punto_collaudo prova{90000, 37, 28.4, 23.5, 29, 80};
    for (auto _ : stato) {
        auto e = valuta_collaudo(progetto, prova, 1.3, -0.6);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(valutazione_collaudo)->Unit(benchmark::kMicrosecond);

// Three flows, three ranges, five wet bulbs: the usual size of a manufacturer's curves.
void valutazione_curve_prestazione(benchmark::State& stato) {
    const punto_collaudo progetto{100000, 38, 29, 24, 30, 75};
    const punto_collaudo prova{96000, 36.5, 28.1, 22.6, 27, 78};
    std::vector<punto_prestazione> curve;
    for (double q : {90000.0, 100000.0, 110000.0})
        for (double r : {7.2, 9.0, 10.8})
            for (double b : {18.0, 21.0, 24.0, 27.0, 30.0})
                curve.push_back({q, r, b,
                                 b + 5 + 0.45 * (r - 9) + 0.00004 * (q - 100000) - 0.08 * (b - 24) +
                                     0.004 * (b - 24) * (b - 24)});
    for (auto _ : stato) {
        auto e = valuta_prestazione(curve, progetto, prova, 1.3);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(valutazione_curve_prestazione)->Unit(benchmark::kMicrosecond);

} // namespace
