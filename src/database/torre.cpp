#include "database/torre.h"

#include "app/finestre.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/errori.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"

#include <vector>

namespace torre {

dati_torre torre_corrente;

namespace {

std::size_t posizione_punto(int i) {
    if (i < 1 || i > punti_torre::massimo)
        throw errore_indice(latino("indice di punto della torre fuori dai limiti 1..40: ") +
                            std::to_string(i));
    return static_cast<std::size_t>(i - 1);
}

// Table line of a cell: line 5 + 4 (row - 1) + (column - 1), counted from 1.
std::size_t indice_cella(int colonna, int riga) {
    return static_cast<std::size_t>(4 + 4 * (riga - 1) + (colonna - 1));
}

// Line `numero` of the file holds the constant `nome`: its value when it is a number,
// otherwise a sentence for the warning and the constant kept as it was.
void leggi_costante(const testo& riga, int numero, const char* nome, double& costante,
                    testo& avviso) {
    double v = 0;
    if (valore_numerico(riga, v)) {
        costante = v;
        return;
    }
    avviso += latino("\nla riga ") + std::to_string(numero) + " (" + nome + ") " +
              (riga.empty() ? latino("è vuota")
                            : "contiene \"" + riga +
                                  latino("\", che non è un numero (usare il punto come "
                                         "separatore decimale)")) +
              "; " + nome + " resta " + fisso(costante, 0, 4);
}

} // namespace

punto_torre& punti_torre::operator[](int i) {
    return elenco[posizione_punto(i)];
}
const punto_torre& punti_torre::operator[](int i) const {
    return elenco[posizione_punto(i)];
}

testo testo_costanti(const testo& riga_c, const testo& riga_m) {
    return "costanti equazione NTU=C(L/G)^m         C=" + riga_c + " m=" + riga_m;
}

void leggi_torre(const std::string& percorso) {
    if (!esiste_percorso(percorso)) {
        servizi_attivi().messaggio("il file :" + latino(percorso) + " non esiste!");
        return;
    }
    // The whole file is read before anything changes, so a failed read changes nothing.
    const std::vector<std::string> righe = leggi_righe(percorso, righe_file_torre);
    auto riga = [&](std::size_t i) -> const testo& {
        static const testo vuota;
        return i < righe.size() ? righe[i] : vuota;
    };

    torre_corrente.nome = testo_corto(riga(0));
    Form2->Label1.caption = torre_corrente.nome;
    Form3->Edit1.text = Form2->Label1.caption;
    Form3->Edit2.text = testo_corto(riga(1));
    const testo riga_c = testo_corto(riga(2));
    const testo riga_m = testo_corto(riga(3));
    testo avviso;
    leggi_costante(riga_c, 3, "C", torre_corrente.c, avviso);
    leggi_costante(riga_m, 4, "m", torre_corrente.m, avviso);
    Form3->Label3.caption = testo_costanti(riga_c, riga_m);
    for (int r = 1; r <= 50; ++r)
        for (int c = 1; c <= 4; ++c) Form3->StringGrid1.cella(c, r) = riga(indice_cella(c, r));
    // A constant that is not a number would rate silently with the one of the tower before.
    if (!avviso.empty())
        servizi_attivi().messaggio("il file :" + latino(percorso) +
                                   " non ha costanti valide:" + avviso);
}

void scrivi_torre(const std::string& percorso) {
    std::vector<testo> righe;
    righe.reserve(righe_file_torre);
    righe.push_back(Form3->Edit1.text);
    righe.push_back(Form3->Edit2.text);
    righe.push_back(fisso(torre_corrente.c, 10, 4));
    righe.push_back(fisso(torre_corrente.m, 10, 4));
    for (int r = 1; r <= 50; ++r)
        for (int c = 1; c <= 4; ++c) righe.push_back(Form3->StringGrid1.cella(c, r));
    // Reading keeps 130 characters of lines 3 and 4: a longer number would come back as
    // another value.
    for (std::size_t i = 2; i <= 3; ++i)
        if (righe[i].size() > lunghezza_testo_corto)
            throw errore_dati(latino("impossibile salvare: il valore di ") + (i == 2 ? "C" : "m") +
                              latino(" è troppo grande per la sua riga del file (più di 130 "
                                     "caratteri). Nessun file scritto"));
    // A line break inside a text would shift every later line of the file.
    for (const testo& t : righe)
        if (t.find_first_of("\r\n") != testo::npos)
            throw errore_dati(latino("impossibile salvare: il testo \"") + t.substr(0, 40) +
                              latino("\" contiene un a capo"));
    scrivi_file_sicuro(percorso, unisci_righe_crlf(righe));
}

} // namespace torre
