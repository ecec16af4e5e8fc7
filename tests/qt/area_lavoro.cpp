// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on a desktop with a window manager: the main window maximized, the others inside
// the work area.
#include "prova_qt.h"

#include "qt/area_lavoro.h"

#include <QApplication>
#include <QScreen>

namespace torre::prova {
namespace {

TEST(AreaLavoro, TheFrameIsMovedByTheAreaCornerAndCutToIt) {
    const struct {
        const char* nome;
        geometria g;
        QRect area;
        QRect atteso;
    } casi[] = {
        {"whole screen, no panel", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {"panel on top", {0, 0, 1024, 768}, {0, 30, 1024, 738}, {0, 30, 1024, 738}},
        {"panel on the left", {0, 0, 1024, 768}, {48, 0, 976, 768}, {48, 0, 976, 768}},
        {"panel at the bottom", {0, 0, 1024, 768}, {0, 0, 1024, 740}, {0, 0, 1024, 740}},
        {"smaller window keeps its size",
         {100, 50, 400, 300},
         {0, 30, 1024, 738},
         {100, 80, 400, 300}},
        {"window beside the grid cut at the right edge",
         {716, 0, 400, 300},
         {0, 0, 1024, 768},
         {716, 0, 308, 300}},
    };
    for (const auto& k : casi) EXPECT_EQ(cornice_in_area(k.g, k.area), k.atteso) << k.nome;
}

TEST_F(ProgrammaQt, MainWindowIsShownMaximizedAndItsLayoutLeavesItSo) {
    vista_finestra& v = vista(*Form2);
    mostra_principale(v, 1024, 768);
    QCoreApplication::processEvents();
    EXPECT_TRUE(v.isMaximized());
    // Activation lays the window out again over the screen: the window manager keeps it.
    Form2->g = {0, 0, 800, 600};
    v.aggiorna();
    QCoreApplication::processEvents();
    EXPECT_TRUE(v.isMaximized());
    v.hide();
}

TEST_F(ProgrammaQt, AModalWindowIsPlacedInsideTheWorkArea) {
    vista_finestra& v = vista(*Form3);
    Form3->inizia();
    v.aggiorna();
    v.show();
    QCoreApplication::processEvents();
    const QRect area = v.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(v.frameGeometry())) << "frame outside the work area";
    v.hide();
}

} // namespace
} // namespace torre::prova
