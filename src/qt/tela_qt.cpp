// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tela_qt.h"

#include "qt/conversioni.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace torre {

tela_qt::tela_qt(QPainter& p, const carattere& iniziale)
    : pittore(p), penna(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      font(font_qt(iniziale)), tinta_font(colore_qt(iniziale.tinta)) {
    // Shapes are filled with the canvas's white brush, as ellipses drawn over a curve
    // are expected to hide the line inside them.
    pittore.setBrush(Qt::white);
    pittore.setPen(penna);
}

void tela_qt::sposta_a(int x, int y) {
    corrente = QPoint(x, y);
}

void tela_qt::linea_a(int x, int y) {
    const QPoint arrivo(x, y);
    pittore.setPen(penna);
    pittore.drawLine(corrente, arrivo);
    corrente = arrivo;
}

void tela_qt::ellisse(int x1, int y1, int x2, int y2) {
    pittore.setPen(penna);
    pittore.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                              QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void tela_qt::scrivi(int x, int y, const testo& t) {
    pittore.setFont(font);
    pittore.setPen(tinta_font);
    // The position is the text's top-left corner; Qt places text on its baseline.
    pittore.drawText(QPoint(x, y + QFontMetrics(font, pittore.device()).ascent()), testo_qt(t));
    pittore.setPen(penna);
}

void tela_qt::font_nome(const testo& nome) {
    font.setFamily(testo_qt(nome));
}

void tela_qt::font_dimensione(int punti) {
    font.setPointSize(std::max(1, punti));
}

void tela_qt::font_colore(colore c) {
    tinta_font = colore_qt(c);
}

void tela_qt::penna_colore(colore c) {
    penna.setColor(colore_qt(c));
}

void tela_qt::penna_spessore(int spessore) {
    penna.setWidth(std::max(0, spessore));
}

} // namespace torre
