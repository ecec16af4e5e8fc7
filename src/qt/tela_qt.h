// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing canvas over a QPainter: the graph window's screen and the printer page.
#include "piattaforma/tela.h"

#include <QFont>
#include <QPen>
#include <QPoint>

class QPainter;

namespace torre {

class tela_qt : public tela {
  public:
    // `iniziale` is the canvas font before the drawing names one (the window's font).
    explicit tela_qt(QPainter& p, const carattere& iniziale = {});

    void sposta_a(int x, int y) override;
    void linea_a(int x, int y) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void scrivi(int x, int y, const testo& t) override;
    void font_nome(const testo& nome) override;
    void font_dimensione(int punti) override;
    void font_colore(colore c) override;
    void penna_colore(colore c) override;
    void penna_spessore(int spessore) override;

  private:
    QPainter& pittore;
    QPoint corrente;
    QPen penna;
    QFont font;
    QColor tinta_font;
};

} // namespace torre
