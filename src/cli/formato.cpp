#include "cli/formato.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace torre::cli {
namespace {

std::string numero_csv(double x, char decimale) {
    if (!std::isfinite(x)) return "";
    char buffer[32];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    std::string s(buffer, fine);
    for (char& c : s)
        if (c == '.') c = decimale;
    return s;
}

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
            riga += numero_csv(*x, decimale);
        else
            riga += testo_campo_csv(std::get<std::string>(celle[i]), separatore);
    }
    return riga + "\n";
}

} // namespace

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

void stampa_tabella(const tabella& t, formato f) {
    std::cout << (f == formato::csv_it ? testo_csv(t, ';', ',') : testo_csv(t, ',', '.'));
}

void stampa_json(const documento_json& d) {
    // Texts from files may hold bytes that are not UTF-8 once converted: replaced, not fatal.
    std::cout << d.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

} // namespace torre::cli
