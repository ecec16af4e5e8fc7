// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test conditions against the limits of the acceptance code, and the verdict. The
// limits are settable and start empty: a limit is checked only where a figure is given.
#include "model/collaudo.h"
#include "numeric/testo.h"

#include <array>
#include <optional>

namespace torre {

// The test's deviations from design the code limits, in the order of the report.
enum class scostamento_collaudo { tbu, range, portata, carico, potenza, pressione, numero };
inline constexpr std::size_t scostamenti_collaudo =
    static_cast<std::size_t>(scostamento_collaudo::numero);

// Largest deviation allowed, by magnitude: wet bulb in K, the others in % of design. Empty:
// not checked.
using limiti_collaudo = std::array<std::optional<double>, scostamenti_collaudo>;

struct scostamento {
    const char* nome;  // "bulbo umido", …
    const char* unita; // "K" or "%"
    double valore;     // test minus design (K), or (test / design - 1) × 100 (%)
    std::optional<double> limite;
    bool superato;
};

// The deviations of the test from design, each beside its limit.
std::array<scostamento, scostamenti_collaudo> scostamenti(const punto_collaudo& progetto,
                                                          const punto_collaudo& prova,
                                                          const limiti_collaudo& limiti);

// The warning line of a deviation beyond its limit.
testo avviso_scostamento(const scostamento& s);

// The verdict follows the capability as the report prints it (one decimal): it meets the
// design when that is at least 100 - tolleranza, so that "100.0" always meets it.
bool soddisfa_progetto(double capacita, double tolleranza = 0.0);

// The report's verdict line.
testo riga_esito(bool soddisfa);

// A contract tolerance in % from 0 to 100 (not included); otherwise an errore_dati.
void controlla_tolleranza(double tolleranza);

} // namespace torre
