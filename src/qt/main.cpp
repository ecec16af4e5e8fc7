// torre: the desktop program. The windows are the program's own classes (their controls are
// data); here each gets a Qt view, the platform services become Qt's, and the main window
// is shown until it is closed.
#include "app/acquisizione.h"
#include "app/avvio.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "database/form_database.h"
#include "piattaforma/servizi.h"
#include "qt/conversioni.h"
#include "qt/servizi_qt.h"
#include "qt/vista_finestra.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// Without a display Qt would abort with a message of its own; say what is missing instead.
bool display_disponibile(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    if (!display_disponibile(argc, argv)) {
        std::fputs("torre: nessun display disponibile: avviare il programma in una sessione "
                   "grafica (variabile DISPLAY o WAYLAND_DISPLAY impostata); per lavorare "
                   "senza display c'\xC3\xA8 torre-cli\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torre"));
    torre::installa_sostituzioni_font();

    torre::servizi_qt servizi;
    torre::imposta_servizi(&servizi);
    torre::avvia_programma(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    servizi.crea_viste(*torre::Form2, {torre::Form8, torre::Form3, torre::Form4});

    // Closing the main window, by its close box or by "&Uscita", ends the program.
    torre::vista_finestra* principale = servizi.vista_principale();
    QObject::connect(principale, &QDialog::finished, &app, &QCoreApplication::quit);

    // The main window is activated once it is on the screen: the activation lays it out
    // over the screen, so a message it shows (a missing default tower) appears over it.
    const auto schermo = servizi.schermo();
    principale->setGeometry(0, 0, schermo.larghezza, schermo.altezza);
    principale->show();
    torre::esegui_comando([] { torre::Form2->inizia(); });
    servizi.aggiorna_tutte();

    const int esito = QApplication::exec();
    servizi.distruggi_viste();
    torre::termina_programma();
    torre::imposta_servizi(nullptr);
    return esito;
}
