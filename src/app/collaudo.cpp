// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/collaudo.h"

#include "app/disegno_collaudo.h"
#include "app/finestra_grafico.h"
#include "app/rapporto_collaudo.h"
#include "app/stato.h"
#include "archivio/torre.h"
#include "model/ammissibili.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/estensione.h"
#include "piattaforma/servizi.h"
#include "plot/grafgen.h"

#include <cmath>

namespace torre {
namespace {

struct riga_griglia {
    const char* etichetta;
    const char* progetto;
    const char* prova;
};

// Labels and defaults, row by row after the titles.
constexpr riga_griglia righe[] = {
    {"portata acqua [kg/h]", "100000", "100000"},
    {"temperatura acqua calda [°C]", "38", "38"},
    {"temperatura acqua fredda [°C]", "29", "28.6"},
    {"temperatura bulbo umido [°C]", "24", "24"},
    {"temperatura bulbo secco [°C]", "30", "30"},
    {"potenza ventilatori [kW]", "75", "75"},
    {"pressione barometrica [kPa] (vuota: sito)", "", ""},
    {"L/G di progetto", "1.3", ""},
    {"pendenza m (vuota: torre)", "", ""},
};

bool vuota(const testo& t) {
    return t.find_first_not_of(' ') == testo::npos;
}

double numero(const griglia& g, int colonna, int riga) {
    double v = 0;
    const testo& t = g.cella(colonna, riga);
    if (vuota(t)) return 0.0;
    if (const testo p = problema_lettura(leggi_numero(t, v), t); !p.empty())
        throw errore_dati("\"" + g.cella(0, riga) + "\" (" + g.cella(colonna, 0) + "): " + p);
    return v;
}

punto_collaudo punto(const griglia& g, int colonna) {
    punto_collaudo p{numero(g, colonna, riga_col_portata),
                     numero(g, colonna, riga_col_calda),
                     numero(g, colonna, riga_col_fredda),
                     numero(g, colonna, riga_col_tbu),
                     numero(g, colonna, riga_col_tbs),
                     numero(g, colonna, riga_col_potenza),
                     dati_calcolo.pressione};
    if (!vuota(g.cella(colonna, riga_col_pressione)))
        p.pressione = numero(g, colonna, riga_col_pressione) * 1000.0;
    return p;
}

risultato_collaudo valuta(const ingressi_collaudo& in) {
    controlla_tolleranza(in.tolleranza);
    risultato_collaudo r{};
    r.deviazione_fredda = std::nan("");
    if (in.metodo == metodo_collaudo::curva_caratteristica) {
        r.caratteristica =
            valuta_collaudo(in.progetto, in.prova, in.lg_progetto, in.m, in.tipo_tiraggio);
        r.capacita = r.caratteristica->capacita;
        if (r.caratteristica->deviazione_fredda)
            r.deviazione_fredda = *r.caratteristica->deviazione_fredda;
    } else {
        r.prestazione =
            valuta_prestazione(in.curve, in.progetto, in.prova, in.lg_progetto, in.tipo_tiraggio);
        r.capacita = r.prestazione->capacita;
        r.deviazione_fredda = r.prestazione->deviazione_fredda;
    }
    r.soddisfa = soddisfa_progetto(r.capacita, in.tolleranza);
    r.scostamenti = scostamenti(in.progetto, in.prova, in.limiti);
    return r;
}

} // namespace

TForm6::TForm6() : finestra_base("Form6") {
    caption = "Collaudo";
    for (pulsante* b : {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6}) registra(*b);
    registra(StringGrid1);
    registra(RichEdit1);
    const struct {
        pulsante* b;
        const char* caption;
        const char* immagine;
    } pulsanti[] = {{&BitBtn1, "&Calcola", "calcola"}, {&BitBtn2, "&Grafico", "grafici"},
                    {&BitBtn3, "&Stampa", "stampa"},   {&BitBtn4, "&Apri", "torre"},
                    {&BitBtn5, "Sal&va", "file"},      {&BitBtn6, "&Esci", "uscita"}};
    for (const auto& p : pulsanti) {
        p.b->caption = p.caption;
        p.b->immagine = p.immagine;
    }
    BitBtn1.al_clic = [this] { calcola(); };
    BitBtn2.al_clic = [this] { grafico(); };
    BitBtn3.al_clic = [this] { stampa(); };
    BitBtn4.al_clic = [this] { apri(); };
    BitBtn5.al_clic = [this] { salva(); };
    BitBtn6.al_clic = [this] { chiudi(); };

    StringGrid1.colonne_fisse = 1;
    StringGrid1.righe_fisse = 1;
    StringGrid1.modificabile = true;
    // The test column has no L/G or m of its own: those cells refuse typing rather than
    // look editable and be ignored.
    StringGrid1.alla_modifica = [this](int c, int r, const testo& digitato) {
        if (c == 2 && (r == riga_col_lg || r == riga_col_m))
            throw errore_dati("\"" + StringGrid1.cella(0, r) +
                              "\" si inserisce solo nella colonna progetto");
        StringGrid1.cella(c, r) = digitato;
    };
    StringGrid1.barre_scorrimento = false;
    StringGrid1.dimensiona(3, righe_collaudo);
    StringGrid1.cella(1, 0) = "progetto";
    StringGrid1.cella(2, 0) = "prova";
    for (int r = 1; r < righe_collaudo; ++r) {
        StringGrid1.cella(0, r) = latino(righe[r - 1].etichetta);
        StringGrid1.cella(1, r) = righe[r - 1].progetto;
        StringGrid1.cella(2, r) = righe[r - 1].prova;
    }
    RichEdit1.font = carattere{"COURIER NEW", 12};
    RichEdit1.barre_scorrimento = true;
    RichEdit1.a_capo = false;
    for (dialogo_file* d : {&OpenDialog1, &SaveDialog1}) {
        d->filtro = "dati collaudo (*.col)|*.col";
        d->estensione_predefinita = "col";
    }
}

void TForm6::inizia() {
    const auto [W, H] = servizi_attivi().schermo();
    g = {0, 0, W, H};
    StringGrid1.font = carattere{"Courier New", W > 800 ? 12 : 10};
    StringGrid1.imposta_larghezza_predefinita(parte_intera(0.15 * W));
    StringGrid1.larghezza(0) = parte_intera(0.4 * W);
    StringGrid1.altezza_riga = parte_intera(0.04 * H);
    StringGrid1.g = {0, 0, StringGrid1.larghezza(0) + 2 * StringGrid1.larghezza(1),
                     parte_intera(StringGrid1.altezza_riga * 1.04 * StringGrid1.righe())};
    RichEdit1.g = {0, StringGrid1.g.height + 5, parte_intera(0.95 * W),
                   parte_intera(0.8 * H) - StringGrid1.g.height - 10};
    const int w = parte_intera(0.12 * W);
    int sinistra = 2;
    for (pulsante* b : {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6}) {
        b->g = {sinistra, parte_intera(0.8 * H), w, parte_intera(0.08 * H)};
        b->font = carattere{"MS Sans Serif", 12};
        sinistra += w + 2;
    }
}

ingressi_collaudo TForm6::leggi() const {
    ingressi_collaudo in;
    in.progetto = punto(StringGrid1, 1);
    in.prova = punto(StringGrid1, 2);
    in.lg_progetto = numero(StringGrid1, 1, riga_col_lg);
    in.metodo = metodo;
    in.tipo_tiraggio = tipo_tiraggio;
    in.tolleranza = tolleranza;
    in.limiti = limiti;
    in.curve = curve;
    in.m_da_torre = vuota(StringGrid1.cella(1, riga_col_m));
    if (metodo == metodo_collaudo::curve_prestazione) {
        in.m_da_torre = false; // the curves stand for the characteristic
    } else if (!in.m_da_torre) {
        in.m = numero(StringGrid1, 1, riga_col_m);
    } else if (torre_corrente.nome.empty()) {
        throw errore_dati("pendenza m: vuota e nessuna torre in memoria");
    } else {
        in.m = torre_corrente.m;
    }
    return in;
}

void TForm6::calcola() {
    const ingressi_collaudo in = leggi(); // before anything is cleared
    ingressi_calcolati.reset();
    esito.reset();
    risultato.reset();
    RichEdit1.pulisci();
    const risultato_collaudo r = valuta(in);
    ingressi_calcolati = in;
    esito = r.caratteristica;
    risultato = r;
    scrivi_rapporto_collaudo(in, r);
}

void TForm6::grafico() {
    if (!risultato) calcola();
    procedura_disegno = disegno_collaudo{*ingressi_calcolati, *risultato};
    Form8->visualizza();
}

void TForm6::stampa() {
    RichEdit1.stampa("Collaudo");
}

} // namespace torre
