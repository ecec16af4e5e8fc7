// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of torre-cli, each in a file of its own.
#include <string>
#include <vector>

namespace torre::cli {

struct comando {
    std::string nome;
    int (*esegui)(const std::vector<std::string>& argomenti);
};

const std::vector<comando>& elenco_comandi();

extern const comando comando_calcola;  // cmd_calcola.cpp
extern const comando comando_serie;    // cmd_calcola.cpp
extern const comando comando_elabora;  // cmd_elabora.cpp
extern const comando comando_kavl;     // cmd_kavl.cpp
extern const comando comando_domanda;  // cmd_domanda.cpp
extern const comando comando_collaudo; // cmd_collaudo.cpp
extern const comando comando_anno;     // cmd_anno.cpp
extern const comando comando_poppe;    // cmd_poppe.cpp

} // namespace torre::cli
