// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/automazione.h"

#include "numeric/errori.h"
#include "piattaforma/servizi.h"

namespace torre {
namespace {

class browser : public oggetto_automazione {
  public:
    void imposta_proprieta(const std::string& nome, bool valore) override {
        if (nome != "Visible")
            throw errore_programma(latino("proprietà sconosciuta dell'oggetto di automazione: ") +
                                   latino(nome));
        visibile = valore;
    }
    void chiama(const std::string& metodo, const std::string& indirizzo) override {
        if (metodo != "Navigate")
            throw errore_programma("metodo sconosciuto dell'oggetto di automazione: " +
                                   latino(metodo));
        // A browser that is not visible shows nothing: the page is opened only when asked.
        if (visibile) servizi_attivi().apri_indirizzo(indirizzo);
    }

  private:
    bool visibile = false;
};

} // namespace

std::unique_ptr<oggetto_automazione> crea_oggetto_automazione(const std::string& nome) {
    if (nome == "InternetExplorer.Application") return std::make_unique<browser>();
    throw errore_programma("impossibile creare l'oggetto di automazione \"" + latino(nome) + "\"");
}

} // namespace torre
