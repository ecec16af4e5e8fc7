// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default extension of a save dialog: added to a name typed without one, as the
// desktop's dialogs do, so that the command line and the tests save under the same name.
#include "piattaforma/controlli.h"

#include <string>

namespace torre {

// `nome` followed by "." and `estensione` when its last component has no extension.
std::string con_estensione(const std::string& nome, const testo& estensione);

// Sets a save dialog to offer RTF documents, ".rtf" added to a name without extension.
void imposta_dialogo_rtf(dialogo_file& d);

} // namespace torre
