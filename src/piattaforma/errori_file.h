// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages of the errors of files: the file named as the user knows it, and the system's
// reason in Italian.
#include "numeric/errori.h"
#include "numeric/testo.h"

#include <string>

namespace torre {

// A path (UTF-8, as the system gives it) as the messages show it, in Windows-1252. Every
// message that names a file goes through this one conversion.
testo testo_percorso(const std::string& percorso);

// The Italian description of a system error number, for the messages of errore_file.
std::string descrizione_errore_sistema(int numero);

// An errore_file naming the file and the system's reason: "<azione> il file <percorso>: <motivo>".
errore_file errore_su_file(const std::string& azione, const std::string& percorso, int numero);

} // namespace torre
