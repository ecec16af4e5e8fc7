// torre-cli elabora: a tower file read into the "Database Torri" window as "L&eggi  i dati"
// reads it, processed as "&Elabora i dati" (or "E&Labora e salva i dati" with --salva), the
// results window's report area on stdout.
#include "app/acquisizione.h"
#include "app/risultati.h"
#include "cli/comandi.h"
#include "cli/comune.h"
#include "database/form_database.h"
#include "piattaforma/servizi.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torre::cli {
namespace {

// The name the save dialog gives to a file typed without an extension.
std::string nome_torre(const std::string& n) {
    return std::filesystem::path(n).extension().empty() ? n + ".tor" : n;
}

// Presses a button of the window; true when its command ran to its end with no message.
bool premi(servizi_headless& s, pulsante& b) {
    const auto messaggi = s.messaggi.size();
    const auto errori = s.errori.size();
    const bool riuscito = esegui_comando(b.al_clic);
    return riuscito && s.messaggi.size() == messaggi && s.errori.size() == errori;
}

// What the user does in the open database window.
bool usa_finestra(servizi_headless& s, const std::string& file, const opzioni& o) {
    TForm3& f = *Form3;
    s.risposte = {file};
    if (!premi(s, f.BitBtn3)) return false;
    if (auto nome = o.valore("--nome")) f.Edit1.text = latino(*nome);
    if (auto aria = o.valore("--aria")) f.Edit2.text = latino(*aria);
    if (auto salva = o.valore("--salva")) {
        s.risposte = {nome_torre(*salva)};
        return premi(s, f.BitBtn2);
    }
    return premi(s, f.BitBtn5);
}

int elabora(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(argomenti, {"--nome", "--aria", "--salva"}, {});
    if (o.posizionali.empty()) throw errore_uso{"manca il file della torre"};
    if (o.posizionali.size() > 1) throw errore_uso{"argomento inatteso: " + o.posizionali[1]};
    servizi_headless& s = avvia_headless();

    // The database window is opened from the main window's "&Archivio"; the results window
    // that processing shows returns at once.
    bool riuscito = false;
    s.durante_modale = [&](finestra_base& f) {
        if (&f == Form3) riuscito = usa_finestra(s, o.posizionali[0], o);
    };
    const bool aperta = esegui_comando([] { Form2->vai_archivio(); });
    stampa_area(Form4->RichEdit1);
    return aperta && riuscito ? esito_ok : esito_errore;
}

} // namespace

const comando comando_elabora{"elabora", elabora};

} // namespace torre::cli
