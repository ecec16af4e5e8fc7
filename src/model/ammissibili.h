// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with a value typed into a window, in words the user reads after the name of
// the field: an empty text when the value is one the thermal model covers (model/limiti.h).
#include "model/verifica.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <array>
#include <string_view>

namespace torre {

// A typed text that does not read as a number: not a number at all, or too large for one.
testo problema_lettura(lettura_numero esito, const testo& t);

// A temperature outside the range of the psychrometrics.
testo problema_temperatura(double t);

// A flow that is not positive or is beyond the largest; `nome` says which ("portata massica
// aria"), `unita` its unit ("kg/h").
testo problema_portata(double q, std::string_view nome, std::string_view unita);

// L/G outside the range the sums and the diagrams hold.
testo problema_lg(double lg);

// The fields of a duty, in the order they are checked (the order of the main window's grid).
enum class campo_ingresso { tbu, acqua, aria, thin, tbs };
inline constexpr int campi_ingresso = 5;

// What is wrong with one field's value on its own (its range); empty when the model covers it.
testo problema_campo(campo_ingresso c, double v);

// How a caller names the fields in its messages, by campo_ingresso.
using nomi_ingresso = std::array<testo, campi_ingresso>;

// The names a duty's fields have where no window names them.
const nomi_ingresso& nomi_predefiniti();

// What is wrong between fields each admissible on its own: L/G, the inlet water not above the
// wet bulb, the wet bulb above the dry bulb (when given), the pressure. Fields are quoted by
// their names with their values.
// Without `con_thin` the inlet water is not checked: an hour of the plant solves it.
testo problema_tra_campi(const ingresso_verifica& i, const nomi_ingresso& nomi,
                         bool con_thin = true);

// What is wrong with the grid's wet bulb and inlet water as the fixed inputs of the first two
// series (model/limiti.h): a point of either whose water would not be above its wet bulb.
// The field is quoted by its name with its value; empty when every point can be rated.
testo problema_serie(double tbu, double thin, const nomi_ingresso& nomi);

// What is wrong with the range of a demand diagram whose curves start at `approccio` above
// the wet bulb `tbu`: a range not positive, or hot water beyond the psychrometrics.
testo problema_range_domanda(double tbu, double range, double approccio);

// What is wrong with a point of the acceptance test's performance curves (flow in any unit,
// range K, wet bulb and cold water °C): a value not a number, a flow or range not positive, a
// temperature outside the psychrometrics, the cold water not above the wet bulb.
testo problema_punto_curva(double portata, double range, double tbu, double fredda);

// A limit of the acceptance test that is negative (or not a number).
testo problema_limite_collaudo(double limite);

// Every check of a duty: each field in the order of campo_ingresso ("\"name\": problem"),
// then problema_tra_campi, then the drift and cycles of the water balance
// (problema_parametri_acqua); empty when the duty can be rated.
// Without `con_thin` the inlet water is left out, as problema_tra_campi.
testo problema_ingresso(const ingresso_verifica& i, const nomi_ingresso& nomi,
                        bool con_thin = true);

} // namespace torre
