// The site in the desktop program: the remembered pressure and the shortcuts that open the
// pressure setting and the year of weather.
#include "prova_qt.h"

#include "app/stato.h"
#include "qt/sito_qt.h"

#include <QKeySequence>
#include <QSettings>
#include <QShortcut>

namespace torre::prova {
namespace {

class SitoQt : public ProgrammaQt {
  protected:
    void SetUp() override {
        QSettings().clear();
        ProgrammaQt::SetUp();
        dati_calcolo.pressione = pressione_atmosferica;
    }
    void TearDown() override {
        dati_calcolo.pressione = pressione_atmosferica;
        ProgrammaQt::TearDown();
        QSettings().clear();
    }
    void aggiungi() { aggiungi_sito(servizi, &vista(*Form2), &vista(*Form3)); }
};

TEST_F(SitoQt, LaPressioneRicordataValeAlRiavvio) {
    QSettings().setValue(QStringLiteral("sito/pressione_kPa"), 89.87);
    aggiungi();
    EXPECT_DOUBLE_EQ(dati_calcolo.pressione, 89870);
}

TEST_F(SitoQt, UnaPressioneRicordataFuoriCampoNonSiUsa) {
    for (const char* valore : {"30", "abc", "200"}) {
        QSettings().setValue(QStringLiteral("sito/pressione_kPa"), QString::fromLatin1(valore));
        aggiungi();
        EXPECT_EQ(dati_calcolo.pressione, pressione_atmosferica) << valore;
    }
}

TEST_F(SitoQt, LeScorciatoieNonToccanoLaDisposizioneDelleFinestre) {
    const QRect prima = vista(*Form2).widget(Form2->BitBtn1)->geometry();
    aggiungi();
    auto* anno = vista(*Form2).findChild<QShortcut*>(QStringLiteral("anno_meteo"));
    ASSERT_NE(anno, nullptr);
    EXPECT_EQ(anno->key(), QKeySequence(QStringLiteral("Ctrl+Y")));
    for (QWidget* w :
         {static_cast<QWidget*>(&vista(*Form2)), static_cast<QWidget*>(&vista(*Form3))}) {
        auto* p = w->findChild<QShortcut*>(QStringLiteral("pressione_sito"));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->key(), QKeySequence(QStringLiteral("Ctrl+P")));
    }
    EXPECT_EQ(vista(*Form2).widget(Form2->BitBtn1)->geometry(), prima);
}

} // namespace
} // namespace torre::prova
