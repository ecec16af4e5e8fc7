#pragma once
// The platform services of the desktop program: Qt message boxes and file dialogs, modal
// showing of the windows' views, printing through QPrinter and the desktop's browser.
// It also owns the views of the four windows and keeps them in step with the data.
#include "piattaforma/servizi.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace torre {

class vista_finestra;

// A dialog filter "descrizione|*.est|..." as Qt's name filters "descrizione (*.est)".
QStringList filtri_qt(const testo& filtro);

class servizi_qt : public servizi {
  public:
    servizi_qt();
    ~servizi_qt() override;

    // One view per window; the first is the main window, parent of the others.
    void crea_viste(finestra_base& principale, const std::vector<finestra_base*>& altre);
    // Destroys the views (before the windows they show are destroyed).
    void distruggi_viste();
    vista_finestra* vista(const finestra_base& f) const;
    vista_finestra* vista_principale() const { return principale.get(); }

    // Every view shows its window's current data.
    void aggiorna_tutte();
    // A button's click: typing still open is kept, the command runs inside the guard, and
    // the views show what it changed.
    void esegui_clic(pulsante& p);

    void messaggio(const testo& t) override;
    void errore_generale(const testo& t) override;
    std::optional<std::string> scegli_file(const dialogo_file& d) override;
    void esegui_modale(finestra_base& f) override;
    void chiudi(finestra_base& f) override;
    dimensioni schermo() override;
    void stampa_righe(const std::vector<testo>& righe, const testo& titolo,
                      const carattere& font) override;
    std::unique_ptr<lavoro_stampa> inizia_stampa(const testo& titolo) override;
    void apri_indirizzo(const std::string& indirizzo) override;

  protected:
    // The window that message boxes and dialogs belong to.
    QWidget* genitore_dialoghi() const;

  private:
    std::unique_ptr<vista_finestra> principale;
    std::vector<vista_finestra*> viste; // all of them; the main one owns the others
    QString ultima_cartella;            // where the last file dialog ended
};

// The default printer, or the PDF file named by TORRE_STAMPA_PDF (see servizi_qt.cpp).
std::unique_ptr<QPrinter> crea_stampante(const testo& titolo);

} // namespace torre
