// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/servizi_headless.h"

#include "numeric/errori.h"
#include "piattaforma/finestra.h"
#include "piattaforma/senza_stampante.h"

#include <ostream>

namespace torre {
namespace {

class lavoro_registrato : public lavoro_stampa {
  public:
    lavoro_registrato(servizi_headless& s, testo titolo) : serv(s) {
        pagina.titolo = std::move(titolo);
        pagina.larghezza = s.pagina_larghezza;
        pagina.altezza = s.pagina_altezza;
    }
    tela& superficie() override { return pagina.disegno; }
    int larghezza_pagina() const override { return pagina.larghezza; }
    int altezza_pagina() const override { return pagina.altezza; }
    void termina() override { serv.pagine_stampate.push_back(std::move(pagina)); }

  private:
    servizi_headless& serv;
    servizi_headless::pagina_stampata pagina;
};

} // namespace

void servizi_headless::messaggio(const testo& t) {
    messaggi.push_back(t);
    if (eco) *eco << utf8(t) << '\n';
}

void servizi_headless::errore_generale(const testo& t) {
    errori.push_back(t);
    if (eco) *eco << utf8(t) << '\n';
}

std::optional<std::string> servizi_headless::scegli_file(const dialogo_file& d) {
    dialoghi.push_back(&d);
    titoli_dialoghi.push_back(d.titolo);
    if (risposte.empty()) return std::nullopt;
    auto r = risposte.front();
    risposte.pop_front();
    return r;
}

bool servizi_headless::conferma(const testo& domanda) {
    domande.push_back(domanda);
    if (conferme.empty()) return true;
    const bool si = conferme.front();
    conferme.pop_front();
    return si;
}

void servizi_headless::esegui_modale(finestra_base& f) {
    finestre_modali.push_back(f.nome());
    if (durante_modale) durante_modale(f);
}

void servizi_headless::chiudi(finestra_base& f) {
    finestre_chiuse.push_back(f.nome());
}

void servizi_headless::stampa_righe(const std::vector<testo>& righe, const testo& titolo,
                                    const carattere&) {
    if (!stampante_presente) throw errore_programma(senza_stampante_rapporto());
    testi_stampati.push_back({titolo, righe});
}

std::unique_ptr<lavoro_stampa> servizi_headless::inizia_stampa(const testo& titolo) {
    if (!stampante_presente) throw errore_programma(senza_stampante_grafico());
    return std::make_unique<lavoro_registrato>(*this, titolo);
}

void servizi_headless::apri_indirizzo(const std::string& indirizzo) {
    indirizzi_aperti.push_back(indirizzo);
}

} // namespace torre
