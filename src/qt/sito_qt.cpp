#include "qt/sito_qt.h"

#include "app/acquisizione.h"
#include "app/diagrammi_anno.h"
#include "app/stato.h"
#include "model/pressione.h"
#include "numeric/testi_numerici.h"
#include "qt/conversioni.h"
#include "qt/servizi_qt.h"

#include <QInputDialog>
#include <QKeySequence>
#include <QSettings>
#include <QShortcut>

namespace torre {
namespace {

const QString chiave = QStringLiteral("sito/pressione_kPa");

// The remembered pressure into the shared state. A value the physics does not accept (a
// settings file edited by hand, say) would silently rate at sea level: it is reported once,
// naming it and the range, and forgotten, so the next start says nothing.
void leggi_pressione(servizi_qt& servizi) {
    QSettings impostazioni;
    if (!impostazioni.contains(chiave)) return;
    const QVariant ricordata = impostazioni.value(chiave);
    bool ok = false;
    const double kpa = ricordata.toDouble(&ok);
    if (ok && kpa >= pressione_minima_kpa && kpa <= pressione_massima_kpa) {
        dati_calcolo.pressione = pressione_da_kpa(kpa);
        return;
    }
    impostazioni.remove(chiave);
    dati_calcolo.pressione = pressione_atmosferica;
    servizi.messaggio(
        "la pressione del sito ricordata nelle impostazioni, \"" +
        testo_citato(testo_da_qt(ricordata.toString())) +
        latino("\", non è valida: la pressione deve essere un numero da ") +
        testo_breve(pressione_minima_kpa) + " a " + testo_breve(pressione_massima_kpa) +
        " kPa. Il valore ricordato viene cancellato e si usa la pressione normale, " +
        testo_breve(pressione_atmosferica / 1000) + " kPa (Ctrl+P per impostarne un'altra)");
}

void chiedi_pressione(QWidget* sopra) {
    bool ok = false;
    const double kpa = QInputDialog::getDouble(
        sopra, QStringLiteral("Pressione atmosferica del sito"),
        QStringLiteral("pressione atmosferica [kPa] (101.335 predefinita; a 1000 m circa 89.87):"),
        dati_calcolo.pressione / 1000, pressione_minima_kpa, pressione_massima_kpa, 3, &ok);
    if (!ok) return;
    dati_calcolo.pressione = pressione_da_kpa(kpa);
    if (dati_calcolo.pressione == pressione_atmosferica)
        QSettings().remove(chiave);
    else
        QSettings().setValue(chiave, kpa);
}

} // namespace

void aggiungi_sito(servizi_qt& servizi, QWidget* principale, QWidget* database) {
    leggi_pressione(servizi);
    // The main window's button runs the dialog as Ctrl+P does.
    Form2->BitBtn12.al_clic = [principale] { chiedi_pressione(principale); };
    for (QWidget* w : {principale, database}) {
        auto* p = new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), w);
        p->setObjectName(QStringLiteral("pressione_sito"));
        QObject::connect(p, &QShortcut::activated, w,
                         [&servizi, w] { servizi.esegui([w] { chiedi_pressione(w); }); });
    }
    auto* a = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Y")), principale);
    a->setObjectName(QStringLiteral("anno_meteo"));
    QObject::connect(a, &QShortcut::activated, principale,
                     [&servizi] { servizi.esegui([] { apri_anno(); }); });
}

} // namespace torre
