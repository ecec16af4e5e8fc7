// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/stato_grafico.h"

namespace torre {

stato_plot stato_grafico;

} // namespace torre
