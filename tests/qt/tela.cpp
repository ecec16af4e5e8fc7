// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over QPainter, and the graph window painting what was drawn on it.
#include "prova_qt.h"

#include "qt/tela_qt.h"

#include <QImage>
#include <QPainter>

namespace torre::prova {
namespace {

QImage bianca(int w, int h) {
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// The rows where pixels of colour `c` lie, within the image.
std::pair<int, int> righe_colorate(const QImage& i, QColor c) {
    int prima = -1, ultima = -1;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixelColor(x, y) == c) {
                if (prima < 0) prima = y;
                ultima = y;
            }
    return {prima, ultima};
}

} // namespace

TEST(TelaQt, DrawsLinesFromTheCurrentPoint) {
    QImage i = bianca(200, 100);
    {
        QPainter p(&i);
        tela_qt t(p);
        t.penna_colore({255, 0, 0});
        t.penna_spessore(3);
        t.sposta_a(10, 20);
        t.linea_a(190, 20);
        t.linea_a(190, 90); // from where the first line ended
    }
    const QColor rosso(255, 0, 0);
    EXPECT_EQ(i.pixelColor(100, 20), rosso);
    EXPECT_EQ(i.pixelColor(100, 21), rosso); // three pixels wide
    EXPECT_EQ(i.pixelColor(100, 40), QColor(Qt::white));
    EXPECT_EQ(i.pixelColor(5, 20), QColor(Qt::white));
    EXPECT_EQ(i.pixelColor(190, 60), rosso);
    EXPECT_EQ(i.pixelColor(150, 60), QColor(Qt::white));
}

TEST(TelaQt, EllipseStaysInItsBox) {
    QImage i = bianca(100, 100);
    {
        QPainter p(&i);
        tela_qt t(p);
        t.penna_colore({0, 0, 255});
        t.ellisse(20, 30, 60, 70);
    }
    const auto [alto, basso] = righe_colorate(i, QColor(0, 0, 255));
    EXPECT_GE(alto, 29);
    EXPECT_LE(alto, 31);
    EXPECT_GE(basso, 68);
    EXPECT_LE(basso, 70);
    EXPECT_EQ(i.pixelColor(40, 50), QColor(Qt::white)); // inside
}

TEST(TelaQt, TextHasItsTopLeftCornerAtThePoint) {
    QImage i = bianca(300, 100);
    {
        QPainter p(&i);
        tela_qt t(p);
        t.font_nome("TIMES NEW ROMAN");
        t.font_dimensione(20);
        t.font_colore({0, 128, 0});
        t.scrivi(10, 40, latino("ÉM°"));
    }
    int sopra = 0, dentro = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixelColor(x, y) != QColor(Qt::white)) (y < 40 ? sopra : dentro)++;
    EXPECT_EQ(sopra, 0);
    EXPECT_GT(dentro, 30);
}

TEST_F(ProgrammaQt, GraphWindowPaintsTheDrawingBehindTheButtons) {
    Form8->schermo.penna_colore({0, 0, 0});
    Form8->schermo.penna_spessore(4);
    Form8->schermo.sposta_a(0, 100);
    Form8->schermo.linea_a(400, 100);
    vista_finestra& v = vista(*Form8);
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
    v.resize(400, 300);
    const QImage i = v.grab().toImage();
    EXPECT_EQ(i.pixelColor(200, 100), QColor(Qt::black));
    EXPECT_EQ(i.pixelColor(200, 150), QColor(Qt::white)); // the window is white
}

} // namespace torre::prova
