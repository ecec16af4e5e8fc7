// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/curve_anno.h"

#include "model/limiti.h"

#include <algorithm>
#include <cmath>

namespace torre {
namespace {

constexpr double passo_istogramma = 0.01; // K
constexpr std::size_t punti_massimi = vettore_curva::ultimo;

std::size_t classe(double t) {
    const double k = std::round((t - temperatura_minima) / passo_istogramma);
    const double ultima = std::round((temperatura_massima - temperatura_minima) / passo_istogramma);
    return static_cast<std::size_t>(std::clamp(k, 0.0, ultima));
}

} // namespace

curve_in_corso::curve_in_corso(std::uint64_t ore_attese)
    : gruppo(std::max<std::uint64_t>(1, (ore_attese + punti_massimi - 1) / punti_massimi)),
      istogramma(classe(temperatura_massima) + 1, 0) {
    punti.reserve(punti_massimi);
}

void curve_in_corso::dimezza() {
    for (std::size_t i = 0; i < punti.size() / 2; ++i) {
        const punto& a = punti[2 * i];
        const punto& b = punti[2 * i + 1];
        punti[i] = {a.prima, a.somma + b.somma, a.ore + b.ore};
    }
    if (punti.size() % 2 != 0) punti[punti.size() / 2] = punti.back();
    punti.resize((punti.size() + 1) / 2);
    gruppo *= 2;
}

void curve_in_corso::aggiungi(double thu) {
    if (punti.empty() || punti.back().ore >= gruppo) {
        if (punti.size() == punti_massimi) dimezza();
        if (punti.empty() || punti.back().ore >= gruppo) punti.push_back({ore, 0, 0});
    }
    punti.back().somma += thu;
    ++punti.back().ore;
    minima = ore == 0 ? thu : std::min(minima, thu);
    massima = ore == 0 ? thu : std::max(massima, thu);
    ++istogramma[classe(thu)];
    ++ore;
}

void curve_in_corso::aggiungi(const blocco_anno& b) {
    for (const ora_valutata& v : b.esiti)
        if (v.valutata) aggiungi(v.esito.thu);
}

curve_anno curve_in_corso::termina() const {
    curve_anno c;
    for (const punto& p : punti) {
        ++c.n;
        c.ora[c.n] = static_cast<double>(p.prima);
        c.thu[c.n] = p.somma / static_cast<double>(p.ore);
    }
    if (ore == 0) return c;
    // The i-th hottest hour (from 0) has i hours above it: its temperature is that of its
    // class of the histogram, the hottest and the coolest their own.
    const std::uint64_t n = std::min<std::uint64_t>(ore, punti_massimi);
    std::size_t k = istogramma.size() - 1; // the class walked, from the top
    std::uint64_t sopra = 0;               // hours in the classes above it
    for (std::uint64_t j = 0; j < n; ++j) {
        const std::uint64_t i = n == 1 ? 0 : j * (ore - 1) / (n - 1);
        while (sopra + istogramma[k] <= i) sopra += istogramma[k--];
        const double t = temperatura_minima + static_cast<double>(k) * passo_istogramma;
        ++c.n_durata;
        c.ore_sopra[c.n_durata] = static_cast<double>(i);
        c.t_durata[c.n_durata] = i == 0         ? massima
                                 : i == ore - 1 ? minima
                                                : std::clamp(t, minima, massima);
    }
    return c;
}

curve_anno calcola_curve_anno(const std::vector<ora_valutata>& esiti) {
    curve_in_corso c(esiti.size());
    for (const ora_valutata& v : esiti)
        if (v.valutata) c.aggiungi(v.esito.thu);
    return c.termina();
}

} // namespace torre
