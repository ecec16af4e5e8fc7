// SPDX-License-Identifier: GPL-3.0-or-later
#include "studi/meteo.h"

#include "model/ammissibili.h"
#include "model/limiti.h"
#include "model/pressione.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace torre {
namespace {

// The UTF-8 byte-order mark, which spreadsheets put before a "CSV UTF-8".
constexpr char bom[] = {'\xEF', '\xBB', '\xBF'};

enum colonna { c_tbu, c_tbs, c_ur, c_acqua, c_aria, c_thin, c_carico, n_colonne };
constexpr std::array<std::string_view, n_colonne> nomi = {"tbu",  "tbs",  "ur",    "acqua",
                                                          "aria", "thin", "carico"};
// How a reason names a column: the quantity, then where the file holds it.
constexpr std::array<std::string_view, n_colonne> grandezze = {
    "bulbo umido",  "bulbo secco",       "umidità relativa", "portata acqua",
    "portata aria", "acqua in ingresso", "carico termico"};
using posti = std::array<std::string_view, n_colonne>;
constexpr posti posti_csv = nomi;
// The same inputs as the year's own CSV names them, so that its output reads back: its dry
// bulb sets the air's humidity (an empty one, where the hour had none, is no dry bulb); its
// humidity, computed from the two bulbs, is left out.
constexpr std::array<std::string_view, n_colonne> nomi_uscita = {
    "t_bulbo_umido_C",   "t_bulbo_secco_C",    "", "portata_acqua_kg_h",
    "portata_aria_kg_h", "t_ingresso_acqua_C", ""};
constexpr posti posti_epw = {"tbu", "campo 7", "campo 9", "acqua", "aria", "thin", "carico"};
// Hours of the months of a year of 365 days, each from the year's start.
constexpr std::array<std::int64_t, 12> fine_mese = {744,  1416, 2160, 2880, 3624, 4344,
                                                    5088, 5832, 6552, 7296, 8016, 8760};

testo nome_colonna(colonna c, const posti& dove) {
    const auto k = static_cast<std::size_t>(c);
    return latino(grandezze[k]) + " (" + testo(dove[k]) + ")";
}

// The fields of a line into `c`, whose room is kept from line to line.
void dividi_campi(std::string_view riga, char separatore, std::vector<std::string_view>& c) {
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    c.clear();
    for (;;) {
        // Fields are a few characters: a plain look costs less than the library's search.
        std::size_t p = 0;
        while (p < riga.size() && riga[p] != separatore) ++p;
        c.push_back(riga.substr(0, p));
        if (p == riga.size()) return;
        riga.remove_prefix(p + 1);
    }
}

std::vector<std::string_view> campi(std::string_view riga, char separatore) {
    std::vector<std::string_view> c;
    dividi_campi(riga, separatore, c);
    return c;
}

// The fields of a data line, in a space each thread keeps: a line costs no allocation.
const std::vector<std::string_view>& campi_riga(std::string_view riga, char separatore) {
    thread_local std::vector<std::string_view> c;
    dividi_campi(riga, separatore, c);
    return c;
}

std::string_view senza_spazi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The value of the plainest numbers a file holds ("-12.5", "7000"), read the quick way: a sign,
// at most 15 digits with one decimal mark among them (`virgola`: a comma too), nothing else.
// Digits and power of ten are then exact doubles, and one division rounds as the library's
// reader does. False for any other text, left to the full reader.
bool leggi_decimale_semplice(std::string_view t, double& valore, bool virgola) {
    std::size_t i = 0;
    const bool negativo = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    std::uint64_t cifre = 0;
    int numero_cifre = 0, decimali = -1; // -1 before the mark
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            cifre = cifre * 10 + static_cast<std::uint64_t>(c - '0');
            ++numero_cifre;
            if (decimali >= 0) ++decimali;
        } else if ((c == '.' || (virgola && c == ',')) && decimali < 0 && numero_cifre > 0) {
            decimali = 0;
        } else {
            return false;
        }
    }
    if (numero_cifre == 0 || numero_cifre > 15 || decimali == 0) return false;
    static constexpr double potenze[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // A whole number needs no division, a slow one beside the rest of the reading.
    const auto c = static_cast<double>(cifre);
    const double v = decimali > 0 ? c / potenze[decimali] : c;
    valore = negativo ? -v : v;
    return true;
}

// The number of a field's text (no blanks around it) by the full reader, or why it has none.
testo leggi_campo_completo(std::string_view t, double& valore, bool virgola) {
    if (t.empty()) return "valore mancante";
    testo numero(t);
    if (virgola) std::replace(numero.begin(), numero.end(), ',', '.');
    const lettura_numero esito = leggi_numero(numero, valore);
    if (esito == lettura_numero::numero) return {};
    if (virgola && esito == lettura_numero::non_numero)
        return "il valore \"" + testo_citato(latino(testo(t))) +
               latino("\" non è un numero (separatore decimale: la virgola o il punto)");
    return problema_lettura(esito, latino(testo(t))); // the file's text is UTF-8
}

// The number of a field, or why it has none (empty, not a number, too large for one). With
// `virgola` a decimal comma reads as a point. Nearly every field is a plain number: read
// without the frame of the full reader.
testo leggi_campo(std::string_view campo, double& valore, bool virgola = false) {
    const std::string_view t = senza_spazi(campo);
    if (!t.empty() && leggi_decimale_semplice(t, valore, virgola)) return {};
    return leggi_campo_completo(t, valore, virgola);
}

bool umidita_ammessa(double ur) {
    return ur >= 0 && ur <= 100;
}

bool carico_ammesso(double carico) {
    return carico > 0 && carico <= portata_massima;
}

testo problema_umidita(double ur) {
    if (umidita_ammessa(ur)) return {};
    return latino("umidità relativa di ") + testo_breve(ur) + " % fuori dal campo da 0 a 100 %";
}

// What the thermal model does not cover among the hour's values, naming the column, in the
// order of the columns; empty when every value passes. The wet bulb is checked when given.
// What lies between columns and needs no wet bulb computed (L/G) is the rating's own check.
testo problema_valori(const ora_meteo& o, bool con_tbu, const posti& dove) {
    const ingresso_verifica& i = o.ingresso;
    // Nearly every hour passes: told apart without making the texts of the checks.
    if ((!con_tbu || temperatura_ammessa(i.tbu)) && (!o.tbs || temperatura_ammessa(*o.tbs)) &&
        (!o.ur || umidita_ammessa(*o.ur)) && portata_ammessa(i.acqua) && portata_ammessa(i.aria) &&
        temperatura_ammessa(i.thin) && (!o.carico || carico_ammesso(*o.carico)))
        return {};
    const std::pair<colonna, testo> problemi[] = {
        {c_tbu, con_tbu ? problema_temperatura(i.tbu) : testo()},
        {c_tbs, o.tbs ? problema_temperatura(*o.tbs) : testo()},
        {c_ur, o.ur ? problema_umidita(*o.ur) : testo()},
        {c_acqua, problema_portata(i.acqua, "portata massica acqua", "kg/h")},
        {c_aria, problema_portata(i.aria, "portata massica aria", "kg/h")},
        {c_thin, problema_temperatura(i.thin)},
        {c_carico, o.carico && !carico_ammesso(*o.carico)
                       ? testo_breve(*o.carico) + " kW, deve essere oltre 0 e fino a 1e9 kW"
                       : testo()},
    };
    for (const auto& [c, p] : problemi)
        if (!p.empty()) return nome_colonna(c, dove) + ": " + p;
    return {};
}

// The checks of an hour read that need no wet bulb computed: empty when they pass, else why
// not. The wet bulb is checked when given.
testo prima_del_bulbo(const ora_meteo& o, bool con_tbu, const posti& dove) {
    if (testo p = problema_valori(o, con_tbu, dove); !p.empty()) return p;
    const ingresso_verifica& i = o.ingresso;
    if (con_tbu && o.tbs && !bulbo_entro_secco(i.tbu, *o.tbs))
        return nome_colonna(c_tbu, dove) + " di " + testo_breve(i.tbu) + latino(" °C sopra il ") +
               nome_colonna(c_tbs, dove) + " di " + testo_breve(*o.tbs) +
               latino(" °C: aria impossibile, il bulbo umido non supera il bulbo secco");
    return {};
}

// The check of the wet bulb against the inlet water. A hot water to be solved is not
// compared with the wet bulb.
testo dopo_il_bulbo(const ora_meteo& o, bool con_tbu, const posti& dove, bool thin_risolta) {
    const ingresso_verifica& i = o.ingresso;
    if (thin_risolta || acqua_sopra_bulbo(i.tbu, i.thin)) return {};
    const testo bulbo = con_tbu ? nome_colonna(c_tbu, dove) + " di " + testo_breve(i.tbu)
                                : "bulbo umido di " + testo_numero(i.tbu, 1, 2);
    return bulbo + latino(" °C") + (con_tbu ? "" : latino(" (da bulbo secco e umidità)")) +
           " non inferiore all'" + nome_colonna(c_thin, dove) + " di " + testo_breve(i.thin) +
           latino(" °C: l'aria non può raffreddare l'acqua");
}

// `prova` of an hour, its exceptions turned into the reason they give.
template <class Prova> testo motivo_di(Prova prova) {
    try {
        return prova();
    } catch (const errore_programma& e) {
        return e.what();
    }
}

// The wet bulbs of the four hours of `ore` from k worked together, when they share a pressure
// and none is refused; whether they were.
bool quattro_bulbi(std::vector<ora_meteo>& ore, std::size_t k) {
    const double p = ore[k].ingresso.pressione;
    double tbs[4], ur[4], tbu[4];
    for (std::size_t j = 0; j < 4; ++j) {
        const ora_meteo& o = ore[k + j];
        if (o.ingresso.pressione != p) return false;
        tbs[j] = *o.tbs;
        ur[j] = *o.ur;
    }
    try {
        tbu_da_tbs_ur_4(tbs, ur, p, tbu);
    } catch (const errore_programma&) {
        return false; // each alone, to say which
    }
    for (std::size_t j = 0; j < 4; ++j) ore[k + j].ingresso.tbu = tbu[j];
    return true;
}

// The hours of `m` without their wet bulb given it, then checked against the inlet water:
// those that fail are set aside, among the rows set aside in the order of the file.
void completa_bulbi(meteo_letto& m, const posti& dove, bool thin_risolta) {
    const std::size_t da = m.ore.size() - m.senza_bulbo;
    m.senza_bulbo = 0;
    std::size_t calcolate = da; // the hours before have their wet bulb
    while (calcolate + 4 <= m.ore.size() && quattro_bulbi(m.ore, calcolate)) calcolate += 4;
    std::size_t tenute = da;
    for (std::size_t k = da; k < m.ore.size(); ++k) {
        ora_meteo& o = m.ore[k];
        const testo motivo = motivo_di([&] {
            if (k >= calcolate) o.ingresso.tbu = tbu_da_tbs_ur(*o.tbs, *o.ur, o.ingresso.pressione);
            return dopo_il_bulbo(o, false, dove, thin_risolta);
        });
        if (motivo.empty()) {
            if (tenute != k) m.ore[tenute] = std::move(o);
            ++tenute;
            continue;
        }
        const auto dopo =
            std::upper_bound(m.scartate.begin(), m.scartate.end(), o.riga,
                             [](numero_riga r, const riga_scartata& s) { return r < s.riga; });
        m.scartate.insert(dopo, {o.riga, motivo});
    }
    m.ore.erase(m.ore.begin() + static_cast<std::ptrdiff_t>(tenute), m.ore.end());
}

// The last hour of `m`, read in place, checked and completed: set aside when it cannot be
// rated. An hour is read where it stays, never copied after its fields are written: a copy
// would read back a moment later what was just written, and wait for it. An hour whose wet
// bulb comes from its dry bulb and humidity waits for three more, to be worked with them.
void concludi(meteo_letto& m, bool con_tbu, const posti& dove, bool thin_risolta) {
    ora_meteo& o = m.ore.back();
    const testo motivo = motivo_di([&] {
        testo p = prima_del_bulbo(o, con_tbu, dove);
        return p.empty() && con_tbu ? dopo_il_bulbo(o, true, dove, thin_risolta) : p;
    });
    if (motivo.empty()) {
        if (!con_tbu && ++m.senza_bulbo == 4) completa_bulbi(m, dove, thin_risolta);
        return;
    }
    m.scartate.push_back({o.riga, motivo});
    m.ore.pop_back();
}

bool vuota(std::string_view riga) {
    const std::string_view s = senza_spazi(riga);
    return s.empty() || s == "\r";
}

testo troppo_lunga() {
    return "riga di oltre " + std::to_string(lunghezza_riga_meteo) + " caratteri: non letta";
}

// The elevation of an EPW file: the LOCATION line's last field, when it is one the standard
// atmosphere covers.
std::optional<double> altitudine_epw(std::string_view location) {
    double z = 0;
    const auto f = campi(location, ',');
    if (f.size() < 2 || !leggi_campo(f.back(), z).empty()) return std::nullopt;
    if (!(z >= altitudine_minima_m && z <= altitudine_massima_m)) return std::nullopt;
    return z;
}

} // namespace

formato_meteo::formato_meteo(std::string_view prima, const valori_mancanti& valori) : v(valori) {
    // Measured with its byte-order mark, as the reader of lines measured it.
    if (prima.size() > lunghezza_riga_meteo)
        throw errore_dati("riga di intestazione di oltre " + std::to_string(lunghezza_riga_meteo) +
                          " caratteri");
    if (prima.starts_with(std::string_view(bom, sizeof bom))) prima.remove_prefix(sizeof bom);
    fonte_pressione.sostitutiva = v.pressione;
    if (prima.starts_with("LOCATION")) {
        fonte_pressione.epw = true;
        fonte_pressione.altitudine = altitudine_epw(prima);
        if (fonte_pressione.altitudine)
            fonte_pressione.sostitutiva =
                pressione_standard_kpa(*fonte_pressione.altitudine) * 1000;
        modello.ingresso = {0, v.thin, v.acqua, v.aria, fonte_pressione.sostitutiva};
        return;
    }
    modello.ingresso = {0, v.thin, v.acqua, v.aria, v.pressione};
    separatore = prima.find(';') != std::string_view::npos ? ';' : ',';
    virgola_decimale = separatore == ';';
    posto.fill(-1);
    const auto titoli = campi(prima, separatore);
    campi_intestazione = titoli.size();
    for (std::size_t k = 0; k < titoli.size(); ++k)
        for (std::size_t c = 0; c < n_colonne; ++c) {
            const std::string_view titolo = senza_spazi(titoli[k]);
            if (titolo == nomi[c] || (!nomi_uscita[c].empty() && titolo == nomi_uscita[c]))
                posto[c] = static_cast<int>(k);
            uscita_propria = uscita_propria || titolo == nomi_uscita[c_tbu];
        }
    if (posto[c_tbu] < 0 && (posto[c_tbs] < 0 || posto[c_ur] < 0))
        throw errore_dati("l'intestazione deve nominare la colonna tbu, oppure tbs e ur");
}

void formato_meteo::interpreta(std::string_view testo_riga, numero_riga riga,
                               meteo_letto& m) const {
    if (testo_riga.size() > lunghezza_riga_meteo) {
        m.scartate.push_back({riga, troppo_lunga()});
        return;
    }
    if (vuota(testo_riga)) return;
    if (fonte_pressione.epw)
        interpreta_epw(testo_riga, riga, m);
    else
        interpreta_csv(testo_riga, riga, m);
}

void formato_meteo::interpreta_csv(std::string_view testo_riga, numero_riga riga,
                                   meteo_letto& m) const {
    const auto& f = campi_riga(testo_riga, separatore);
    // In the year's own output, the summary follows the hours: rows without a line number.
    if (uscita_propria &&
        (f.empty() || senza_spazi(f[0]).empty() ||
         senza_spazi(f[0]).find_first_not_of("0123456789") != std::string_view::npos))
        return;
    // Fields past the header's hold nothing: with a decimal comma in a file separated by
    // commas, the columns would be read shifted.
    for (std::size_t k = campi_intestazione; k < f.size(); ++k)
        if (!senza_spazi(f[k]).empty()) {
            m.scartate.push_back(
                {riga, "la riga ha " + std::to_string(f.size()) + " campi, l'intestazione " +
                           std::to_string(campi_intestazione) +
                           (separatore == ',' ? " (una virgola decimale in un file separato "
                                                "da virgole? separare i campi con \";\")"
                                              : "")});
            return;
        }
    ora_meteo& o = m.ore.emplace_back(modello);
    o.riga = riga;
    double tbs = 0, ur = 0, carico = 0;
    double* dove[n_colonne] = {&o.ingresso.tbu,  &tbs,   &ur, &o.ingresso.acqua, &o.ingresso.aria,
                               &o.ingresso.thin, &carico};
    // Every column the header names must hold a number; the first that does not is the
    // row's reason.
    bool con_tbs = posto[c_tbs] >= 0;
    for (int c = 0; c < n_colonne; ++c) {
        const int k = posto[static_cast<std::size_t>(c)];
        if (k < 0) continue;
        const std::string_view campo =
            k < static_cast<int>(f.size()) ? f[static_cast<std::size_t>(k)] : "";
        if (c == c_tbs && uscita_propria && senza_spazi(campo).empty()) {
            con_tbs = false;
            continue;
        }
        if (testo p = leggi_campo(campo, *dove[c], virgola_decimale); !p.empty()) {
            m.ore.pop_back();
            m.scartate.push_back(
                {riga, nome_colonna(static_cast<colonna>(c), posti_csv) + ": " + p});
            return;
        }
    }
    if (con_tbs) o.tbs = tbs;
    if (posto[c_ur] >= 0) o.ur = ur;
    if (posto[c_carico] >= 0) o.carico = carico;
    o.mese = mese_dell_ora(riga - 2);
    concludi(m, posto[c_tbu] >= 0, posti_csv, v.thin_risolta || posto[c_carico] >= 0);
}

// EPW: 8 header lines, then per hour year, month, day, hour, minute, source, dry bulb, dew
// point, relative humidity, station pressure (Pa), ... Missing values are 99.9, 999 and
// 999999.
void formato_meteo::interpreta_epw(std::string_view testo_riga, numero_riga riga,
                                   meteo_letto& m) const {
    const auto& f = campi_riga(testo_riga, ',');
    if (f.size() < 9) {
        m.scartate.push_back(
            {riga, "riga incompleta: " + std::to_string(f.size()) +
                       latino(" campi, ne servono almeno 9 (fino all'umidità relativa)")});
        return;
    }
    double tbs = 0, ur = 0;
    testo motivo;
    if (testo p = leggi_campo(f[6], tbs); !p.empty())
        motivo = nome_colonna(c_tbs, posti_epw) + ": " + p;
    else if (tbs == 99.9)
        motivo = nome_colonna(c_tbs, posti_epw) + ": valore mancante (99.9)";
    else if (testo q = leggi_campo(f[8], ur); !q.empty())
        motivo = nome_colonna(c_ur, posti_epw) + ": " + q;
    else if (ur == 999)
        motivo = nome_colonna(c_ur, posti_epw) + ": valore mancante (999)";
    if (!motivo.empty()) {
        m.scartate.push_back({riga, motivo});
        return;
    }
    ora_meteo& o = m.ore.emplace_back(modello);
    o.riga = riga;
    o.tbs = tbs;
    o.ur = ur;
    // The station's pressure when it gives a plausible one.
    double p = 0;
    if (f.size() > 9 && leggi_campo(f[9], p).empty() && pressione_ammessa(p))
        o.ingresso.pressione = p;
    else
        o.pressione_sostitutiva = true;
    // The month of the file when it gives one, else of the hour's place.
    double mese = 0;
    o.mese = leggi_campo(f[1], mese).empty() && mese >= 1 && mese <= 12 && mese == std::floor(mese)
                 ? static_cast<int>(mese)
                 : mese_dell_ora(riga - 9);
    concludi(m, false, posti_epw, v.thin_risolta);
}

void formato_meteo::completa(meteo_letto& m) const {
    if (m.senza_bulbo == 0) return;
    if (fonte_pressione.epw)
        completa_bulbi(m, posti_epw, v.thin_risolta);
    else
        completa_bulbi(m, posti_csv, v.thin_risolta || posto[c_carico] >= 0);
}

int mese_dell_ora(std::int64_t indice) {
    const std::int64_t ora = ((indice % 8760) + 8760) % 8760;
    return static_cast<int>(std::upper_bound(fine_mese.begin(), fine_mese.end(), ora) -
                            fine_mese.begin()) +
           1;
}

void controlla_valori_mancanti(const valori_mancanti& v, const std::array<testo, 3>& nomi_campi) {
    const testo problemi[] = {problema_temperatura(v.thin),
                              problema_portata(v.acqua, "portata massica acqua", "kg/h"),
                              problema_portata(v.aria, "portata massica aria", "kg/h")};
    for (std::size_t k = 0; k < 3; ++k)
        if (!problemi[k].empty()) throw errore_dati(nomi_campi[k] + ": " + problemi[k]);
    if (testo lg = problema_lg(v.acqua / v.aria); !lg.empty()) throw errore_dati(lg);
}

meteo_letto leggi_meteo(const std::vector<std::string>& righe, const valori_mancanti& v) {
    if (righe.empty()) throw errore_dati("file meteo vuoto: manca la riga di intestazione");
    const formato_meteo f(righe[0], v);
    meteo_letto m;
    for (std::size_t r = static_cast<std::size_t>(f.righe_intestazione()); r < righe.size(); ++r)
        f.interpreta(righe[r], static_cast<numero_riga>(r + 1), m);
    f.completa(m);
    return m;
}

} // namespace torre
