// SPDX-License-Identifier: GPL-3.0-or-later
// The year of weather in the desktop program: its printed diagram says which file and which
// pressure it was made from.
#include "prova_qt.h"

#include "app/diagrammi_anno.h"
#include "plot/grafgen.h"
#include "qt/contesto_programma.h"

#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace torre::prova {
namespace {

class AnnoQt : public ProgrammaQtStampa {};

TEST_F(AnnoQt, IlDiagrammaDellAnnoStampatoNominaIlFileMeteoELaPressione) {
    const auto pdf = cartella / "anno.pdf";
    ::setenv("TORRE_STAMPA_PDF", pdf.c_str(), 1);
    std::ofstream(cartella / "ore.csv") << "tbu\n18\n19\n20\n21\n";
    servizi.risposte = {(cartella / "ore.csv").string()};
    // The first diagram is printed, then each window is left as the user leaves it.
    std::function<void(QWidget*)> chiudi = [&](QWidget* m) {
        if (m->objectName() == QStringLiteral("Form8")) quando_modale(chiudi);
        m->close();
    };
    quando_modale([&](QWidget* m) {
        EXPECT_TRUE(esegui_comando([] { Form8->stampagrafico(); }));
        quando_modale(chiudi);
        m->close();
    });
    ASSERT_TRUE(esegui_comando([] { apri_anno(); }));

    const std::string testo = testo_pdf(pdf);
    EXPECT_NE(testo.find("file meteo: " + (cartella / "ore.csv").string()), std::string::npos)
        << testo;
    EXPECT_NE(testo.find("pressione: 101.335 kPa, del sito"), std::string::npos) << testo;
    EXPECT_NE(testo.find("ore valutate: 4"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("temperatura di bulbo umido"), std::string::npos)
        << "the grid's inputs are not the year's";
}

} // namespace
} // namespace torre::prova
