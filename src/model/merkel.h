#pragma once
// The Merkel integral of a cooling duty and the range at which it meets the tower's NTU.

namespace torre {

// NTU demanded by cooling water from thin to thin - range against air entering saturated at
// tbu, with L/G from dati_calcolo.rapporto_lg. Tracing writes the step table to the main
// window's report area and fills the Merkel curves. False when some step has no positive
// driving force (the air line reaches saturation): no tower gives that duty.
bool integra_merkel(bool traccia, double& ntu, double thin, double range, double tbu);

// Bisects the range until the Merkel NTU meets ntu_obiettivo; sets dati_calcolo.range and
// t_aria_uscita, traces the final integration. A range that saturates the air counts as
// demanding more than any tower: the solution is then the largest range found within reach,
// and dati_calcolo.range_limitato tells whether saturation bounded it.
void risolvi_range(bool traccia, double tbu, double thin, double ntu_obiettivo, double lg);

} // namespace torre
