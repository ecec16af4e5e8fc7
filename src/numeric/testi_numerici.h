// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts shared by every report, file and window: the fixed-point form x:w:d, whole
// numbers in a field, the text-to-number grammar and the 130-character short texts.
// "." is the decimal separator whatever the locale.
#include "numeric/testo.h"

#include <cstddef>
#include <string>

namespace torre {

// Longest text a short-text buffer keeps.
inline constexpr std::size_t lunghezza_testo_corto = 130;

// x:w:d: x with d decimals, right-aligned in w characters, wider when it needs more room.
// A value that is not finite (the trace of a division by zero or an invalid operation) is
// an errore_aritmetico: no text ever shows inf or nan.
testo testo_numero(double x, int w, int d);

// i:w: the whole number right-aligned in w characters.
testo intero(long long i, int w);

// What a text is as a number: a number, a text that is no number, or a number written
// correctly whose size no double holds (the message then says "too large", not "not a number").
enum class lettura_numero { numero, non_numero, troppo_grande };

// Optional leading blanks, an optional sign, digits with an optional "." and fraction, an
// optional exponent, and nothing after it. The value is set only for lettura_numero::numero.
lettura_numero leggi_numero(const testo& t, double& valore);

// A number as a user types it in a dialog or a table: blanks and tabs anywhere are dropped
// and "," is a decimal mark as "." is (the Italian keyboard's). numero_digitato gives the
// text as leggi_numero reads it; leggi_numero_digitato reads it.
testo numero_digitato(const testo& t);
lettura_numero leggi_numero_digitato(const testo& t, double& valore);

// True and the value when the text is a number (leggi_numero gives lettura_numero::numero).
bool valore_numerico(const testo& t, double& valore);

// The value of a typed text: an empty text reads as 0, an invalid one leaves `valore` as it
// was and gives false.
bool valore_o_zero(const testo& t, double& valore);

// The first 130 characters of a text.
testo testo_corto(const testo& t);

// A number for a message: at most ten significant digits, "." as the decimal separator, an
// exponent only where the number needs one (1e+308, not 309 digits).
testo testo_breve(double x);

// A typed text quoted in a message: at most 40 characters, then "...".
testo testo_citato(const testo& t);

} // namespace torre
