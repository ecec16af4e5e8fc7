// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Merkel sum and the range solver as the windows run them: over the shared state, with
// the step table in the main window's report area and the Merkel curves for the diagram.

namespace torre {

// NTU demanded by cooling water from thin to thin - range against air entering saturated at
// tbu, with L/G from dati_calcolo.rapporto_lg. Tracing writes the step table to the main
// window's report area and fills the Merkel curves. False when some step has no positive
// driving force (the air line reaches saturation): no tower gives that duty.
bool integra_merkel(bool traccia, double& ntu, double thin, double range, double tbu);

// Solves the range at which the Merkel NTU meets ntu_obiettivo; sets dati_calcolo.range,
// t_aria_uscita and range_limitato, traces the solution's sum. With traccia, one header line
// per bisection step goes to the results window.
void risolvi_range(bool traccia, double tbu, double thin, double ntu_obiettivo, double lg);

} // namespace torre
