// SPDX-License-Identifier: GPL-3.0-or-later
#include "archivio/torre.h"

#include "app/acquisizione.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/punti_tabella.h"
#include "model/limiti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/errori_file.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"

namespace torre {

dati_torre torre_corrente;

namespace {

std::size_t posizione_punto(int i) {
    if (i < 1 || i > punti_torre::massimo)
        throw errore_indice("indice di punto della torre fuori dai limiti 1..40: " +
                            std::to_string(i));
    return static_cast<std::size_t>(i - 1);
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
    avviso += "\nla riga " + std::to_string(numero) + " (" + nome + ") " +
              (riga.empty() ? latino("è vuota")
                            : "contiene \"" + riga +
                                  latino("\", che non è un numero (usare il punto come "
                                         "separatore decimale)")) +
              "; " + nome + " resta " + testo_numero(costante, 0, 4);
}

// The file's points are its table's complete rows, each with the file's air flow: the
// points its C and m came from. Rows that processing would refuse are left out; with no
// usable air flow the tower has no point.
void prendi_punti_file(const testo& aria) {
    double portata_aria = 0;
    punti_tabella letti;
    if (valore_numerico(testo_corto(aria), portata_aria) && portata_ammessa(portata_aria))
        letti = punti_completi(Form3->StringGrid1, portata_aria, dati_calcolo.pressione);
    torre_corrente.punti = letti.punti;
    torre_corrente.righe = letti.righe;
    torre_corrente.punti_elaborati = letti.numero;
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

void mostra_costanti_in_uso() {
    const dati_torre& t = torre_corrente;
    Form2->Label2.caption =
        t.nome.empty() ? testo()
                       : "C = " + testo_numero(t.c, 0, 4) + "   m = " + testo_numero(t.m, 0, 4) +
                             (t.non_salvata ? "   (elaborazione non salvata)" : "");
}

testo applica_file_torre(const file_torre& f) {
    torre_corrente.nome = f.nome;
    Form2->Label1.caption = f.nome;
    Form3->Edit1.text = f.nome;
    Form3->Edit2.text = f.aria;
    testo avviso;
    leggi_costante(f.c, 3, "C", torre_corrente.c, avviso);
    leggi_costante(f.m, 4, "m", torre_corrente.m, avviso);
    Form3->Label3.caption = testo_costanti(f.c, f.m);
    for (int r = 1; r <= righe_tabella_torre; ++r)
        for (int c = 1; c <= 4; ++c)
            Form3->StringGrid1.cella(c, r) =
                f.celle[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
    prendi_punti_file(f.aria);
    torre_corrente.non_salvata = false;
    mostra_costanti_in_uso();
    return avviso;
}

file_torre raccogli_file_torre() {
    file_torre f{Form3->Edit1.text,
                 Form3->Edit2.text,
                 testo_numero(torre_corrente.c, 10, 4),
                 testo_numero(torre_corrente.m, 10, 4),
                 {}};
    for (int r = 1; r <= righe_tabella_torre; ++r)
        for (int c = 1; c <= 4; ++c)
            f.celle[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                Form3->StringGrid1.cella(c, r);
    return f;
}

void leggi_torre(const std::string& percorso) {
    if (!esiste_percorso(percorso)) {
        servizi_attivi().messaggio("il file :" + testo_percorso(percorso) + " non esiste!");
        return;
    }
    // The whole file is read before anything changes, so a failed read changes nothing.
    const testo avviso = applica_file_torre(
        interpreta_file_torre(leggi_righe(percorso, righe_file_torre, lunghezza_riga_torre)));
    torre_corrente.file = percorso;
    // A constant that is not a number would rate silently with the one of the tower before.
    if (!avviso.empty())
        servizi_attivi().messaggio("il file :" + testo_percorso(percorso) +
                                   " non ha costanti valide:" + avviso);
}

void scrivi_torre(const std::string& percorso) {
    scrivi_file_sicuro(percorso, testo_file_torre(raccogli_file_torre()));
    torre_corrente.file = percorso;
    torre_corrente.non_salvata = false;
    mostra_costanti_in_uso();
}

} // namespace torre
