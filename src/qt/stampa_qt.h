// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing with Qt. A report prints in pages under a header (program, window, tower, date)
// with page numbers; a diagram prints on a landscape page inside margins, above a title
// block that names the tower, the inputs and the date. Every job is named after its window
// and tower.
#include "piattaforma/servizi.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace torre {

// What a printed page says about itself.
struct contesto_stampa {
    QString programma; // "torre 1.0"
    QString finestra;  // the printing window's caption
    QString torre;     // the tower in memory
    QString file;      // the tower file it came from, when known
    QStringList dati;  // the title block's lines: constants and inputs
    QString data;      // the date, as printed
    // The job's name in the print queue: window and tower.
    QString titolo_lavoro() const;
};

// The default printer, or the PDF file named by TORRE_STAMPA_PDF; throws with
// `senza_stampante` when there is none.
std::unique_ptr<QPrinter> crea_stampante(const QString& titolo, const testo& senza_stampante);

// Prints report lines in a fixed-pitch font, under a header that names the program, the
// window, the tower and its file, and the inputs the report was made with.
void stampa_rapporto(const std::vector<testo>& righe, const carattere& font,
                     const contesto_stampa& c);

// Where a diagram page puts things, in printer dots: the drawing's area and the title block.
struct pagina_grafico {
    QRect disegno, cartiglio;
};
pagina_grafico disponi_pagina_grafico(const QRect& pagina, int punti_per_mm);

// A diagram's print job: its canvas covers the drawing area; the title block is drawn when
// the job ends.
std::unique_ptr<lavoro_stampa> inizia_stampa_grafico(const contesto_stampa& c);

} // namespace torre
