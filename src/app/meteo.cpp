#include "app/meteo.h"

#include "model/pressione.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"
#include "piattaforma/file_testo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace torre {
namespace {

constexpr std::size_t righe_massime = 200000; // some years of hours
constexpr std::size_t lunghezza_massima = 4096;

enum colonna { c_tbu, c_tbs, c_ur, c_acqua, c_aria, c_thin, n_colonne };
constexpr std::array<std::string_view, n_colonne> nomi = {"tbu",   "tbs",  "ur",
                                                          "acqua", "aria", "thin"};

std::vector<std::string_view> campi(std::string_view riga, char separatore) {
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    std::vector<std::string_view> c;
    for (;;) {
        const auto p = riga.find(separatore);
        c.push_back(riga.substr(0, p));
        if (p == std::string_view::npos) return c;
        riga.remove_prefix(p + 1);
    }
}

std::string_view senza_spazi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A number of the field, or nothing for an empty or malformed one.
std::optional<double> numero(std::string_view s) {
    s = senza_spazi(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The wet bulb of the hour and the check of the values every rating needs.
void completa(ora_meteo& o) {
    if (o.con_tbs_ur) {
        if (!(o.ur >= 0 && o.ur <= 100)) throw errore_dati(latino("umidità relativa fuori campo"));
        o.ingresso.tbu = tbu_da_tbs_ur(o.tbs, o.ur, o.ingresso.pressione);
    }
    if (!(o.ingresso.tbu >= -10))
        throw errore_dati(latino("temperatura di bulbo umido sotto -10 °C"));
    if (!(o.ingresso.tbu < o.ingresso.thin))
        throw errore_dati("bulbo umido non inferiore all'acqua in ingresso");
    if (!(o.ingresso.acqua > 0)) throw errore_dati("portata acqua non positiva");
    if (!(o.ingresso.aria > 0)) throw errore_dati("portata aria non positiva");
}

void aggiungi(meteo_letto& m, ora_meteo o) {
    try {
        completa(o);
        m.ore.push_back(o);
    } catch (const errore_programma& e) {
        m.scartate.push_back({o.riga, e.what()});
    }
}

meteo_letto leggi_csv(const std::vector<std::string>& righe, const valori_mancanti& v) {
    if (righe.empty()) throw errore_dati("file meteo vuoto: manca la riga di intestazione");
    const char separatore = righe[0].find(';') != std::string::npos ? ';' : ',';
    std::array<int, n_colonne> posto; // field of each column, -1 when missing
    posto.fill(-1);
    const auto intestazione = campi(righe[0], separatore);
    for (std::size_t k = 0; k < intestazione.size(); ++k)
        for (int c = 0; c < n_colonne; ++c)
            if (senza_spazi(intestazione[k]) == nomi[static_cast<std::size_t>(c)])
                posto[static_cast<std::size_t>(c)] = static_cast<int>(k);
    const bool con_tbs_ur = posto[c_tbs] >= 0 && posto[c_ur] >= 0;
    if (posto[c_tbu] < 0 && !con_tbs_ur)
        throw errore_dati("file meteo: l'intestazione deve nominare la colonna tbu, oppure tbs "
                          "e ur");

    meteo_letto m;
    m.ore.reserve(righe.size());
    for (std::size_t r = 1; r < righe.size(); ++r) {
        if (senza_spazi(righe[r]).empty() || senza_spazi(righe[r]) == "\r") continue;
        const auto f = campi(righe[r], separatore);
        ora_meteo o;
        o.riga = static_cast<int>(r + 1);
        o.ingresso = {0, v.thin, v.acqua, v.aria, v.pressione};
        std::string mancante; // first column without a number
        auto leggi = [&](colonna c, double& dove) {
            const int k = posto[static_cast<std::size_t>(c)];
            if (k < 0) return;
            const auto n = k < static_cast<int>(f.size()) ? numero(f[static_cast<std::size_t>(k)])
                                                          : std::nullopt;
            if (n)
                dove = *n;
            else if (mancante.empty())
                mancante = nomi[static_cast<std::size_t>(c)];
        };
        // The wet bulb is read when given; otherwise it follows from tbs and ur.
        if (posto[c_tbu] >= 0)
            leggi(c_tbu, o.ingresso.tbu);
        else {
            o.con_tbs_ur = true;
            leggi(c_tbs, o.tbs);
            leggi(c_ur, o.ur);
        }
        leggi(c_acqua, o.ingresso.acqua);
        leggi(c_aria, o.ingresso.aria);
        leggi(c_thin, o.ingresso.thin);
        if (!mancante.empty())
            m.scartate.push_back({o.riga, "valore mancante o non numerico in " + mancante});
        else
            aggiungi(m, o);
    }
    return m;
}

// EPW: 8 header lines, then per hour year, month, day, hour, minute, source, dry bulb, dew
// point, relative humidity, station pressure (Pa), ... Missing values are 99.9, 999 and
// 999999.
meteo_letto leggi_epw(const std::vector<std::string>& righe, const valori_mancanti& v) {
    meteo_letto m;
    m.ore.reserve(righe.size());
    for (std::size_t r = 8; r < righe.size(); ++r) {
        if (senza_spazi(righe[r]).empty()) continue;
        const auto f = campi(righe[r], ',');
        ora_meteo o;
        o.riga = static_cast<int>(r + 1);
        o.con_tbs_ur = true;
        o.ingresso = {0, v.thin, v.acqua, v.aria, v.pressione};
        const auto tbs = f.size() > 9 ? numero(f[6]) : std::nullopt;
        const auto ur = f.size() > 9 ? numero(f[8]) : std::nullopt;
        const auto p = f.size() > 9 ? numero(f[9]) : std::nullopt;
        if (!tbs || !ur || *tbs >= 99.9 || *ur >= 999) {
            m.scartate.push_back({o.riga, latino("temperatura a bulbo secco o umidità mancante")});
            continue;
        }
        o.tbs = *tbs;
        o.ur = *ur;
        // The station's pressure when it gives a plausible one; the site's otherwise.
        if (p && *p >= pressione_minima_kpa * 1000 && *p <= pressione_massima_kpa * 1000)
            o.ingresso.pressione = *p;
        aggiungi(m, o);
    }
    return m;
}

} // namespace

meteo_letto leggi_meteo(const std::vector<std::string>& righe, const valori_mancanti& v) {
    if (!righe.empty() && righe[0].rfind("LOCATION", 0) == 0) return leggi_epw(righe, v);
    return leggi_csv(righe, v);
}

meteo_letto leggi_file_meteo(const std::string& percorso, const valori_mancanti& v) {
    return leggi_meteo(leggi_righe(percorso, righe_massime, lunghezza_massima), v);
}

} // namespace torre
