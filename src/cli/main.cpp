// torre-cli: the program's windows driven without a display. Ratings, series and tower
// fits run exactly as the desktop program runs them; the report areas go to stdout.
#include "cli/comandi.h"
#include "cli/comune.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char* uso = R"(uso: torre-cli COMANDO [opzioni]

Esegue i comandi delle finestre del programma torre senza display: le righe dell'area
dei risultati vanno sullo standard output (UTF-8), i messaggi sullo standard error.

Comandi:
  calcola [opzioni della griglia] [--dxf FILE]
      Scrive nella griglia della finestra principale i valori dati (gli altri restano ai
      valori predefiniti), carica la torre e preme "Calcola": stampa il rapporto della
      finestra principale. --dxf FILE esporta il diagramma entalpico come il pulsante
      "dxf" (".DXF" aggiunto a un nome senza questa estensione).
  serie [opzioni della griglia] [--principale] [--dxf PREFISSO]
      Preme "Grafici": stampa le tre tabelle della finestra Elaborazione (63 righe), o
      con --principale il rapporto della finestra principale. --dxf PREFISSO scrive i tre
      diagrammi in PREFISSO1.DXF, PREFISSO2.DXF, PREFISSO3.DXF.
  elabora FILE [--nome TESTO] [--aria TESTO] [--salva USCITA]
      Apre la finestra "Database Torri", legge il file della torre FILE come "Leggi  i
      dati", elabora la tabella come "Elabora i dati" e stampa il rapporto della finestra
      Elaborazione (C e m della equazione NTU=C(L/G)^m). --nome e --aria sostituiscono il
      testo delle caselle DENOMINAZIONE e "Portata aria[kg/s]:" prima dell'elaborazione;
      --salva USCITA poi scrive il file della torre come "Elabora e salva i dati" (".tor"
      aggiunto a un nome senza estensione). Un file inesistente, un valore non numerico o
      una tabella che non si può elaborare interrompono il comando con un messaggio.
  --help
      Questo testo.

Opzioni della griglia (testi come se digitati nelle celle; "." decimale):
  --tbu T      temperatura di bulbo umido [°C]           (predefinito 24)
  --acqua T    portata massica acqua [kg/h]               (predefinito 7000)
  --aria T     portata massica aria [kg/h]                (predefinito 4950)
  --thin T     temperatura ingresso acqua [°C]            (predefinito 35)
  --tbs T      temperatura bulbo secco aria ingresso [°C] (predefinito 29)
  --range T    range [°C]                                 (predefinito 5.5)
  --torre FILE file della torre, caricato come "Seleziona torre" (predefinito: il file
               torre1.tor nella cartella del programma, letto all'avvio)

Stato di uscita: 0 comando eseguito fino in fondo, 1 un errore lo ha interrotto (il
messaggio è sullo standard error), 2 uso errato.
)";

} // namespace

int main(int argc, char** argv) {
    using namespace torre::cli;
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    if (argomenti.empty()) {
        std::cerr << uso;
        return esito_uso;
    }
    const std::string comando = argomenti.front();
    argomenti.erase(argomenti.begin());
    if (comando == "--help" || comando == "-h" || comando == "help") {
        std::cout << uso;
        return esito_ok;
    }
    try {
        for (const auto& c : elenco_comandi())
            if (c.nome == comando) return c.esegui(argomenti);
        throw errore_uso{"comando sconosciuto: " + comando};
    } catch (const errore_uso& e) {
        std::cerr << "torre-cli: " << e.messaggio << "\n\n" << uso;
        return esito_uso;
    }
}
