// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the windows go on a desktop with a window manager: the main window is maximized, so
// that its title bar is on the screen, and the others are placed by their frames inside the
// work area (the screen less the panels). Without a window manager the work area is the
// whole screen and the windows keep the places their layouts give.
#include "piattaforma/controlli.h"

#include <QRect>

class QWidget;

namespace torre {

// The outer frame of a window whose layout gives `g`: moved by the work area's corner and
// cut where it would run past the area's right or bottom edge.
QRect cornice_in_area(const geometria& g, const QRect& area);

// Shows the main window maximized over a first place of `larghezza` × `altezza` at 0,0,
// which a desktop without a window manager keeps.
void mostra_principale(QWidget& finestra, int larghezza, int altezza);

} // namespace torre
