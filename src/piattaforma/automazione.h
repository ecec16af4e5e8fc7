// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's automation object: created by its programmatic name, it has the property
// "Visible" and the method "Navigate". Here it opens the address in the desktop's browser.
#include "numeric/testo.h"

#include <memory>
#include <string>

namespace torre {

class oggetto_automazione {
  public:
    virtual ~oggetto_automazione() = default;
    virtual void imposta_proprieta(const std::string& nome, bool valore) = 0;
    virtual void chiama(const std::string& metodo, const std::string& argomento) = 0;
};

// "InternetExplorer.Application" is the one name known; any other is an errore_programma.
std::unique_ptr<oggetto_automazione> crea_oggetto_automazione(const std::string& nome);

} // namespace torre
