#include "piattaforma/servizi.h"

#include "numeric/errori.h"
#include "piattaforma/estensione.h"
#include "piattaforma/finestra.h"
#include "piattaforma/rtf.h"

#include <new>

namespace torre {
namespace {
servizi* attivi = nullptr;
}

servizi& servizi_attivi() {
    if (attivi == nullptr) throw errore_programma("servizi della piattaforma non impostati");
    return *attivi;
}

void imposta_servizi(servizi* s) {
    attivi = s;
}

bool esegui_comando(const std::function<void()>& comando) {
    try {
        comando();
        return true;
    } catch (const errore_programma& e) {
        servizi_attivi().errore_generale(e.what());
    } catch (const std::bad_alloc&) {
        servizi_attivi().errore_generale("memoria insufficiente");
    } catch (const std::exception& e) {
        servizi_attivi().errore_generale("errore imprevisto: " + latino(e.what()));
    }
    return false;
}

void finestra_base::mostra_modale() {
    chiusa_con_esc = false;
    inizia();
    servizi_attivi().esegui_modale(*this);
}

void finestra_base::chiudi() {
    servizi_attivi().chiudi(*this);
}

bool dialogo_file::esegui() {
    auto scelto = servizi_attivi().scegli_file(*this);
    if (!scelto) return false;
    nome_file = con_estensione(*scelto, estensione_predefinita);
    return true;
}

void area_testo::stampa(const testo& titolo) const {
    servizi_attivi().stampa_righe(linee, titolo, font);
}

void area_testo::salva_rtf(const std::string& percorso) const {
    scrivi_rtf(percorso, linee);
}

} // namespace torre
