// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a drawing procedure uses: the state, the device primitives, the axes and
// curves, and the DXF writer behind the DXF device.
#include "plot/assi.h"
#include "plot/curva.h"
#include "plot/dispositivo.h"
#include "plot/dxf.h"
#include "plot/etichette.h"
#include "plot/scala.h"
#include "plot/stato_grafico.h"
