// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/formato.h"

#include "app/stato.h"
#include "numeric/numero_breve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

namespace torre::cli {
namespace {

std::string testo_campo_csv(std::string s, char separatore) {
    // A spreadsheet runs a cell that starts with one of these as a formula.
    if (!s.empty() && std::string("=+-@\t\r").find(s.front()) != std::string::npos)
        s.insert(0, 1, '\'');
    if (s.find_first_of(std::string("\"\r\n") + separatore) == std::string::npos) return s;
    std::string citato = "\"";
    for (char c : s) citato += c == '"' ? std::string("\"\"") : std::string(1, c);
    return citato + "\"";
}

std::string riga_csv(const std::vector<valore>& celle, char separatore, char decimale) {
    std::string riga;
    for (std::size_t i = 0; i < celle.size(); ++i) {
        if (i > 0) riga += separatore;
        if (const double* x = std::get_if<double>(&celle[i]))
            aggiungi_numero_csv(riga, *x, decimale);
        else
            riga += testo_campo_csv(std::get<std::string>(celle[i]), separatore);
    }
    return riga + "\n";
}

} // namespace

std::size_t scrivi_numero_csv(double x, char decimale, std::span<char, lunghezza_numero_csv> b) {
    if (!std::isfinite(x)) return 0;
    // Fixed notation, never an exponent ("1e+05" sorts as 1), with the fewest digits that
    // read back as the same double; a whole number as such.
    return scrivi_fisso_breve(x, decimale, b);
}

void aggiungi_numero_csv(std::string& s, double x, char decimale) {
    std::array<char, lunghezza_numero_csv> b;
    s.append(b.data(), scrivi_numero_csv(x, decimale, b));
}

formato leggi_formato(const opzioni& o) {
    const auto f = o.valore("--formato");
    if (!f || *f == "testo") return formato::testo;
    if (*f == "json") return formato::json;
    if (*f == "csv") return formato::csv;
    if (*f == "csv-it") return formato::csv_it;
    throw errore_uso{"formato sconosciuto: " + *f + " (testo, json, csv o csv-it)"};
}

void tabella::aggiungi(const record& r) {
    if (colonne.empty())
        for (const auto& c : r) colonne.push_back(c.nome);
    std::vector<valore> riga;
    for (const auto& c : r) riga.push_back(c.v);
    righe.push_back(std::move(riga));
}

documento_json oggetto_json(const record& r) {
    documento_json o = documento_json::object();
    for (const auto& c : r) {
        if (const double* x = std::get_if<double>(&c.v))
            o[c.nome] = std::isfinite(*x) ? documento_json(*x) : documento_json(nullptr);
        else
            o[c.nome] = std::get<std::string>(c.v);
    }
    return o;
}

documento_json elenco_json(const std::vector<record>& righe) {
    documento_json a = documento_json::array();
    for (const auto& r : righe) a.push_back(oggetto_json(r));
    return a;
}

std::string testo_csv(const tabella& t, char separatore, char decimale) {
    std::vector<valore> intestazione(t.colonne.begin(), t.colonne.end());
    std::string s = riga_csv(intestazione, separatore, decimale);
    for (const auto& r : t.righe) s += riga_csv(r, separatore, decimale);
    return s;
}

void stampa_tabella(tabella t, formato f) {
    if (std::find(t.colonne.begin(), t.colonne.end(), campo_pressione) == t.colonne.end()) {
        t.colonne.push_back(campo_pressione);
        for (auto& r : t.righe)
            r.emplace_back(std::in_place_type<double>, dati_calcolo.pressione / 1000);
    }
    std::cout << (f == formato::csv_it ? testo_csv(t, ';', ',') : testo_csv(t, ',', '.'));
}

void stampa_json(const documento_json& d) {
    // The site pressure follows the command's name and outcome, unless the command put it.
    documento_json con_pressione = documento_json::object();
    for (const auto& [chiave, v] : d.items()) {
        con_pressione[chiave] = v;
        if (chiave == "esito" && !d.contains(campo_pressione))
            con_pressione[campo_pressione] = dati_calcolo.pressione / 1000;
    }
    if (!d.is_object()) con_pressione = d;
    // Texts from files may hold bytes that are not UTF-8 once converted: replaced, not fatal.
    std::cout << con_pressione.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
}

} // namespace torre::cli
