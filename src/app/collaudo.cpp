#include "app/collaudo.h"
#include "app/curve_domanda.h"

#include "app/diagrammi.h"
#include "app/file_collaudo.h"
#include "app/finestra_grafico.h"
#include "app/sito.h"
#include "app/stato.h"
#include "database/torre.h"
#include "model/ammissibili.h"
#include "model/costanti.h"
#include "model/domanda.h"
#include "numeric/errori.h"
#include "numeric/spline.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/errori_file.h"
#include "piattaforma/estensione.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"
#include "plot/assi.h"
#include "plot/assi_log.h"
#include "plot/curva.h"
#include "plot/dispositivo.h"
#include "plot/legenda.h"
#include "plot/stato_grafico.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// The cell (column, row) of the file's value i, in the order of chiavi_collaudo: six rows
// of the design column, six of the test column, the design L/G and m, then the pressure of
// each column.
std::pair<int, int> cella_voce(std::size_t i) {
    const int n = static_cast<int>(i);
    if (n < 12) return {1 + n / 6, riga_col_portata + n % 6};
    if (n >= 14) return {n - 13, riga_col_pressione};
    return {1, n == 12 ? riga_col_lg : riga_col_m};
}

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

void riga(const testo& t) {
    Form6->RichEdit1.aggiungi(t);
}

void valore(const testo& etichetta, int w, int d, double x) {
    riga(tronca_testo(etichetta + testo(45, ' '), 30) + "=" + testo_numero(x, w, d));
}

void riga_punto(const char* nome, const punto_collaudo& p) {
    riga(testo(nome) + testo_numero(p.portata_acqua, 10, 0) + testo_numero(p.calda, 8, 2) +
         testo_numero(p.fredda, 8, 2) + testo_numero(p.tbu, 8, 2) + testo_numero(p.tbs, 8, 2) +
         testo_numero(p.potenza, 8, 1) + testo_numero(p.pressione / 1000.0, 9, 3));
}

void testa(const ingressi_collaudo& in, const risultato_collaudo& r) {
    riga(in.metodo == metodo_collaudo::curva_caratteristica
             ? "COLLAUDO TERMICO (metodo della curva caratteristica)"
             : "COLLAUDO TERMICO (metodo delle curve di prestazione)");
    if (auto p = riga_pressione()) riga(*p);
    riga(testo("            L[kg/h]      TH      TC     TBU     TBS    P[kW]  pb[kPa]"));
    riga_punto("progetto ", in.progetto);
    riga_punto("prova    ", in.prova);
    riga(in.tipo_tiraggio == tiraggio::indotto
             ? "tiraggio indotto: i ventilatori muovono l'aria uscente (satura)"
             : "tiraggio forzato: i ventilatori muovono l'aria entrante");
    riga("scostamenti della prova dal progetto      valore      limite");
    for (const scostamento& c : r.scostamenti)
        riga(tronca_testo("  " + testo(c.nome) + " [" + c.unita + "]" + testo(40, ' '), 38) +
             testo_numero(c.valore, 10, 2) +
             (c.limite ? testo(latino("   ±")) + testo_numero(*c.limite, 0, 2) : testo("      -")));
}

void righe_aria(const aria_ventilatori& d, const aria_ventilatori& t) {
    valore(latino("densità aria progetto[kg/m3]"), 10, 4, d.densita);
    valore(latino("densità aria prova[kg/m3]"), 10, 4, t.densita);
    valore("vol. specifico progetto[m3/kg]", 10, 4, d.volume);
    valore("vol. specifico prova[m3/kg]", 10, 4, t.volume);
}

void rapporto_caratteristica(const ingressi_collaudo& in, const esito_collaudo& e) {
    valore("L/G di progetto", 10, 4, in.lg_progetto);
    valore(in.m_da_torre ? "pendenza m (torre in memoria)" : "pendenza m", 10, 4, in.m);
    righe_aria(e.aria_progetto, e.aria_prova);
    valore("L/G prova a potenza progetto", 10, 4, e.lg_prova);
    riga("KaV/L di prova (Chebyshev, 4 punti, psicrometria ATC-105):");
    riga(latino("    T[°C]   hw[kJ/kg]   ha[kJ/kg]   1/(hw-ha)"));
    for (const nodo_chebyshev& n : e.kavl_prova.nodi)
        riga(testo_numero(n.t, 9, 3) + testo_numero(n.hw, 12, 3) + testo_numero(n.ha, 12, 3) +
             testo_numero(n.inverso, 12, 5));
    valore("KaV/L prova (Chebyshev)", 10, 4, e.kavl_prova.kavl);
    valore("KaV/L prova (somma 10 passi)", 10, 4, e.kavl_somma_prova);
    riga("  (KaV/L = 4.186 x NTU del programma, che non contiene il calore specifico)");
    valore("KaV/L progetto a L/G progetto", 10, 4, e.kavl_progetto);
    valore(latino("L/G alla capacità"), 10, 4, e.lg_capacita);
    valore(latino("KaV/L alla capacità"), 10, 4, e.kavl_capacita);
    if (e.fredda_prevista) {
        valore(latino("acqua fredda a progetto[°C]"), 10, 2, *e.fredda_prevista);
        valore("deviazione acqua fredda[K]", 10, 2, *e.deviazione_fredda);
    } else {
        riga("acqua fredda a progetto: la caratteristica di prova non la raggiunge");
    }
}

void rapporto_prestazione(const ingressi_collaudo& in, const esito_prestazione& e) {
    valore("L/G di progetto", 10, 4, in.lg_progetto);
    righe_aria(e.aria_progetto, e.aria_prova);
    riga("curve lette al bulbo umido e al range di prova:");
    riga(latino("    portata   fredda[°C]"));
    for (std::size_t i = 0; i < e.portate.size(); ++i)
        riga(testo_numero(e.portate[i], 11, 0) + testo_numero(e.fredde[i], 13, 3));
    valore("portata prevista", 10, 0, e.portata_prevista);
    valore("portata corretta", 10, 0, e.portata_corretta);
    valore(latino("acqua fredda prevista[°C]"), 10, 2, e.fredda_prevista);
    valore("deviazione acqua fredda[K]", 10, 2, e.deviazione_fredda);
    for (const testo& a : e.avvisi) riga(a);
}

void rapporto(const ingressi_collaudo& in, const risultato_collaudo& r) {
    testa(in, r);
    if (r.caratteristica) rapporto_caratteristica(in, *r.caratteristica);
    if (r.prestazione) rapporto_prestazione(in, *r.prestazione);
    for (const scostamento& c : r.scostamenti)
        if (c.superato) riga(avviso_scostamento(c));
    if (in.tolleranza > 0) valore("tolleranza contrattuale[%]", 10, 1, in.tolleranza);
    // The answer, under the tables: the view brings it into sight.
    Form6->RichEdit1.mostra_da(Form6->RichEdit1.righe().size());
    riga(latino("capacità torre[%] =") + testo_numero(r.capacita, 7, 1));
    riga(riga_esito(r.soddisfa));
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
    rapporto(in, r);
}

void TForm6::grafico() {
    if (!risultato) calcola();
    procedura_disegno = disegna_collaudo;
    Form8->visualizza();
}

void TForm6::stampa() {
    RichEdit1.stampa("Collaudo");
}

std::string TForm6::testo_file() const {
    valori_collaudo v;
    for (std::size_t i = 0; i < voci_collaudo; ++i) {
        const auto [c, r] = cella_voce(i);
        v[i] = StringGrid1.cella(c, r);
    }
    return testo_file_collaudo(v);
}

void TForm6::da_file(const std::string& percorso) {
    // The whole file is read and checked before a cell changes: a file cut short or missing
    // a key would otherwise mix with the values the window held.
    valori_collaudo v;
    try {
        v = leggi_testo_collaudo(leggi_contenuto(percorso, dimensione_massima_collaudo));
    } catch (const errore_dati& e) {
        throw errore_dati("il file " + testo_percorso(percorso) + " " + e.what() +
                          ". I dati della finestra restano com'erano");
    }
    for (std::size_t i = 0; i < voci_collaudo; ++i) {
        const auto [c, r] = cella_voce(i);
        StringGrid1.cella(c, r) = v[i];
    }
    ingressi_calcolati.reset();
    esito.reset();
    risultato.reset();
}

void TForm6::apri() {
    if (OpenDialog1.esegui()) da_file(OpenDialog1.nome_file);
}

void TForm6::salva() {
    if (!SaveDialog1.esegui()) return;
    scrivi_file_sicuro(con_estensione(SaveDialog1.nome_file, "col"), testo_file());
}

namespace {

// A demand curve of the duty on the logarithmic window, and its range of KaV/L.
void curva_duty(const punto_collaudo& p, int colore, double& k_min, double& k_max, bool disegna) {
    vettore_curva x, y;
    int n = 0;
    for (int i = 0; i < 60; ++i) {
        const double lg = lg_logaritmico(i, 60);
        const esito_kavl e =
            kavl_chebyshev(p.fredda, p.calda, p.tbu, lg, p.pressione, psicrometria::atc);
        // The curve stops at saturation, or where it leaves the window going up.
        if (!e.raggiungibile || (disegna && std::log10(e.kavl) > stato_grafico.y_max)) break;
        ++n;
        x[n] = lg;
        y[n] = e.kavl;
        k_min = std::min(k_min, e.kavl);
        k_max = std::max(k_max, e.kavl);
    }
    if (disegna) curva_logaritmica(n, x, y, true, false, 0, colore);
}

// The line K = a (L/G)^m where it lies inside the window.
void retta(double a, double m, int colore) {
    curva_punti(retta_domanda(a, m, stato_grafico.y_min, stato_grafico.y_max), colore);
}

// A box in device units.
struct riquadro {
    double x0, y0, x1, y1;
};

// How far apart two boxes lie: negative when they overlap.
double distanza(const riquadro& a, const riquadro& b) {
    return std::max({a.x0 - b.x1, b.x0 - a.x1, a.y0 - b.y1, b.y0 - a.y1});
}

struct punto_segnato {
    const char* nome;
    double lg, k;
};

// The points' circles, then each label in the corner beside its own circle that lies
// farthest from the other circles and the labels already written: close points would
// otherwise hide a label under a neighbour's circle.
void segna_punti(const std::vector<punto_segnato>& punti) {
    auto& s = stato_grafico;
    const bool dxf = s.dispositivo_corrente == dispositivo_dxf;
    const double r = s.larghezza_grafico / 150; // the circle of simbolo
    // The label with its leading blank; a canvas glyph stands taller than its row.
    const double w = 2 * s.larghezza_carattere, h = (dxf ? 1 : 2) * s.altezza_carattere;
    std::vector<riquadro> ingombri;
    s.modo_mondo = true;
    for (const punto_segnato& p : punti) {
        const double x = std::log10(p.lg), y = std::log10(p.k);
        simbolo(1, x, y);
        ingombri.push_back({dispositivo_x(x) - r, dispositivo_y(y) - r, dispositivo_x(x) + r,
                            dispositivo_y(y) + r});
    }
    s.modo_mondo = false;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const riquadro c = ingombri[i];
        riquadro scelto{};
        double migliore = -1e300;
        for (const auto& [destra, sopra] : {std::pair{true, false}, std::pair{true, true},
                                            std::pair{false, false}, std::pair{false, true}}) {
            const double x0 = destra ? c.x1 : c.x0 - w, y0 = sopra ? c.y1 : c.y0 - h;
            const riquadro e{x0, y0, x0 + w, y0 + h};
            double d = 1e300;
            for (std::size_t j = 0; j < ingombri.size(); ++j)
                if (j != i) d = std::min(d, distanza(e, ingombri[j]));
            if (d > migliore) {
                migliore = d;
                scelto = e;
            }
        }
        ingombri.push_back(scelto);
        // A DXF text stands on its point, a canvas text hangs from it.
        scrivi_testo(punti[i].nome, scelto.x0, dxf ? scelto.y0 : scelto.y1);
    }
}

} // namespace

// The performance-curve method's last cross-plot: cold water at the test wet bulb and range
// against flow, the test point T at the test flow and the predicted flow F at the test cold
// water.
void disegna_prestazione(const ingressi_collaudo& in, const esito_prestazione& e) {
    inizia_diagramma("Collaudo", 1);
    vettore_curva x, y;
    int n = 0;
    const double q0 = e.portate.front(), q1 = e.portate.back();
    const spline_naturale s(e.portate, e.fredde);
    double y_min = in.prova.fredda, y_max = in.prova.fredda;
    for (int i = 0; i <= 40; ++i) {
        ++n;
        x[n] = q0 + (q1 - q0) * i / 40.0;
        y[n] = s(x[n]);
        y_min = std::min(y_min, y[n]);
        y_max = std::max(y_max, y[n]);
    }
    const double margine = std::max(0.1, 0.1 * (y_max - y_min));
    const double x_min = std::min({q0, e.portata_prevista, in.prova.portata_acqua}) * 0.98;
    const double x_max = std::max({q1, e.portata_prevista, in.prova.portata_acqua}) * 1.02;
    assi("portata", latino("acqua fredda [°C]"), 0, x_min, y_min - margine, x_max, y_max + margine);
    curva(n, x, y, true, false, 0, 1);
    vettore_curva px, py;
    for (std::size_t i = 0; i < e.portate.size() && i < 900; ++i) {
        px[static_cast<int>(i) + 1] = e.portate[i];
        py[static_cast<int>(i) + 1] = e.fredde[i];
    }
    curva(static_cast<int>(std::min<std::size_t>(e.portate.size(), 900)), px, py, false, true, 1,
          1);
    imposta_colore(0);
    stato_grafico.modo_mondo = true;
    simbolo(1, in.prova.portata_acqua, in.prova.fredda);
    scrivi_testo("T", in.prova.portata_acqua, in.prova.fredda);
    simbolo(1, e.portata_prevista, in.prova.fredda);
    scrivi_testo("F", e.portata_prevista, in.prova.fredda);
    stato_grafico.modo_mondo = false;
    scrivi_titolo(latino("collaudo (curve di prestazione): capacità ") +
                  testo_numero(e.capacita, 0, 1) + " %  (T prova, F portata prevista)");
}

void disegna_collaudo() {
    if (Form6->risultato && Form6->risultato->prestazione) {
        disegna_prestazione(*Form6->ingressi_calcolati, *Form6->risultato->prestazione);
        return;
    }
    if (!Form6->esito) return;
    const ingressi_collaudo& in = *Form6->ingressi_calcolati;
    const esito_collaudo& e = *Form6->esito;
    inizia_diagramma("Collaudo", 1);
    stato_grafico.righe_extra = 1; // the legend's row
    double k_min = e.kavl_prova.kavl, k_max = k_min;
    curva_duty(in.progetto, 0, k_min, k_max, false);
    curva_duty(in.prova, 0, k_min, k_max, false);
    // Near saturation the curves shoot up: the window stops a few times above the points.
    k_max = std::min(k_max, 4 * std::max({e.kavl_prova.kavl, e.kavl_progetto, e.kavl_capacita}));
    assi_logaritmici("L/G", "KaV/L", 0, lg_diagramma_minimo, k_min, lg_diagramma_massimo, k_max);
    curva_duty(in.progetto, 1, k_min, k_max, true);
    curva_duty(in.prova, 4, k_min, k_max, true);
    retta(e.a_progetto, in.m, 1);
    retta(e.a_prova, in.m, 4);
    imposta_colore(0);
    segna_punti({{"P", in.lg_progetto, e.kavl_progetto},
                 {"T", e.lg_prova, e.kavl_prova.kavl},
                 {"C", e.lg_capacita, e.kavl_capacita}});
    // Two colours, each a demand curve and its line: the legend on its own row under the
    // title, which has no room beside it.
    scrivi_legenda_sotto({{"progetto (domanda e retta)", 1}, {"prova (domanda e retta)", 4}});
    scrivi_titolo(latino("collaudo: capacità ") + testo_numero(e.capacita, 0, 1) +
                  latino(" %  (P progetto, T prova, C capacità; KaV/L Chebyshev 4 punti)"));
}

} // namespace torre
