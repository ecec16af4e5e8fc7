// SPDX-License-Identifier: GPL-3.0-or-later
// The line of the plant's rules (the year's summary, the printed diagrams' title block) is
// made of parts in the language in use. Made in Italian and shown after a change to English,
// the catalogue gives the very line the English program makes, for every mode.
#include "app/impianto_anno.h"
#include "numeric/lingua.h"

#include <gtest/gtest.h>

namespace torre {
namespace {

class ImpiantoLingua : public ::testing::Test {
  protected:
    void TearDown() override { imposta_lingua(lingua::italiano); }
};

TEST_F(ImpiantoLingua, TheItalianLineShownInEnglishIsTheEnglishLine) {
    int righe = 0;
    for (const modo_anno modo : {modo_anno::ingresso_fisso, modo_anno::carico, modo_anno::setpoint})
        for (const controllo_ventilatori v :
             {controllo_ventilatori::variabile, controllo_ventilatori::ciclo,
              controllo_ventilatori::nessuno})
            for (const bool antigelo : {false, true})
                for (const char* potenza : {"", "12"}) {
                    ingressi_impianto i;
                    i.modo = modo;
                    i.ventilatori = v;
                    i.antigelo = antigelo;
                    i.potenza = potenza;
                    const regole_esercizio r = regole_impianto(i);
                    imposta_lingua(lingua::italiano);
                    const testo italiana = descrizione_impianto(r);
                    imposta_lingua(lingua::inglese);
                    const testo inglese = descrizione_impianto(r);
                    if (italiana.empty()) continue;
                    ++righe;
                    EXPECT_NE(italiana, inglese) << utf8(italiana);
                    EXPECT_EQ(utf8(tradotto(italiana)), utf8(inglese)) << utf8(italiana);
                }
    EXPECT_GT(righe, 20) << "the modes gave few lines to compare";
}

} // namespace
} // namespace torre
