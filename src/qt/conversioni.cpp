// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/conversioni.h"

#include <algorithm>

namespace torre {

QFont font_qt(const carattere& c) {
    QFont f(testo_qt(c.nome));
    if (c.pixel)
        f.setPixelSize(std::max(1, c.dimensione));
    else
        f.setPointSize(std::max(1, c.dimensione));
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    return f;
}

void installa_sostituzioni_font() {
    // Qt compares family names without regard to case, so one spelling of each is enough
    // for "COURIER NEW", "times new roman" and the like.
    struct sostituzione {
        const char* famiglia;
        const char* sostituto;
    };
    static constexpr sostituzione elenco[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const auto& s : elenco)
        QFont::insertSubstitution(QString::fromLatin1(s.famiglia),
                                  QString::fromLatin1(s.sostituto));
}

} // namespace torre
