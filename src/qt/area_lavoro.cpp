// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/area_lavoro.h"

#include <QWidget>
#include <algorithm>

namespace torre {

QRect cornice_in_area(const geometria& g, const QRect& area) {
    const int left = area.left() + std::max(0, g.left);
    const int top = area.top() + std::max(0, g.top);
    const int larghezza = std::min(g.width, area.right() + 1 - left);
    const int altezza = std::min(g.height, area.bottom() + 1 - top);
    return {left, top, std::max(1, larghezza), std::max(1, altezza)};
}

void mostra_principale(QWidget& finestra, int larghezza, int altezza) {
    finestra.setGeometry(0, 0, larghezza, altezza);
    finestra.showMaximized();
}

} // namespace torre
