// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves of the year's two diagrams, made as the rated hours pass, in a memory that does
// not grow with them: the outlet water over the run of hours (at most 900 points, each the
// mean of its group of hours) and the duration curve (hours above each outlet water
// temperature), read from a histogram of the outlet water at 0.01 K.
#include "numeric/aiuti.h"
#include "studi/anno.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace torre {

// Abscissae in hours from the first hour rated.
struct curve_anno {
    int n = 0;
    vettore_curva ora, thu; // outlet water over the run
    int n_durata = 0;
    vettore_curva ore_sopra, t_durata; // the duration curve
};

class curve_in_corso {
  public:
    // `ore_attese`: how many hours may come at most (the file's lines, counted first); the
    // hours are grouped so that they fill the 900 points. Should more come, neighbouring
    // points are merged two by two, so that there are never more than 900.
    explicit curve_in_corso(std::uint64_t ore_attese);

    void aggiungi(double thu);
    void aggiungi(const blocco_anno& b); // its hours rated
    curve_anno termina() const;

  private:
    struct punto {
        std::uint64_t prima; // the hour it starts at
        double somma;        // of its hours' outlet water
        std::uint64_t ore;
    };
    void dimezza();

    std::uint64_t gruppo; // hours per point
    std::vector<punto> punti;
    std::uint64_t ore = 0;
    double minima = 0, massima = 0;        // exact, for the ends of the duration curve
    std::vector<std::uint64_t> istogramma; // hours in each 0.01 K from the lowest temperature
};

// The curves of the hours rated among `esiti`, in order.
curve_anno calcola_curve_anno(const std::vector<ora_valutata>& esiti);

} // namespace torre
