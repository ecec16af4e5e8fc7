// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/comune.h"

#include "app/avvio.h"
#include "app/stato.h"
#include "model/ammissibili.h"
#include "model/bilancio_acqua.h"
#include "model/pressione.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace torre::cli {

std::optional<std::string> opzioni::valore(const std::string& n) const {
    auto it = valori.find(n);
    if (it == valori.end()) return std::nullopt;
    return it->second;
}

namespace {

// Options whose value names a file to write: an empty one would write a hidden file named
// only by its extension (".DXF", ".tor").
constexpr const char* opzioni_file[] = {"--dxf", "--salva"};

} // namespace

opzioni leggi_opzioni(const std::vector<std::string>& argomenti,
                      const std::vector<std::string>& con_valore,
                      const std::vector<std::string>& senza_valore) {
    opzioni o;
    std::vector<std::string> con_valore_sito = con_valore;
    con_valore_sito.insert(con_valore_sito.end(), {"--pressione", "--altitudine"});
    auto contiene = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    bool solo_posizionali = false; // after "--"
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (solo_posizionali || a.rfind("--", 0) != 0) {
            o.posizionali.push_back(a);
            continue;
        }
        if (a == "--") {
            solo_posizionali = true;
            continue;
        }
        if (a == "--help") throw richiesta_aiuto{};
        const auto uguale = a.find('=');
        const std::string nome = a.substr(0, uguale);
        if (contiene(senza_valore, nome)) {
            if (uguale != std::string::npos) throw errore_uso{nome + " non vuole un valore"};
            o.valori[nome] = "";
        } else if (contiene(con_valore_sito, nome)) {
            if (uguale != std::string::npos)
                o.valori[nome] = a.substr(uguale + 1);
            else if (i + 1 < argomenti.size())
                o.valori[nome] = argomenti[++i];
            else
                throw errore_uso{"manca il valore di " + nome};
        } else {
            throw errore_uso{"opzione sconosciuta: " + nome};
        }
    }
    for (const char* nome : opzioni_file)
        if (auto v = o.valore(nome); v && v->empty())
            throw errore_uso{std::string(nome) + " vuole il nome di un file"};
    return o;
}

void imposta_pressione(const opzioni& o) {
    const auto kpa = o.valore("--pressione");
    const auto metri = o.valore("--altitudine");
    if (kpa && metri) throw errore_uso{"--pressione e --altitudine insieme: darne una sola"};
    if (!kpa && !metri) return;
    const std::string nome = kpa ? "--pressione" : "--altitudine";
    double v = 0;
    if (!valore_numerico(latino(kpa ? *kpa : *metri), v))
        throw errore_uso{nome + " vuole un numero: " + (kpa ? *kpa : *metri)};
    try {
        dati_calcolo.pressione = kpa ? pressione_da_kpa(v) : pressione_da_altitudine(v);
    } catch (const errore_dati& e) {
        throw errore_uso{nome + ": " + utf8(e.what())};
    }
}

std::optional<double> numero_facoltativo(const opzioni& o, const std::string& nome) {
    const auto t = o.valore(nome);
    if (!t) return std::nullopt;
    double v = 0;
    const testo scritto = latino(*t);
    const lettura_numero esito = leggi_numero(scritto, v);
    if (esito != lettura_numero::numero)
        throw errore_uso{nome + ": " + utf8(problema_lettura(esito, scritto))};
    return v;
}

void imposta_metodo(const opzioni& o) {
    if (auto m = o.valore("--metodo")) {
        if (*m == "merkel")
            dati_calcolo.metodo = metodo_verifica::merkel;
        else if (*m == "poppe")
            dati_calcolo.metodo = metodo_verifica::poppe;
        else
            throw errore_uso{"--metodo vuole merkel o poppe: " + *m};
    }
    parametri_acqua a{dati_calcolo.deriva, dati_calcolo.cicli};
    a.deriva_percento = numero_facoltativo(o, "--deriva").value_or(a.deriva_percento);
    a.cicli = numero_facoltativo(o, "--cicli").value_or(a.cicli);
    // The cycles are checked first: a problem with the default drift is theirs.
    if (const testo p = problema_parametri_acqua({deriva_predefinita, a.cicli}); !p.empty())
        throw errore_uso{"--cicli: " + utf8(p)};
    if (const testo p = problema_parametri_acqua(a); !p.empty())
        throw errore_uso{"--deriva: " + utf8(p)};
    dati_calcolo.deriva = a.deriva_percento;
    dati_calcolo.cicli = a.cicli;
}

std::string percorso_eseguibile() {
    std::error_code errore;
    auto p = std::filesystem::read_symlink("/proc/self/exe", errore);
    return errore ? std::string("./torre-cli") : p.string();
}

servizi_headless& avvia_headless() {
    static servizi_headless servizi_cli;
    servizi_cli.eco = &std::cerr;
    imposta_servizi(&servizi_cli);
    avvia_programma(percorso_eseguibile());
    return servizi_cli;
}

void stampa_area(const area_testo& area) {
    for (const auto& riga : area.righe()) std::cout << utf8(riga) << '\n';
}

} // namespace torre::cli
