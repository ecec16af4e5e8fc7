// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram as a picture for a report: PNG, SVG or PDF, replayed from the very drawing the
// graph window shows, so that the file is what the engineer sees.
#include <QString>

class QWidget;

namespace torre {

class tela_registrata;

enum class formato_immagine { png, svg, pdf };

// The format a file name asks for by its extension, PNG when it has none of the three.
formato_immagine formato_da_nome(const QString& nome);

// Writes the drawing, `larghezza` × `altezza` pixels of a screen of `punti_pollice` dots per
// inch, to the file, with the proportions the screen shows: its texts take the same share of
// the picture (a PNG has twice the pixels, and twice as tall texts). An existing file is
// replaced only once the new one is complete. False, with the reason, on failure.
bool salva_immagine(const tela_registrata& disegno, int larghezza, int altezza, const QString& file,
                    QString& motivo, int punti_pollice = 96);

// The part of the graph window a picture holds: all above the buttons, the title included.
int altezza_immagine(int altezza_finestra);

// Adds the "immagine" button to the graph window's view, beside "STAMPA": it asks for a
// file name and saves the diagram shown.
void aggiungi_pulsante_immagine(QWidget* vista_grafico, QWidget* pulsante_stampa);

} // namespace torre
