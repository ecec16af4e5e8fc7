#include "qt/sito_qt.h"

#include "app/diagrammi_anno.h"
#include "app/stato.h"
#include "model/pressione.h"
#include "qt/servizi_qt.h"

#include <QInputDialog>
#include <QKeySequence>
#include <QSettings>
#include <QShortcut>

namespace torre {
namespace {

const QString chiave = QStringLiteral("sito/pressione_kPa");

// A remembered value outside the range the physics accepts is forgotten, not used.
void leggi_pressione() {
    bool ok = false;
    const double kpa = QSettings().value(chiave).toDouble(&ok);
    if (ok && kpa >= pressione_minima_kpa && kpa <= pressione_massima_kpa)
        dati_calcolo.pressione = kpa * 1000;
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
    leggi_pressione();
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
