// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stato.h"

namespace torre {

stato_calcolo dati_calcolo;
curve curve_grafico;

} // namespace torre
