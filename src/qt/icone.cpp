// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/icone.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>
#include <map>

namespace torre {
namespace {

constexpr int lato = 32;

QIcon disegnata(const std::function<void(QPainter&)>& disegno) {
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    disegno(g);
    g.end();
    return QIcon(p); // the disabled state is derived by Qt
}

// A hyperbolic cooling tower with its plume.
void torre_raffreddamento(QPainter& g) {
    QPainterPath sagoma;
    sagoma.moveTo(7, 30);
    sagoma.cubicTo(12, 20, 12, 14, 9, 6);
    sagoma.lineTo(23, 6);
    sagoma.cubicTo(20, 14, 20, 20, 25, 30);
    sagoma.closeSubpath();
    g.setPen(QPen(QColor(60, 60, 60), 1.5));
    g.setBrush(QColor(190, 190, 200));
    g.drawPath(sagoma);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(150, 170, 220, 200));
    g.drawEllipse(QRectF(9, 0, 8, 6));
    g.drawEllipse(QRectF(14, 1, 9, 5));
}

// A diagram: axes and two curves.
void grafico(QPainter& g) {
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(4, 3, 4, 28);
    g.drawLine(4, 28, 30, 28);
    g.setPen(QPen(QColor(200, 30, 30), 2));
    g.drawPolyline(QPolygon({QPoint(6, 24), QPoint(12, 18), QPoint(19, 14), QPoint(28, 6)}));
    g.setPen(QPen(QColor(30, 60, 200), 2));
    g.drawPolyline(QPolygon({QPoint(6, 12), QPoint(14, 17), QPoint(21, 20), QPoint(28, 21)}));
}

// A printer with a sheet coming out.
void stampante(QPainter& g) {
    g.setPen(QPen(QColor(50, 50, 50), 1.5));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 3, 14, 10));
    g.setBrush(QColor(170, 170, 180));
    g.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 19, 14, 10));
    g.setPen(QPen(QColor(80, 80, 80), 1));
    g.drawLine(11, 23, 21, 23);
    g.drawLine(11, 26, 19, 26);
}

// A filing folder with its cards.
void cartella(QPainter& g) {
    g.setPen(QPen(QColor(120, 90, 20), 1.5));
    g.setBrush(QColor(235, 190, 80));
    g.drawRect(QRectF(3, 9, 26, 19));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(7, 5, 18, 12));
    g.setBrush(QColor(245, 205, 100));
    g.drawPolygon(QPolygonF({QPointF(3, 13), QPointF(29, 13), QPointF(29, 28), QPointF(3, 28)}));
    g.drawLine(QPointF(12, 17), QPointF(20, 17));
}

// A calculator.
void calcolatrice(QPainter& g) {
    g.setPen(QPen(QColor(40, 40, 40), 1.5));
    g.setBrush(QColor(210, 210, 215));
    g.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    g.setBrush(QColor(170, 210, 170));
    g.drawRect(QRectF(9, 5, 14, 6));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(60, 60, 60));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) g.drawRect(QRectF(9 + c * 5, 14 + r * 5, 3.5, 3.5));
}

// A sheet with a pencil stroke: elaborating the data.
void elabora(QPainter& g) {
    g.setPen(QPen(QColor(50, 50, 50), 1.5));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(6, 3, 18, 26));
    g.setPen(QPen(QColor(90, 90, 90), 1));
    for (int y = 9; y <= 23; y += 4) g.drawLine(9, y, 21, y);
    g.setPen(QPen(QColor(220, 140, 20), 3));
    g.drawLine(16, 28, 29, 12);
}

QIcon standard(QStyle::StandardPixmap p) {
    return QApplication::style()->standardIcon(p);
}

} // namespace

QIcon icona(const std::string& nome) {
    static const std::map<std::string, std::function<QIcon()>> icone = {
        {"archivio", [] { return disegnata(cartella); }},
        {"calcola", [] { return disegnata(calcolatrice); }},
        {"uscita", [] { return standard(QStyle::SP_DialogCloseButton); }},
        {"esci", [] { return standard(QStyle::SP_DialogCloseButton); }},
        {"stampa", [] { return disegnata(stampante); }},
        {"torre", [] { return disegnata(torre_raffreddamento); }},
        {"grafici", [] { return disegnata(grafico); }},
        {"grafico", [] { return disegnata(grafico); }},
        {"file", [] { return standard(QStyle::SP_DialogSaveButton); }},
        {"salva", [] { return standard(QStyle::SP_DialogSaveButton); }},
        {"leggi", [] { return standard(QStyle::SP_DialogOpenButton); }},
        {"apri", [] { return standard(QStyle::SP_DialogOpenButton); }},
        {"cancella", [] { return standard(QStyle::SP_TrashIcon); }},
        {"elabora", [] { return disegnata(elabora); }},
        {"dxf", [] { return standard(QStyle::SP_FileIcon); }},
        {"continua", [] { return standard(QStyle::SP_ArrowForward); }},
    };
    auto it = icone.find(nome);
    return it == icone.end() ? QIcon() : it->second();
}

} // namespace torre
