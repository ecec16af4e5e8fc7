#pragma once
// The tower characteristic NTU = C (L/G)^m fitted by least squares on the logarithms of the
// tower's operating points, each point's NTU being a 20-step Merkel sum of its duty. The
// report goes to the results window.

namespace torre {

// Copies point i (1..40) of torre_corrente into the working fields of dati_calcolo.
void carica_punto(int i);

// Evaluates the point held in dati_calcolo (L/G, NTU, range, outlet air, duty) and appends
// its row to the results window; i is only the row's label. An air flow of 0 is an
// errore_dati, before anything is computed.
void valuta_punto(int i);

// Fits points 1..numero_punti of torre_corrente and writes the report (2n + 9 lines); C and
// m go into torre_corrente at full precision. With no point, fewer than two different
// values of L/G, an air flow of 0 or a singular system the fit ends in an errore_dati or
// errore_aritmetico that names the condition; the lines written so far stay, C and m keep
// their previous values.
void calcola_c_m(int numero_punti);

} // namespace torre
