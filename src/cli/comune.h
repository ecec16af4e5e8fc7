// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the subcommands of torre-cli share: options, the headless start of the program and
// the printing of a report area.
#include "piattaforma/controlli.h"
#include "piattaforma/servizi_headless.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torre::cli {

// Exit statuses.
inline constexpr int esito_ok = 0, esito_errore = 1, esito_uso = 2;

// Wrong usage: one line on stderr and a hint to the command's help, status 2.
struct errore_uso {
    std::string messaggio;
};

// "--help" after a subcommand: its own help goes to stdout.
struct richiesta_aiuto {};

// Options "--name value" or "--name=value" (or "--flag" for the names in `senza_valore`)
// after the subcommand; "--" ends the options, and "--help" asks for the command's help.
// Every command takes the site's "--pressione KPA" or "--altitudine M". An option that names
// a file to write ("--dxf", "--salva") given an empty name is an errore_uso.
struct opzioni {
    std::map<std::string, std::string> valori;
    std::vector<std::string> posizionali;
    bool ha(const std::string& n) const { return valori.count(n) != 0; }
    std::optional<std::string> valore(const std::string& n) const;
};

opzioni leggi_opzioni(const std::vector<std::string>& argomenti,
                      const std::vector<std::string>& con_valore,
                      const std::vector<std::string>& senza_valore);

// The headless services, echoing messages to stderr, with the program started (windows
// created, program folder recorded) from the path of this executable.
servizi_headless& avvia_headless();

// The site pressure of the options (Pa) into dati_calcolo, after the program's start; the
// default when neither is given. Both, a text that is not a number or a value out of range
// are an errore_uso naming the option.
void imposta_pressione(const opzioni& o);

// The number an option gives, none when it is missing; a text that is not a number is an
// errore_uso naming the option and saying why.
std::optional<double> numero_facoltativo(const opzioni& o, const std::string& nome);

// The rating's method and water balance into dati_calcolo: "--metodo merkel|poppe" (Merkel
// when missing), "--deriva P" (% of the circulating water) and "--cicli N" (cycles of
// concentration), the defaults when missing. Anything else is an errore_uso naming the option.
void imposta_metodo(const opzioni& o);
// The option names imposta_metodo reads.
inline const std::vector<std::string> opzioni_metodo = {"--metodo", "--deriva", "--cicli"};

// Prints every line of a report area on stdout, in UTF-8.
void stampa_area(const area_testo& area);

// Full path of the running executable.
std::string percorso_eseguibile();

} // namespace torre::cli
