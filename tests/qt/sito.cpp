// SPDX-License-Identifier: GPL-3.0-or-later
// The site in the desktop program: the remembered pressure and the shortcuts that open the
// pressure setting and the year of weather.
#include "prova_qt.h"
#include "supporto/locale.h"

#include "app/stato.h"
#include "qt/sito_qt.h"

#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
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

TEST_F(SitoQt, UnaPressioneRicordataNonValidaSiDiceUnaVoltaESiCancella) {
    const struct {
        const char* nome;
        QVariant valore;
        const char* citato;
    } casi[] = {
        {"sotto il campo", QVariant(30.0), "\"30\""},
        {"sopra il campo", QStringLiteral("200"), "\"200\""},
        {"non un numero", QStringLiteral("abc"), "\"abc\""},
        {"virgola decimale", QStringLiteral("95,5"), "\"95,5\""},
        {"vuota", QStringLiteral(""), "\"\""},
    };
    for (const auto& c : casi) {
        servizi.messaggi.clear();
        dati_calcolo.pressione = 90000;
        QSettings().setValue(QStringLiteral("sito/pressione_kPa"), c.valore);
        aggiungi();
        EXPECT_EQ(dati_calcolo.pressione, pressione_atmosferica) << c.nome;
        ASSERT_EQ(servizi.messaggi.size(), 1u) << c.nome;
        const std::string m = utf8(servizi.messaggi[0]);
        for (const std::string& parte : {std::string(c.citato), std::string("da 50 a 110 kPa"),
                                         std::string("101.335 kPa"), std::string("non è valida")})
            EXPECT_NE(m.find(parte), std::string::npos) << c.nome << ": " << m;
        EXPECT_FALSE(QSettings().contains(QStringLiteral("sito/pressione_kPa"))) << c.nome;
        // Forgotten: the next start says nothing.
        aggiungi();
        EXPECT_EQ(servizi.messaggi.size(), 1u) << c.nome;
    }
}

TEST_F(SitoQt, NessunaPressioneRicordataNonDiceNiente) {
    aggiungi();
    EXPECT_TRUE(servizi.messaggi.empty());
    EXPECT_EQ(dati_calcolo.pressione, pressione_atmosferica);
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

// Ctrl+P under an Italian locale: the value shown with ".", a typed "," or "." read whole,
// the altitude filling the pressure in, anything else refused with the range and asked again.
TEST_F(SitoQt, LaPressioneDigitataSiLeggeConPuntoOVirgola) {
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    locale_temporaneo it("it_IT.UTF-8");
    aggiungi();
    auto* scorciatoia = vista(*Form2).findChild<QShortcut*>(QStringLiteral("pressione_sito"));
    ASSERT_NE(scorciatoia, nullptr);
    struct caso {
        std::vector<QString> digitati; // typed in turn: all but the last are refused
        bool con_quota;                // the last is an altitude, not a pressure
        double atteso;                 // Pa
    };
    const caso casi[] = {
        {{QStringLiteral("95,5")}, false, 95500},
        {{QStringLiteral("95.5")}, false, 95500},
        {{QStringLiteral("abc"), QStringLiteral("120"), QStringLiteral(" 96,25 ")}, false, 96250},
        {{QStringLiteral("1000")}, true, 89874.57},
    };
    for (const caso& c : casi) {
        dati_calcolo.pressione = pressione_atmosferica;
        servizi.messaggi.clear();
        QString mostrato;
        for (std::size_t k = 0; k < c.digitati.size(); ++k)
            quando_modale([&, k](QWidget* m) {
                auto* kpa = m->findChild<QLineEdit*>(QStringLiteral("pressione_kpa"));
                ASSERT_NE(kpa, nullptr);
                if (k == 0) mostrato = kpa->text();
                if (c.con_quota) {
                    auto* quota = m->findChild<QLineEdit*>(QStringLiteral("altitudine_m"));
                    quota->setText(c.digitati[k]);
                    emit quota->textEdited(c.digitati[k]);
                } else {
                    kpa->setText(c.digitati[k]);
                }
                qobject_cast<QDialog*>(m)->accept();
            });
        emit scorciatoia->activated();
        EXPECT_EQ(mostrato, QStringLiteral("101.335"));
        EXPECT_NEAR(dati_calcolo.pressione, c.atteso, 0.01) << c.digitati.back().toStdString();
        EXPECT_EQ(servizi.messaggi.size(), c.digitati.size() - 1);
        for (const testo& m : servizi.messaggi)
            EXPECT_NE(m.find("da 50 a 110 kPa"), std::string::npos) << m;
    }
    QLocale::setDefault(prima);
}

} // namespace
} // namespace torre::prova
