// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with a value typed into a window, in words the user reads after the name of
// the field: an empty text when the value is one the thermal model covers (model/limiti.h).
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

namespace torre {

// A typed text that does not read as a number: not a number at all, or too large for one.
testo problema_lettura(lettura_numero esito, const testo& t);

// A temperature outside the range of the psychrometrics.
testo problema_temperatura(double t);

// A flow that is not positive or is beyond the largest; `nome` says which ("portata massica
// aria"), `unita` its unit ("kg/h").
testo problema_portata(double q, const testo& nome, const testo& unita);

// L/G outside the range the sums and the diagrams hold.
testo problema_lg(double lg);

} // namespace torre
