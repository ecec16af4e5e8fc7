<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>torre</name>
    <message>
        <source>uso: torre-cli COMANDO [opzioni]
     torre-cli COMANDO --help
     torre-cli --help | --version

Esegue i comandi delle finestre del programma torre senza display: le righe dell'area
dei risultati vanno sullo standard output (UTF-8), i messaggi sullo standard error.
Le opzioni si scrivono "--nome valore" oppure "--nome=valore"; "--" chiude le opzioni.
I testi sono in italiano, o in inglese se il locale è inglese (LC_ALL, LC_MESSAGES,
LANG); "--lingua it" o "--lingua en", in qualsiasi punto prima di "--", sceglie la lingua.
</source>
        <translation>usage: torre-cli COMMAND [options]
     torre-cli COMMAND --help
     torre-cli --help | --version

Runs the commands of the windows of the torre program without a display: the lines of
the results area go to standard output (UTF-8), the messages to standard error.
Options are written "--name value" or "--name=value"; "--" ends the options.
Texts are in Italian, or in English when the locale is English (LC_ALL, LC_MESSAGES,
LANG); "--lingua it" or "--lingua en", anywhere before "--", chooses the language.
</translation>
    </message>
    <message>
        <source>
  calcola [opzioni della griglia] [--torre FILE] [--metodo M] [--deriva P] [--cicli N]
          [--dxf FILE] [--formato F]
      Scrive nella griglia della finestra principale i valori dati (gli altri restano ai
      valori predefiniti), carica la torre e preme "Calcola": stampa il rapporto della
      finestra principale. --dxf FILE esporta il diagramma entalpico come il pulsante
      "dxf" (".DXF" aggiunto a un nome senza questa estensione).
      --metodo merkel (predefinito) o poppe (caratteristica di Poppe adattata ai punti
      della torre; aria in ingresso al bulbo secco col titolo del bulbo umido). Ogni
      calcolo dà il bilancio dell'acqua (evaporazione, deriva, spurgo, reintegro in kg/h)
      con --deriva P in % dell'acqua circolante (predefinita 0.005) e --cicli N di
      concentrazione (predefiniti 4, più di 1).
</source>
        <translation>
  calcola [grid options] [--torre FILE] [--metodo M] [--deriva P] [--cicli N]
          [--dxf FILE] [--formato F]
      Writes the given values into the main window's grid (the others keep their
      default values), loads the tower and presses "Calculate": prints the main
      window's report. --dxf FILE exports the enthalpy diagram as the "dxf" button does
      (".DXF" added to a name without this extension).
      --metodo merkel (default) or poppe (Poppe characteristic fitted to the tower's
      points; inlet air at the dry bulb with the humidity ratio of the wet bulb). Every
      rating gives the water balance (evaporation, drift, blowdown, make-up in kg/h)
      with --deriva P in % of the circulating water (default 0.005) and --cicli N of
      concentration (default 4, more than 1).
</translation>
    </message>
    <message>
        <source>
  serie [opzioni della griglia] [--torre FILE] [--metodo M] [--deriva P] [--cicli N]
        [--principale] [--dxf PREFISSO] [--formato F]
      Preme "Grafici": stampa le tre tabelle della finestra Elaborazione (63 righe; 64 con
      Poppe, che lo dice in una riga), o con --principale (solo in formato testo) il
      rapporto della finestra principale. --metodo, --deriva e --cicli come per calcola.
      --dxf PREFISSO scrive i tre diagrammi in PREFISSO1.DXF, PREFISSO2.DXF, PREFISSO3.DXF.
</source>
        <translation>
  serie [grid options] [--torre FILE] [--metodo M] [--deriva P] [--cicli N]
        [--principale] [--dxf PREFIX] [--formato F]
      Presses "Charts": prints the three tables of the Processing window (63 rows; 64
      with Poppe, which says so in a line), or with --principale (text format only) the
      main window's report. --metodo, --deriva and --cicli as for calcola.
      --dxf PREFIX writes the three diagrams to PREFIX1.DXF, PREFIX2.DXF, PREFIX3.DXF.
</translation>
    </message>
    <message>
        <source>
  elabora FILE [--nome TESTO] [--aria TESTO] [--salva USCITA] [--formato F]
      Apre la finestra "Database Torri", legge il file della torre FILE come "Leggi  i
      dati", elabora la tabella come "Elabora i dati" e stampa il rapporto della finestra
      Elaborazione (C e m della equazione NTU=C(L/G)^m, poi c e n di Me=c(L/G)^n col
      metodo di Poppe sugli stessi punti). --nome e --aria sostituiscono il
      testo delle caselle DENOMINAZIONE e "Portata aria[kg/s]:" prima dell'elaborazione;
      --salva USCITA poi scrive il file della torre come "Elabora e salva i dati" (".tor"
      aggiunto a un nome senza estensione). Un file inesistente, un valore non numerico o
      una tabella che non si può elaborare interrompono il comando con un messaggio.
</source>
        <translation>
  elabora FILE [--nome TEXT] [--aria TEXT] [--salva OUTPUT] [--formato F]
      Opens the "Tower database" window, reads the tower file FILE as "Read the
      data" does, processes the table as "Process the data" and prints the report of the
      Processing window (C and m of the equation NTU=C(L/G)^m, then c and n of
      Me=c(L/G)^n by the Poppe method on the same points). --nome and --aria replace
      the text of the boxes NAME and "Air flow[kg/s]:" before processing;
      --salva OUTPUT then writes the tower file as "Process and save the data" (".tor"
      added to a name without extension). A missing file, a value that is not a number or
      a table that cannot be processed stop the command with a message.
</translation>
    </message>
    <message>
        <source>
  kavl --fredda TC --calda TH --tbu TW --lg X [--formato testo|json]
      KaV/L del servizio (acqua da TH a TC, bulbo umido TW, rapporto L/G = X) con la
      regola dei collaudi (Chebyshev, quattro punti: i nodi T, hw, ha, 1/(hw-ha)) sulla
      psicrometria del codice di collaudo, e la somma di Merkel a dieci passi del
      programma moltiplicata per 4.186 (campi JSON kavl_chebyshev e kavl_somma).
</source>
        <translation>
  kavl --fredda TC --calda TH --tbu TW --lg X [--formato testo|json]
      KaV/L of the duty (water from TH to TC, wet bulb TW, ratio L/G = X) by the rule of
      acceptance tests (Chebyshev, four points: the nodes T, hw, ha, 1/(hw-ha)) on the
      psychrometrics of the acceptance code, and the program's ten-step Merkel sum
      multiplied by 4.186 (JSON fields kavl_chebyshev and kavl_somma).
</translation>
    </message>
    <message>
        <source>
  poppe --calda TH --fredda TC --tbs T (--tbu T | --ur P | --titolo X) --acqua Q --aria Q
        [--formato testo|json]
      Analisi di un servizio misurato col metodo di Poppe (proprietà di Kröger): acqua
      da TH a TC °C, portata d'acqua in ingresso Q kg/h, portata d'aria secca Q kg/h;
      aria in ingresso a T °C di bulbo secco con il bulbo umido (--tbu, °C), l'umidità
      relativa (--ur, %) o il titolo (--titolo, g per kg d'aria secca). Stampa il numero
      di Merkel di Poppe e quello di Merkel sulle stesse proprietà, temperatura, titolo e
      umidità relativa dell'aria in uscita (o "sovrasatura": porta nebbia), l'acqua
      evaporata e il calore ceduto (campi JSON merkel_poppe, merkel, t_aria_uscita_C,
      titolo_uscita_g_kg, ur_uscita_pct, aria_sovrasatura, evaporazione_kg_h,
      acqua_uscita_kg_h, calore_kW).
</source>
        <translation>
  poppe --calda TH --fredda TC --tbs T (--tbu T | --ur P | --titolo X) --acqua Q --aria Q
        [--formato testo|json]
      Analysis of a measured duty by the Poppe method (Kröger's properties): water
      from TH to TC °C, inlet water flow Q kg/h, dry air flow Q kg/h; inlet air at
      T °C dry bulb with the wet bulb (--tbu, °C), the relative humidity (--ur, %) or
      the humidity ratio (--titolo, g per kg of dry air). Prints the Poppe Merkel
      number and the Merkel number on the same properties, temperature, humidity ratio
      and relative humidity of the outlet air (or "supersaturated": it carries fog), the
      evaporated water and the heat rejected (JSON fields merkel_poppe, merkel,
      t_aria_uscita_C, titolo_uscita_g_kg, ur_uscita_pct, aria_sovrasatura,
      evaporazione_kg_h, acqua_uscita_kg_h, calore_kW).
</translation>
    </message>
    <message>
        <source>
  domanda [opzioni della griglia] [--torre FILE] [--dxf FILE] [--formato F]
      Come "Curve di domanda": KaV/L richiesto in funzione di L/G (0.1 ... 10, 60 punti
      su scala logaritmica) per il bulbo umido (--tbu) e il range (--range) della griglia
      e gli approcci 2, 3, 4, 5, 6, 8, 10, 12 °C; con la torre in memoria, la sua
      caratteristica 4.186 C (L/G)^m e l'L/G in cui incontra ogni curva. --dxf FILE
      esporta il diagramma come il pulsante "dxf".
</source>
        <translation>
  domanda [grid options] [--torre FILE] [--dxf FILE] [--formato F]
      As "Demand curves": required KaV/L against L/G (0.1 ... 10, 60 points on a
      logarithmic scale) for the wet bulb (--tbu) and the range (--range) of the grid
      and the approaches 2, 3, 4, 5, 6, 8, 10, 12 °C; with the tower in memory, its
      characteristic 4.186 C (L/G)^m and the L/G at which it meets each curve. --dxf FILE
      exports the diagram as the "dxf" button does.
</translation>
    </message>
    <message>
        <source>
  collaudo --progetto L,TH,TC,TBU,TBS,P[,PB] --prova L,TH,TC,TBU,TBS,P[,PB] --lg-progetto X
           [--m M | --torre FILE | --curve FILE.csv] [--tiraggio indotto|forzato]
           [--tolleranza P] [--limiti TBU,RANGE,PORTATA,CARICO,POTENZA,PRESSIONE]
           [--dxf FILE] [--formato testo|json]
      La finestra "Collaudo": portata acqua [kg/h], acqua calda e fredda, bulbo umido e
      secco [°C], potenza ventilatori [kW] e, facoltativa, pressione barometrica [kPa]
      (predefinita quella del sito) del punto di progetto e del punto di prova.
      Psicrometria del codice di collaudo (Hyland-Wexler con fattore di aumento); L/G di
      prova con i fattori di densità e volume dell'aria mossa dai ventilatori: uscente
      per tiraggio indotto (predefinito), entrante per tiraggio forzato.
      Metodo della curva caratteristica: la pendenza m data o quella della torre
      (predefinita o --torre). Metodo delle curve di prestazione: --curve FILE.csv con
      intestazione portata,range,tbu,fredda (un punto per riga, portate nell'unità di
      quelle di progetto e prova; almeno tre portate, tre range per portata, tre bulbi
      umidi per range), lette con spline cubiche naturali.
      Gli scostamenti della prova dal progetto sono confrontati con --limiti (bulbo
      umido in K, gli altri in %; vuoto: non controllato): ogni limite superato dà
      una riga "avviso:". Il rapporto termina con "capacità torre[%] =" e la riga
      "esito:", che confronta la capacità stampata con 100 - tolleranza (--tolleranza,
      predefinita 0). JSON: metodo, capacita_percento, portata_corretta e
      portata_prevista (curve), deviazione_acqua_fredda_C, esito (soddisfa,
      non_raggiunge o errore). --dxf FILE esporta il diagramma.

</source>
        <translation>
  collaudo --progetto L,TH,TC,TBU,TBS,P[,PB] --prova L,TH,TC,TBU,TBS,P[,PB] --lg-progetto X
           [--m M | --torre FILE | --curve FILE.csv] [--tiraggio indotto|forzato]
           [--tolleranza P] [--limiti TBU,RANGE,PORTATA,CARICO,POTENZA,PRESSIONE]
           [--dxf FILE] [--formato testo|json]
      The "Acceptance test" window: water flow [kg/h], hot and cold water, wet and dry
      bulb [°C], fan power [kW] and, optionally, barometric pressure [kPa] (default
      the site's) of the design point and of the test point.
      Psychrometrics of the acceptance code (Hyland-Wexler with enhancement factor); test
      L/G with the density and volume factors of the air the fans move: leaving air for
      induced draft (default), entering air for forced draft.
      Characteristic curve method: the slope m given or that of the tower (default
      or --torre). Performance curve method: --curve FILE.csv with the header
      portata,range,tbu,fredda (one point a line, flows in the unit of the design and
      test flows; at least three flows, three ranges a flow, three wet bulbs a range),
      read with natural cubic splines.
      The test's deviations from the design are compared with --limiti (wet bulb in K,
      the others in %; empty: not checked): every limit exceeded gives a line
      "avviso:" (warning). The report ends with "capacità torre[%] =" (tower
      capability) and the line "esito:" (verdict), which compares the printed capability
      with 100 - tolerance (--tolleranza, default 0). JSON: metodo, capacita_percento,
      portata_corretta and portata_prevista (curves), deviazione_acqua_fredda_C, esito
      (soddisfa, non_raggiunge or errore). --dxf FILE exports the diagram.

</translation>
    </message>
    <message>
        <source>
  anno FILE [--torre FILE] [--limite T] [--acqua T] [--aria T] [--thin T]
       [--metodo M] [--deriva P] [--cicli N] [--formato F] [--mesi]
       [--carico KW] [--setpoint T] [--ventilatori variabile|ciclo|nessuno]
       [--potenza-ventilatori KW] [--aria-minima P] [--aria-naturale P]
       [--antigelo] [--acqua-minima T]
      Valuta la torre ora per ora su un file meteo: un CSV con una riga di intestazione
      che nomina le colonne tra tbu, tbs, ur (umidità relativa, %), acqua, aria, thin
      (in qualsiasi ordine; servono tbu, oppure tbs e ur; con ";" nell'intestazione i
      campi sono separati da ";" e i numeri accettano la virgola decimale), o un file
      EnergyPlus (EPW: bulbo secco, umidità relativa e pressione della stazione di ogni
      ora; un'ora senza pressione valida usa quella dell'altitudine del file). Portate e
      acqua in ingresso mancanti vengono dalla griglia (o dalle opzioni). Il file si legge
      tutto, a blocchi, qualunque sia la sua lunghezza. Stampa una riga per ora e un
      riepilogo (ore, acqua in uscita minima, media e massima, ore sopra --limite T,
      energia in MWh, acqua evaporata, spurgata e di reintegro in m³) in csv
      (predefinito), csv-it o json. --metodo, --deriva e --cicli come per calcola.
      Valgono i campi di calcola (temperature da -10 a 60 °C, portate oltre 0 e fino a
      1e9 kg/h, L/G da 0.001 a 1000): opzioni non numeriche sono un uso errato (stato 2),
      fuori campo un errore (stato 1) prima di leggere il file. Le righe con valori
      mancanti, fuori campo o impossibili (bulbo umido sopra il bulbo secco o non
      inferiore all'acqua in ingresso) sono saltate e segnalate per numero di riga e
      motivo sullo standard error; nessuna ora valutata è un errore (stato 1).
      Senza --carico l'acqua in ingresso è quella data (thin). --carico KW (o una
      colonna carico del file, che vale per la sua ora) dà il range carico/(cp x portata
      acqua): acqua calda e fredda sono risolte perché la torre smaltisca il carico. Con
      --setpoint T i ventilatori tengono l'acqua fredda a T: variabile (predefinito,
      aria ridotta fino a --aria-minima P %, predefinita 20; potenza come aria³), ciclo
      (pieni per la parte dell'ora che serve, fermi con --aria-naturale P % dell'aria,
      predefinita 10) o nessuno; un'ora che non lo tiene ad aria piena è valutata ad aria
      piena e contata sopra il setpoint. --potenza-ventilatori KW è la potenza ad aria
      piena. --antigelo tiene l'acqua fredda sopra --acqua-minima T (predefinita 5 °C)
      riducendo l'aria e conta le ore col bulbo umido sotto 0 °C e i ventilatori accesi.
      Le ore aggiungono mese, calore_kW, frazione_aria, potenza_ventilatori_kW,
      sopra_setpoint e gelo; il riepilogo ore_sopra_setpoint, ore_gelo,
      energia_ventilatori_MWh, deriva_m3, reintegro_m3_MWh e il json l'elenco mesi;
      --mesi stampa in csv la tabella dei mesi al posto delle ore.
</source>
        <translation>
  anno FILE [--torre FILE] [--limite T] [--acqua T] [--aria T] [--thin T]
       [--metodo M] [--deriva P] [--cicli N] [--formato F] [--mesi]
       [--carico KW] [--setpoint T] [--ventilatori variabile|ciclo|nessuno]
       [--potenza-ventilatori KW] [--aria-minima P] [--aria-naturale P]
       [--antigelo] [--acqua-minima T]
      Rates the tower hour by hour over a weather file: a CSV with a header line that
      names the columns among tbu, tbs, ur (relative humidity, %), acqua, aria, thin
      (in any order; tbu is needed, or tbs and ur; with ";" in the header the fields are
      separated by ";" and numbers take the decimal comma), or an EnergyPlus file (EPW:
      dry bulb, relative humidity and station pressure of every hour; an hour without a
      valid pressure uses that of the file's elevation). Missing flows and inlet water
      come from the grid (or from the options). The file is read whole, in blocks,
      whatever its length. Prints one line an hour and a summary (hours, minimum, mean
      and maximum outlet water, hours above --limite T, energy in MWh, evaporated,
      blown-down and make-up water in m³) in csv (default), csv-it or json. --metodo,
      --deriva and --cicli as for calcola.
      The fields of calcola apply (temperatures from -10 to 60 °C, flows above 0 and up
      to 1e9 kg/h, L/G from 0.001 to 1000): options that are not numbers are a wrong
      usage (status 2), out of range an error (status 1) before the file is read. Lines
      with missing, out-of-range or impossible values (wet bulb above the dry bulb or not
      below the inlet water) are skipped and reported by line number and reason on
      standard error; no hour rated is an error (status 1).
      Without --carico the inlet water is the one given (thin). --carico KW (or a
      column carico of the file, valid for its hour) gives the range load/(cp x water
      flow): hot and cold water are solved so that the tower rejects the load. With
      --setpoint T the fans hold the cold water at T: variabile (default, air reduced
      down to --aria-minima P %, default 20; power as air³), ciclo (full for the part of
      the hour needed, stopped with --aria-naturale P % of the air, default 10) or
      nessuno; an hour that does not hold it at full air is rated at full air and
      counted above the set point. --potenza-ventilatori KW is the power at full air.
      --antigelo keeps the cold water above --acqua-minima T (default 5 °C) by reducing
      the air and counts the hours with the wet bulb below 0 °C and the fans on.
      The hours add mese, calore_kW, frazione_aria, potenza_ventilatori_kW,
      sopra_setpoint and gelo; the summary ore_sopra_setpoint, ore_gelo,
      energia_ventilatori_MWh, deriva_m3, reintegro_m3_MWh and the json the list mesi;
      --mesi prints in csv the table of the months instead of the hours.
</translation>
    </message>
    <message>
        <source>
Pressione del sito (tutti i comandi; predefinita 101.335 kPa):
  --pressione KPA  pressione atmosferica [kPa], da 50 a 110
  --altitudine M   altitudine [m], da -500 a 5000, convertita con l'atmosfera standard
</source>
        <translation>
Site pressure (every command; default 101.335 kPa):
  --pressione KPA  atmospheric pressure [kPa], from 50 to 110
  --altitudine M   altitude [m], from -500 to 5000, converted by the standard atmosphere
</translation>
    </message>
    <message>
        <source>
Opzioni della griglia (testi come se digitati nelle celle; "." decimale):
  --tbu T      temperatura di bulbo umido [°C]           (predefinito 24)
  --acqua T    portata massica acqua [kg/h]               (predefinito 7000)
  --aria T     portata massica aria [kg/h]                (predefinito 4950)
  --thin T     temperatura ingresso acqua [°C]            (predefinito 35)
  --tbs T      temperatura bulbo secco aria ingresso [°C] (predefinito 29)
  --range T    range [°C]                                 (predefinito 5.5)
  --torre FILE file della torre, caricato come "Seleziona torre" (predefinito: torre1.tor
               del programma, letto all'avvio)
</source>
        <translation>
Grid options (texts as if typed into the cells; "." decimal):
  --tbu T      wet-bulb temperature [°C]                  (default 24)
  --acqua T    water mass flow [kg/h]                     (default 7000)
  --aria T     air mass flow [kg/h]                       (default 4950)
  --thin T     inlet water temperature [°C]               (default 35)
  --tbs T      inlet air dry-bulb temperature [°C]        (default 29)
  --range T    range [°C]                                 (default 5.5)
  --torre FILE tower file, loaded as "Select tower" does (default: the program's
               torre1.tor, read at start)
</translation>
    </message>
    <message>
        <source>
Formato dell'uscita (--formato F):
  testo    le righe del rapporto, come nella finestra (predefinito)
  json     un documento JSON: ingressi, risultati (unità nel nome dei campi), tabelle
           come elenchi, messaggi ed esito
  csv      una riga di intestazione e le righe dei dati, separatore "," e punto decimale
  csv-it   come csv, con separatore ";" e virgola decimale (fogli di calcolo in italiano)
</source>
        <translation>
Output format (--formato F):
  testo    the report lines, as in the window (default)
  json     a JSON document: inputs, results (units in the field names), tables as
           lists, messages and outcome
  csv      a header line and the data lines, separator "," and decimal point
  csv-it   as csv, with separator ";" and decimal comma (Italian spreadsheets)
</translation>
    </message>
    <message>
        <source>
Stato di uscita: 0 comando eseguito fino in fondo, 1 un errore lo ha interrotto (il
messaggio è sullo standard error; anche quando lo standard output non si può scrivere),
2 uso errato.
</source>
        <translation>
Exit status: 0 command run to its end, 1 an error stopped it (the message is on
standard error; also when standard output cannot be written), 2 wrong usage.
</translation>
    </message>
    <message>
        <source>uso: torre [FILE.tor]
     torre --help | --version

Verifica termica di torri di raffreddamento a umido con il metodo di Merkel: apre la
finestra principale del programma. Con FILE.tor carica quella torre come "Seleziona
torre" (così un doppio clic su un file .tor nel gestore dei file apre il programma con
quella torre).

Opzioni:
  -h, --help    questo testo
  --version     la versione del programma

Variabili d'ambiente:
  TORRE_STAMPA_PDF=FILE   stampa nel file PDF indicato invece che sulla stampante
                          predefinita

I testi sono in italiano, o in inglese se il locale è inglese (LC_ALL, LC_MESSAGES,
LANG); Ctrl+L nella finestra principale sceglie la lingua e la ricorda.

Le impostazioni (ultime cartelle, torri recenti, posizione della finestra, lingua) sono in
~/.config/torre/torre.conf. Per lavorare senza display: torre-cli --help.
</source>
        <translation>usage: torre [FILE.tor]
     torre --help | --version

Thermal rating of wet cooling towers by the Merkel method: opens the program's main
window. With FILE.tor it loads that tower as "Select tower" does (so a double click on a
.tor file in the file manager opens the program with that tower).

Options:
  -h, --help    this text
  --version     the program's version

Environment variables:
  TORRE_STAMPA_PDF=FILE   prints to the given PDF file instead of the default
                          printer

Texts are in Italian, or in English when the locale is English (LC_ALL, LC_MESSAGES,
LANG); Ctrl+L in the main window chooses the language and keeps it.

The settings (last folders, recent towers, window position, language) are in
~/.config/torre/torre.conf. To work without a display: torre-cli --help.
</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>Per l'aiuto: torre-cli %1--help</source>
        <translation>For help: torre-cli %1--help</translation>
    </message>
    <message>
        <source>Per l'aiuto: torre --help</source>
        <translation>For help: torre --help</translation>
    </message>
    <message>
        <source>torre-cli: %1</source>
        <translation>torre-cli: %1</translation>
    </message>
    <message>
        <source>torre: %1</source>
        <translation>torre: %1</translation>
    </message>
    <message>
        <source>manca il comando</source>
        <translation>the command is missing</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>manca il valore di --lingua (it o en)</source>
        <translation>--lingua needs a value (it or en)</translation>
    </message>
    <message>
        <source>lingua sconosciuta per --lingua: %1 (it o en)</source>
        <translation>unknown language for --lingua: %1 (it or en)</translation>
    </message>
    <message>
        <source>impossibile scrivere sullo standard output</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>impossibile scrivere sullo standard output: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>entalpia in funzione t acqua</source>
        <translation>enthalpy against water t</translation>
    </message>
    <message>
        <source>collaudo: capacità %1 %  (P progetto, T prova, C capacità; KaV/L Chebyshev 4 punti)</source>
        <translation>acceptance test: capability %1 %  (P design, T test, C capability; KaV/L Chebyshev 4 points)</translation>
    </message>
    <message>
        <source>collaudo (curve di prestazione): capacità %1 %  (T prova, F portata prevista)</source>
        <translation>acceptance test (performance curves): capability %1 %  (T test, F predicted flow)</translation>
    </message>
    <message>
        <source>acqua fredda delle curve alla tbu e al range di prova</source>
        <translation>cold water of the curves at the test wet bulb and range</translation>
    </message>
    <message>
        <source>T prova, F portata prevista</source>
        <translation>T test, F predicted flow</translation>
    </message>
    <message>
        <source>progetto (domanda e retta)</source>
        <translation>design (demand and line)</translation>
    </message>
    <message>
        <source>prova (domanda e retta)</source>
        <translation>test (demand and line)</translation>
    </message>
    <message>
        <source>appr.</source>
        <translation>appr.</translation>
    </message>
    <message>
        <source>curve di domanda  TBU=%1°C  range=%2°C  (%3)</source>
        <translation>demand curves     WBT=%1°C  range=%2°C  (%3)</translation>
    </message>
    <message>
        <source>somma di Merkel 10 passi x 4.186</source>
        <translation>Merkel 10-step sum x 4.186</translation>
    </message>
    <message>
        <source>Chebyshev 4 punti</source>
        <translation>Chebyshev 4 points</translation>
    </message>
    <message>
        <source>Chebyshev 4 punti, psicrometria ATC-105</source>
        <translation>Chebyshev 4 points, ATC-105 psychrometrics</translation>
    </message>
    <message>
        <source>KaV/L: %1</source>
        <translation>KaV/L: %1</translation>
    </message>
    <message>
        <source>TBU=%1°C  L/G=%2</source>
        <translation>WBT=%1°C  L/G=%2</translation>
    </message>
    <message>
        <source>THin=%1°C  L/G=%2</source>
        <translation>THin=%1°C  L/G=%2</translation>
    </message>
    <message>
        <source>TBU=%1°C  THin=%2</source>
        <translation>WBT=%1°C  THin=%2</translation>
    </message>
    <message>
        <source>THi [°C]</source>
        <translation>THi [°C]</translation>
    </message>
    <message>
        <source>THu [°C]</source>
        <translation>THo [°C]</translation>
    </message>
    <message>
        <source>TBU [°C]</source>
        <translation>WBT [°C]</translation>
    </message>
    <message>
        <source>THu[°C]</source>
        <translation>THo[°C]</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>durata</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>THu anno</source>
        <translation>THo year</translation>
    </message>
    <message>
        <source>curva di durata: ore sopra ogni temperatura acqua uscita</source>
        <translation>duration curve: hours above each outlet water temperature</translation>
    </message>
    <message>
        <source>temperatura acqua uscita nelle ore del file</source>
        <translation>outlet water temperature over the file's hours</translation>
    </message>
    <message>
        <source>File meteo orario</source>
        <translation>Hourly weather file</translation>
    </message>
    <message>
        <source>Tusc</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Psicrometrico</source>
        <translation>Psychrometric</translation>
    </message>
    <message>
        <source>&amp;Archivio</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>&amp;Calcola</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;File rtf</source>
        <translation>&amp;File rtf</translation>
    </message>
    <message>
        <source>&amp;Pressione del sito…</source>
        <translation>Site p&amp;ressure…</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Uscita</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Al sito &amp;WEB autore programma</source>
        <translation>To the author's &amp;WEB site</translation>
    </message>
    <message>
        <source>Anno &amp;meteo…</source>
        <translation>Weather &amp;year…</translation>
    </message>
    <message>
        <source>Apre il database delle torri: legge, elabora e salva i punti</source>
        <translation>Opens the tower database: reads, processes and saves the points</translation>
    </message>
    <message>
        <source>Apre il sito dell'autore nel browser</source>
        <translation>Opens the author's web site in the browser</translation>
    </message>
    <message>
        <source>Apre la finestra del collaudo della torre</source>
        <translation>Opens the tower's acceptance test window</translation>
    </message>
    <message>
        <source>Brumaro  giugno 2011</source>
        <translation>Brumaro  June 2011</translation>
    </message>
    <message>
        <source>C&amp;ollaudo</source>
        <translation>Acceptance &amp;test</translation>
    </message>
    <message>
        <source>Calcola la torre ora per ora su un anno di dati meteo (Ctrl+Y)</source>
        <translation>Rates the tower hour by hour over a year of weather data (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Calcola le tre serie di 20 punti e ne mostra i diagrammi</source>
        <translation>Computes the three series of 20 points and shows their diagrams</translation>
    </message>
    <message>
        <source>Calcola range, acqua e aria in uscita e potenzialità dai sei valori</source>
        <translation>Computes range, outlet water and air and duty from the six values</translation>
    </message>
    <message>
        <source>Chiude il programma</source>
        <translation>Closes the program</translation>
    </message>
    <message>
        <source>Curve di &amp;domanda</source>
        <translation>&amp;Demand curves</translation>
    </message>
    <message>
        <source>G&amp;rafici</source>
        <translation>C&amp;harts</translation>
    </message>
    <message>
        <source>Imposta la pressione atmosferica del sito (Ctrl+P)</source>
        <translation>Sets the site's atmospheric pressure (Ctrl+P)</translation>
    </message>
    <message>
        <source>Me&amp;todo: %1</source>
        <translation>&amp;Method: %1</translation>
    </message>
    <message>
        <source>Mostra le curve di domanda KaV/L e la retta della torre</source>
        <translation>Shows the KaV/L demand curves and the tower's line</translation>
    </message>
    <message>
        <source>S&amp;eleziona torre</source>
        <translation>S&amp;elect tower</translation>
    </message>
    <message>
        <source>Salva il rapporto come documento RTF</source>
        <translation>Saves the report as an RTF document</translation>
    </message>
    <message>
        <source>Sceglie il file della torre (.tor) o una torre recente</source>
        <translation>Chooses the tower file (.tor) or a recent tower</translation>
    </message>
    <message>
        <source>Sceglie il metodo del calcolo: Merkel o Poppe (caratteristica di Poppe adattata ai punti della torre)</source>
        <translation>Chooses the rating method: Merkel or Poppe (Poppe characteristic fitted to the tower's points)</translation>
    </message>
    <message>
        <source>Stampa il rapporto sulla stampante predefinita</source>
        <translation>Prints the report on the default printer</translation>
    </message>
    <message>
        <source>deriva[%] cicli</source>
        <translation>drift[%] cycles</translation>
    </message>
    <message>
        <source>portata massica acqua   [kg/h]=</source>
        <translation>water mass flow       [kg/h]=</translation>
    </message>
    <message>
        <source>portata massica aria    [kg/h]=</source>
        <translation>air mass flow         [kg/h]=</translation>
    </message>
    <message>
        <source>temperatura bulbo secco aria ingresso [°C]=</source>
        <translation>inlet air dry-bulb temperature [°C]=</translation>
    </message>
    <message>
        <source>temperatura di bulbo umido[°C]=</source>
        <translation>wet-bulb temperature[°C]=</translation>
    </message>
    <message>
        <source>temperatura ingresso acqua [°C]=</source>
        <translation>inlet water temperature [°C]=</translation>
    </message>
    <message>
        <source>range[°C]=</source>
        <translation>range[°C]=</translation>
    </message>
    <message>
        <source>&amp;Cancella  i dati</source>
        <translation>&amp;Clear the data</translation>
    </message>
    <message>
        <source>&amp;Elabora i dati</source>
        <translation>&amp;Process the data</translation>
    </message>
    <message>
        <source>Calcola C e m dai punti della tabella e ne mostra il rapporto</source>
        <translation>Computes C and m from the table's points and shows their report</translation>
    </message>
    <message>
        <source>Calcola C e m dai punti della tabella e salva la torre in un file .tor</source>
        <translation>Computes C and m from the table's points and saves the tower in a .tor file</translation>
    </message>
    <message>
        <source>Chiude il database e torna alla finestra principale</source>
        <translation>Closes the database and goes back to the main window</translation>
    </message>
    <message>
        <source>DENOMINAZIONE:</source>
        <translation>NAME:</translation>
    </message>
    <message>
        <source>Database Torri</source>
        <translation>Tower database</translation>
    </message>
    <message>
        <source>E&amp;Labora e salva i dati</source>
        <translation>Process and &amp;save the data</translation>
    </message>
    <message>
        <source>Le&amp;ggi  i dati</source>
        <translation>&amp;Read the data</translation>
    </message>
    <message>
        <source>Legge un file di torre (.tor) nella tabella</source>
        <translation>Reads a tower file (.tor) into the table</translation>
    </message>
    <message>
        <source>Portata aria[kg/s]:</source>
        <translation>Air flow[kg/s]:</translation>
    </message>
    <message>
        <source>Svuota la tabella, il nome e la portata aria</source>
        <translation>Empties the table, the name and the air flow</translation>
    </message>
    <message>
        <source>costanti equazione NTU=C(L/G)^m         C=%1 m=%2</source>
        <translation>constants of equation NTU=C(L/G)^m      C=%1 m=%2</translation>
    </message>
    <message>
        <source>&amp;ESCI</source>
        <translation>E&amp;XIT</translation>
    </message>
    <message>
        <source>Chiude questa finestra (Esc)</source>
        <translation>Closes this window (Esc)</translation>
    </message>
    <message>
        <source>Elaborazione</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>SU &amp;FILE</source>
        <translation>TO &amp;FILE</translation>
    </message>
    <message>
        <source>tw.....hW.....ha.....parz...tot....</source>
        <translation>tw.....hW.....ha.....part...tot....</translation>
    </message>
    <message>
        <source>&amp;Apri</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Grafico</source>
        <translation>C&amp;hart</translation>
    </message>
    <message>
        <source>Collaudo</source>
        <translation>Acceptance test</translation>
    </message>
    <message>
        <source>L/G di progetto</source>
        <translation>design L/G</translation>
    </message>
    <message>
        <source>Sal&amp;va</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>condizioni di prova</source>
        <translation>test conditions</translation>
    </message>
    <message>
        <source>fredda [°C]</source>
        <translation>cold [°C]</translation>
    </message>
    <message>
        <source>limite bulbo umido [K]</source>
        <translation>wet bulb limit [K]</translation>
    </message>
    <message>
        <source>limite carico termico [%]</source>
        <translation>heat load limit [%]</translation>
    </message>
    <message>
        <source>limite portata acqua [%]</source>
        <translation>water flow limit [%]</translation>
    </message>
    <message>
        <source>limite potenza ventilatori [%]</source>
        <translation>fan power limit [%]</translation>
    </message>
    <message>
        <source>limite pressione barometrica [%]</source>
        <translation>barometric pressure limit [%]</translation>
    </message>
    <message>
        <source>limite range [%]</source>
        <translation>range limit [%]</translation>
    </message>
    <message>
        <source>metodo della curva caratteristica</source>
        <translation>characteristic curve method</translation>
    </message>
    <message>
        <source>metodo delle curve di prestazione</source>
        <translation>performance curves method</translation>
    </message>
    <message>
        <source>pendenza m (vuota: torre)</source>
        <translation>slope m (empty: tower)</translation>
    </message>
    <message>
        <source>portata</source>
        <translation>flow</translation>
    </message>
    <message>
        <source>portata acqua [kg/h]</source>
        <translation>water flow [kg/h]</translation>
    </message>
    <message>
        <source>potenza ventilatori [kW]</source>
        <translation>fan power [kW]</translation>
    </message>
    <message>
        <source>pressione barometrica [kPa] (vuota: sito)</source>
        <translation>barometric pressure [kPa] (empty: site)</translation>
    </message>
    <message>
        <source>progetto</source>
        <translation>design</translation>
    </message>
    <message>
        <source>prova</source>
        <translation>test</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>tbu [°C]</source>
        <translation>wbt [°C]</translation>
    </message>
    <message>
        <source>temperatura acqua calda [°C]</source>
        <translation>hot water temperature [°C]</translation>
    </message>
    <message>
        <source>temperatura acqua fredda [°C]</source>
        <translation>cold water temperature [°C]</translation>
    </message>
    <message>
        <source>temperatura bulbo secco [°C]</source>
        <translation>dry-bulb temperature [°C]</translation>
    </message>
    <message>
        <source>temperatura bulbo umido [°C]</source>
        <translation>wet-bulb temperature [°C]</translation>
    </message>
    <message>
        <source>tiraggio forzato</source>
        <translation>forced draft</translation>
    </message>
    <message>
        <source>tiraggio indotto</source>
        <translation>induced draft</translation>
    </message>
    <message>
        <source>tolleranza contrattuale [%]</source>
        <translation>contract tolerance [%]</translation>
    </message>
    <message>
        <source>valore</source>
        <translation>value</translation>
    </message>
    <message>
        <source>&amp;STAMPA</source>
        <translation>&amp;PRINT</translation>
    </message>
    <message>
        <source>&amp;continua</source>
        <translation>&amp;continue</translation>
    </message>
    <message>
        <source>Salva il diagramma come disegno DXF</source>
        <translation>Saves the diagram as a DXF drawing</translation>
    </message>
    <message>
        <source>Stampa il diagramma su una pagina A4 orizzontale</source>
        <translation>Prints the diagram on a landscape A4 page</translation>
    </message>
    <message>
        <source>Torna alla finestra di prima (Esc)</source>
        <translation>Back to the previous window (Esc)</translation>
    </message>
    <message>
        <source>Torre selezionata:</source>
        <translation>Selected tower:</translation>
    </message>
    <message>
        <source>Torre selezionata:%1</source>
        <translation>Selected tower:%1</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Tin H2O[°C]</source>
        <translation>Tin H2O[°C]</translation>
    </message>
    <message>
        <source>Tusc H2O[°C]</source>
        <translation>Tout H2O[°C]</translation>
    </message>
    <message>
        <source>TBU[°C]</source>
        <translation>WBT[°C]</translation>
    </message>
    <message>
        <source>Portata acqua[kg/s]</source>
        <translation>Water flow[kg/s]</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>il valore "%1" è un numero troppo grande</source>
        <translation>the value "%1" is too large a number</translation>
    </message>
    <message>
        <source>il valore "%1" non è un numero (usare il punto come separatore decimale)</source>
        <translation>the value "%1" is not a number (use the point as decimal separator)</translation>
    </message>
    <message>
        <source>temperatura di %1 °C fuori dal campo di calcolo dell'aria umida, valido da %2 a %3 °C</source>
        <translation>temperature of %1 °C outside the range of the moist-air properties, valid from %2 to %3 °C</translation>
    </message>
    <message>
        <source>%1 nulla: impossibile calcolare L/G; la portata deve essere maggiore di 0 e al massimo %2 %3</source>
        <translation>%1 zero: L/G cannot be computed; the flow must be greater than 0 and at most %2 %3</translation>
    </message>
    <message>
        <source>%1 di %2 %3 non ammessa; la portata deve essere maggiore di 0 e al massimo %4 %5</source>
        <translation>%1 of %2 %3 not allowed; the flow must be greater than 0 and at most %4 %5</translation>
    </message>
    <message>
        <source>portata massica acqua</source>
        <translation>water mass flow</translation>
    </message>
    <message>
        <source>portata massica aria</source>
        <translation>air mass flow</translation>
    </message>
    <message>
        <source>rapporto L/G (portata acqua / portata aria) di %1 fuori dal campo da %2 a %3: controllare le portate</source>
        <translation>L/G ratio (water flow / air flow) of %1 outside the range from %2 to %3: check the flows</translation>
    </message>
    <message>
        <source>"%1" (%2) deve superare "%3" (%4): l'acqua non si raffredda sotto il bulbo umido</source>
        <translation>"%1" (%2) must exceed "%3" (%4): water does not cool below the wet bulb</translation>
    </message>
    <message>
        <source>"%1" (%2) non può superare "%3" (%4)</source>
        <translation>"%1" (%2) cannot exceed "%3" (%4)</translation>
    </message>
    <message>
        <source>pressione di %1 kPa fuori dal campo del modello termico, da %2 a %3 kPa</source>
        <translation>pressure of %1 kPa outside the range of the thermal model, from %2 to %3 kPa</translation>
    </message>
    <message>
        <source>bulbo umido</source>
        <translation>wet bulb</translation>
    </message>
    <message>
        <source>portata acqua</source>
        <translation>water flow</translation>
    </message>
    <message>
        <source>portata aria</source>
        <translation>air flow</translation>
    </message>
    <message>
        <source>acqua in ingresso</source>
        <translation>inlet water</translation>
    </message>
    <message>
        <source>bulbo secco</source>
        <translation>dry bulb</translation>
    </message>
    <message>
        <source>--%1: %2</source>
        <translation>--%1: %2</translation>
    </message>
    <message>
        <source>pressione atmosferica[kPa] fuori campo: %1 kPa; il valore deve essere tra 50 e 110 kPa</source>
        <translation>atmospheric pressure[kPa] out of range: %1 kPa; the value must be between 50 and 110 kPa</translation>
    </message>
    <message>
        <source>altitudine[m] fuori campo: %1 m; il valore deve essere tra -500 e 5000 m</source>
        <translation>altitude[m] out of range: %1 m; the value must be between -500 and 5000 m</translation>
    </message>
    <message>
        <source>--pressione e --altitudine insieme: darne una sola</source>
        <translation>--pressione and --altitudine together: give only one</translation>
    </message>
    <message>
        <source>--metodo vuole merkel o poppe: %1</source>
        <translation>--metodo takes merkel or poppe: %1</translation>
    </message>
    <message>
        <source>deriva del %1 % non valida: deve essere tra 0 e 100 % dell'acqua circolante</source>
        <translation>drift of %1 % not valid: it must be between 0 and 100 % of the circulating water</translation>
    </message>
    <message>
        <source>cicli di concentrazione %1 non validi: devono essere più di 1 (con 1 ciclo lo spurgo sarebbe infinito)</source>
        <translation>cycles of concentration %1 not valid: they must be more than 1 (with 1 cycle the blowdown would be infinite)</translation>
    </message>
    <message>
        <source>il file :%1 non esiste!</source>
        <translation>the file :%1 does not exist!</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>argomento inatteso: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>manca il valore di %1</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>formato sconosciuto: %1 (testo, json, csv o csv-it)</source>
        <translation>unknown format: %1 (testo, json, csv or csv-it)</translation>
    </message>
    <message>
        <source>--principale vale solo con --formato testo</source>
        <translation>--principale works only with --formato testo</translation>
    </message>
    <message>
        <source>manca il file della torre</source>
        <translation>the tower file is missing</translation>
    </message>
    <message>
        <source>La casella "%1" contiene "%2", che non è un numero (il separatore decimale è il punto). Elaborazione non eseguita: C e m restano invariati</source>
        <translation>The box "%1" holds "%2", which is not a number (the decimal separator is the point). Nothing processed: C and m stay unchanged</translation>
    </message>
    <message>
        <source>temperatura acqua calda: deve superare la temperatura dell'acqua fredda</source>
        <translation>hot water temperature: it must exceed the cold water temperature</translation>
    </message>
    <message>
        <source>temperatura acqua fredda: deve superare la temperatura di bulbo umido</source>
        <translation>cold water temperature: it must exceed the wet-bulb temperature</translation>
    </message>
    <message>
        <source>--%1: non è un numero: %2</source>
        <translation>--%1: not a number: %2</translation>
    </message>
    <message>
        <source>kavl: formato testo o json</source>
        <translation>kavl: format testo or json</translation>
    </message>
    <message>
        <source>poppe: formato testo o json</source>
        <translation>poppe: format testo or json</translation>
    </message>
    <message>
        <source>collaudo: formato testo o json</source>
        <translation>collaudo: format testo or json</translation>
    </message>
    <message>
        <source>umidità relativa dell'aria in ingresso di %1 % non valida: deve essere tra 0 e 100 %</source>
        <translation>inlet air relative humidity of %1 % not valid: it must be between 0 and 100 %</translation>
    </message>
    <message>
        <source>bulbo umido dell'aria in ingresso (%1 °C) sopra il bulbo secco (%2 °C)</source>
        <translation>inlet air wet bulb (%1 °C) above the dry bulb (%2 °C)</translation>
    </message>
    <message>
        <source>dare una sola tra --tbu, --ur e --titolo per l'umidità dell'aria</source>
        <translation>give only one of --tbu, --ur and --titolo for the air's humidity</translation>
    </message>
    <message>
        <source>l'acqua fredda (%1 °C) deve essere più fredda dell'acqua calda (%2 °C)</source>
        <translation>the cold water (%1 °C) must be colder than the hot water (%2 °C)</translation>
    </message>
    <message>
        <source>bulbo umido dell'aria in ingresso di %1 °C fuori dal campo di calcolo, da -10 °C in su</source>
        <translation>inlet air wet bulb of %1 °C outside the calculation range, from -10 °C up</translation>
    </message>
    <message>
        <source>--%1: servono sei valori L,TH,TC,TBU,TBS,P separati da virgole, e un settimo facoltativo, la pressione barometrica [kPa]</source>
        <translation>--%1: six values L,TH,TC,TBU,TBS,P separated by commas are needed, and an optional seventh, the barometric pressure [kPa]</translation>
    </message>
    <message>
        <source>--m e --torre si escludono</source>
        <translation>--m and --torre exclude each other</translation>
    </message>
    <message>
        <source>--curve (metodo delle curve di prestazione) non usa --m né --torre</source>
        <translation>--curve (performance curves method) uses neither --m nor --torre</translation>
    </message>
    <message>
        <source>--tiraggio: indotto o forzato, non %1</source>
        <translation>--tiraggio: indotto or forzato, not %1</translation>
    </message>
    <message>
        <source>--limiti: servono sei valori tbu,range,portata,carico,potenza,pressione (vuoti dove non si controlla)</source>
        <translation>--limiti: six values tbu,range,portata,carico,potenza,pressione are needed (empty where not checked)</translation>
    </message>
    <message>
        <source>--limiti: un limite non può essere negativo</source>
        <translation>--limiti: a limit cannot be negative</translation>
    </message>
    <message>
        <source>tolleranza contrattuale: %1 fuori campo, deve essere tra 0 e 100 %</source>
        <translation>contract tolerance: %1 out of range, it must be between 0 and 100 %</translation>
    </message>
    <message>
        <source>non un numero</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>impossibile aprire il file %1: %2</source>
        <translation>cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>impossibile leggere il file %1: %2</source>
        <translation>cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>impossibile creare il file %1: %2</source>
        <translation>cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>impossibile scrivere il file %1: %2</source>
        <translation>cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>file o cartella inesistente</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>è una cartella, non un file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>un elemento del percorso non è una cartella</source>
        <translation>an element of the path is not a folder</translation>
    </message>
    <message>
        <source>spazio esaurito sul disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>disco in sola lettura</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>errore di ingresso/uscita del dispositivo</source>
        <translation>input/output error of the device</translation>
    </message>
    <message>
        <source>nome del file troppo lungo</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>quota del disco superata</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>file in uso</source>
        <translation>file in use</translation>
    </message>
    <message>
        <source>anno vuole un file meteo (CSV o EPW)</source>
        <translation>anno wants a weather file (CSV or EPW)</translation>
    </message>
    <message>
        <source>anno scrive csv, csv-it o json</source>
        <translation>anno writes csv, csv-it or json</translation>
    </message>
    <message>
        <source>file meteo %1: %2</source>
        <translation>weather file %1: %2</translation>
    </message>
    <message>
        <source>l'intestazione deve nominare la colonna tbu, oppure tbs e ur</source>
        <translation>the header must name the column tbu, or tbs and ur</translation>
    </message>
    <message>
        <source>Range [°C]: %1 porta l'acqua calda oltre il campo di calcolo (%2 °C)</source>
        <translation>Range [°C]: %1 takes the hot water beyond the calculation range (%2 °C)</translation>
    </message>
    <message>
        <source>Range [°C]: deve essere positivo</source>
        <translation>Range [°C]: it must be positive</translation>
    </message>
    <message>
        <source>nessuna curva di domanda raggiungibile con questi dati</source>
        <translation>no demand curve can be reached with these data</translation>
    </message>
    <message>
        <source>attenzione: range limitato dalla saturazione dell'aria</source>
        <translation>warning: range limited by the air's saturation</translation>
    </message>
    <message>
        <source>avviso: scostamento di %1 dal progetto %2 %3 oltre il limite di ±%4 %5</source>
        <translation>warning: deviation of %1 from design %2 %3 beyond the limit of ±%4 %5</translation>
    </message>
    <message>
        <source>carico termico</source>
        <translation>heat load</translation>
    </message>
    <message>
        <source>potenza ventilatori</source>
        <translation>fan power</translation>
    </message>
    <message>
        <source>pressione barometrica</source>
        <translation>barometric pressure</translation>
    </message>
    <message>
        <source>COLLAUDO TERMICO (metodo delle curve di prestazione)</source>
        <translation>THERMAL ACCEPTANCE TEST (performance curves method)</translation>
    </message>
    <message>
        <source>tiraggio forzato: i ventilatori muovono l'aria entrante</source>
        <translation>forced draft: the fans move the entering air</translation>
    </message>
    <message>
        <source>acqua fredda a progetto: la caratteristica di prova non la raggiunge</source>
        <translation>cold water at design: the test characteristic does not reach it</translation>
    </message>
    <message>
        <source>curve lette al bulbo umido e al range di prova:</source>
        <translation>curves read at the test wet bulb and range:</translation>
    </message>
    <message>
        <source>    portata   fredda[°C]</source>
        <translation>       flow    cold[°C]</translation>
    </message>
    <message>
        <source>portata prevista              =%1</source>
        <translation>predicted flow                =%1</translation>
    </message>
    <message>
        <source>portata corretta              =%1</source>
        <translation>corrected flow                =%1</translation>
    </message>
    <message>
        <source>acqua fredda prevista[°C]     =%1</source>
        <translation>predicted cold water[°C]      =%1</translation>
    </message>
    <message>
        <source>tolleranza contrattuale[%]    =%1</source>
        <translation>contract tolerance[%]         =%1</translation>
    </message>
    <message>
        <source>progetto: acqua %1 kg/h da %2 a %3 °C, bulbo umido %4 °C, bulbo secco %5 °C, ventilatori %6 kW</source>
        <translation>design: water %1 kg/h from %2 to %3 °C, wet bulb %4 °C, dry bulb %5 °C, fans %6 kW</translation>
    </message>
    <message>
        <source>prova: acqua %1 kg/h da %2 a %3 °C, bulbo umido %4 °C, bulbo secco %5 °C, ventilatori %6 kW</source>
        <translation>test: water %1 kg/h from %2 to %3 °C, wet bulb %4 °C, dry bulb %5 °C, fans %6 kW</translation>
    </message>
    <message>
        <source>L/G progetto %1, m %2, capacità %3 %</source>
        <translation>design L/G %1, m %2, capability %3 %</translation>
    </message>
    <message>
        <source>il rapporto è vuoto: non c'è niente da stampare</source>
        <translation>the report is empty: there is nothing to print</translation>
    </message>
    <message>
        <source>nessuna torre in memoria!</source>
        <translation>no tower in memory!</translation>
    </message>
    <message>
        <source>nessuna torre in memoria</source>
        <translation>no tower in memory</translation>
    </message>
    <message>
        <source>file meteo: %1</source>
        <translation>weather file: %1</translation>
    </message>
    <message>
        <source>ore valutate: %1  righe scartate: %2</source>
        <translation>hours rated: %1  rows skipped: %2</translation>
    </message>
    <message>
        <source>Anno meteo: ore valutate=%1  righe scartate=%2</source>
        <translation>Weather year: rated hrs =%1  rows skipped=%2</translation>
    </message>
    <message>
        <source>temperatura acqua uscita[°C] min=%1 media=%2 max=%3</source>
        <translation>outlet water temperature[°C] min=%1 mean=%2 max=%3</translation>
    </message>
    <message>
        <source>energia[MWh]=%1</source>
        <translation>energy[MWh] =%1</translation>
    </message>
    <message>
        <source>riga %1 scartata: %2</source>
        <translation>row %1 skipped: %2</translation>
    </message>
    <message>
        <source>… e altre %1 righe scartate</source>
        <translation>… and %1 more rows skipped</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>riga %1 saltata: %2</source>
        <translation>row %1 skipped: %2</translation>
    </message>
    <message>
        <source>pressione: %1 kPa, del sito</source>
        <translation>pressure: %1 kPa, the site's</translation>
    </message>
    <message>
        <source>pressione: della stazione meteo in %1</source>
        <translation>pressure: the weather station's in %1</translation>
    </message>
    <message>
        <source>pressione: della stazione meteo in %1; %2 kPa, dell'altitudine del file (%3 m), in %4 senza pressione valida</source>
        <translation>pressure: the weather station's in %1; %2 kPa, that of the file's elevation (%3 m), in %4 without a valid pressure</translation>
    </message>
    <message>
        <source>pressione: della stazione meteo in %1; %2 kPa, del sito (il file non dà un'altitudine valida), in %3 senza pressione valida</source>
        <translation>pressure: the weather station's in %1; %2 kPa, the site's (the file gives no valid elevation), in %3 without a valid pressure</translation>
    </message>
    <message>
        <source>%1 ora</source>
        <translation>%1 hour</translation>
    </message>
    <message>
        <source>%1 ore</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>il file meteo %1 non ha righe di dati dopo l'intestazione</source>
        <translation>the weather file %1 has no data rows after the header</translation>
    </message>
    <message>
        <source>nessuna ora valutata nel file meteo %1: %2 riga scartata:</source>
        <translation>no hour rated in the weather file %1: %2 row skipped:</translation>
    </message>
    <message>
        <source>nessuna ora valutata nel file meteo %1: %2 righe scartate, le prime:</source>
        <translation>no hour rated in the weather file %1: %2 rows skipped, the first:</translation>
    </message>
    <message>
        <source>file meteo vuoto: manca la riga di intestazione</source>
        <translation>empty weather file: the header line is missing</translation>
    </message>
    <message>
        <source>valore mancante</source>
        <translation>missing value</translation>
    </message>
    <message>
        <source>nessuna stampante predefinita: impossibile stampare</source>
        <translation>no default printer: cannot print</translation>
    </message>
    <message>
        <source>memoria insufficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>errore imprevisto: %1</source>
        <translation>unexpected error: %1</translation>
    </message>
    <message>
        <source>Il file "%1" esiste già. Sostituirlo?</source>
        <translation>The file "%1" already exists. Replace it?</translation>
    </message>
    <message>
        <source>errore di calcolo: divisione per zero o operazione non valida</source>
        <translation>calculation error: division by zero or invalid operation</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: c'è un solo punto, servono almeno due valori diversi di L/G. C e m restano invariati</source>
        <translation>cannot compute C and m: there is only one point, at least two different L/G values are needed. C and m stay unchanged</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: tutti i punti hanno lo stesso rapporto L/G, servono almeno due valori diversi di L/G. C e m restano invariati</source>
        <translation>cannot compute C and m: all points have the same L/G ratio, at least two different L/G values are needed. C and m stay unchanged</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: il risultato supera i limiti dei numeri. C e m restano invariati</source>
        <translation>cannot compute C and m: the result exceeds the limits of numbers. C and m stay unchanged</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: %1. C e m restano invariati</source>
        <translation>cannot compute C and m: %1. C and m stay unchanged</translation>
    </message>
    <message>
        <source>portata aria nulla: il rapporto L/G non si può calcolare</source>
        <translation>zero air flow: the L/G ratio cannot be computed</translation>
    </message>
    <message>
        <source>nessun punto da elaborare: le righe da 1 a 40 della tabella sono vuote. C e m restano invariati</source>
        <translation>no point to process: rows 1 to 40 of the table are empty. C and m stay unchanged</translation>
    </message>
    <message>
        <source>metodo di Poppe: la torre non ha la caratteristica di Poppe (servono i suoi punti per adattarla)</source>
        <translation>Poppe method: the tower has no Poppe characteristic (its points are needed to fit it)</translation>
    </message>
    <message>
        <source>metodo di Poppe: la torre "%1" non ha punti da cui adattare la caratteristica di Poppe</source>
        <translation>Poppe method: the tower "%1" has no points to fit the Poppe characteristic from</translation>
    </message>
    <message>
        <source>curve di prestazione: la tabella è vuota</source>
        <translation>performance curves: the table is empty</translation>
    </message>
    <message>
        <source>pendenza m: vuota e nessuna torre in memoria</source>
        <translation>slope m: empty and no tower in memory</translation>
    </message>
    <message>
        <source>la pressione del sito ricordata nelle impostazioni, "%1", non è valida: la pressione deve essere un numero da %2 a %3 kPa. Il valore ricordato viene cancellato e si usa la pressione normale, %4 kPa (Ctrl+P per impostarne un'altra)</source>
        <translation>the site pressure kept in the settings, "%1", is not valid: the pressure must be a number from %2 to %3 kPa. The kept value is deleted and the normal pressure is used, %4 kPa (Ctrl+P to set another)</translation>
    </message>
    <message>
        <source>pressione "%1" non accettata: la pressione è un numero da %2 a %3 kPa, con il punto o la virgola decimale</source>
        <translation>pressure "%1" not accepted: the pressure is a number from %2 to %3 kPa, with the decimal point or comma</translation>
    </message>
    <message>
        <source>Pressione atmosferica del sito</source>
        <translation>Site atmospheric pressure</translation>
    </message>
    <message>
        <source>facoltativa: riempie la pressione</source>
        <translation>optional: fills in the pressure</translation>
    </message>
    <message>
        <source>pressione atmosferica [kPa] (da %1 a %2 kPa, con il punto o la virgola decimale):</source>
        <translation>atmospheric pressure [kPa] (from %1 to %2 kPa, with the decimal point or comma):</translation>
    </message>
    <message>
        <source>oppure altitudine [m] (da %1 a %2):</source>
        <translation>or altitude [m] (from %1 to %2):</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo file:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>torre: </source>
        <translation>tower: </translation>
    </message>
    <message>
        <source>file della torre: nessuno</source>
        <translation>tower file: none</translation>
    </message>
    <message>
        <source>file della torre: </source>
        <translation>tower file: </translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>come il sistema</source>
        <translation>as the system</translation>
    </message>
    <message>
        <source>Lingua dei testi:</source>
        <translation>Language of the texts:</translation>
    </message>
    <message>
        <source>Lingua / Language…</source>
        <translation>Language / Lingua…</translation>
    </message>
    <message>
        <source>&amp;Sfoglia…</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>S&amp;vuota l'elenco</source>
        <translation>&amp;Empty the list</translation>
    </message>
    <message>
        <source>salva il diagramma come immagine</source>
        <translation>save the diagram as an image</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Disegno SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;immagine</source>
        <translation>&amp;image</translation>
    </message>
    <message>
        <source>Salva il diagramma come immagine PNG, SVG o PDF</source>
        <translation>Saves the diagram as a PNG, SVG or PDF image</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>diagramma di torre</source>
        <translation>tower diagram</translation>
    </message>
    <message>
        <source>salva come dxf</source>
        <translation>save as dxf</translation>
    </message>
    <message>
        <source>dati torre (*.tor)</source>
        <translation>tower data (*.tor)</translation>
    </message>
    <message>
        <source>dati collaudo (*.col)</source>
        <translation>acceptance test data (*.col)</translation>
    </message>
    <message>
        <source>dati meteo (*.csv;*.epw)</source>
        <translation>weather data (*.csv;*.epw)</translation>
    </message>
    <message>
        <source>Documento RTF (*.rtf)</source>
        <translation>RTF document (*.rtf)</translation>
    </message>
    <message>
        <source>la guida dell'utente (guida/guida.md) non è installata nella cartella dei dati del programma</source>
        <translation>the user guide (guida/guida.md) is not installed in the program's data folder</translation>
    </message>
    <message>
        <source>impossibile avviare la stampa</source>
        <translation>cannot start printing</translation>
    </message>
    <message>
        <source>errore di stampa: il documento non è stato completato</source>
        <translation>printing error: the document was not completed</translation>
    </message>
    <message>
        <source>errore di stampa: nuova pagina non riuscita</source>
        <translation>printing error: new page failed</translation>
    </message>
    <message>
        <source>un solo file della torre alla volta: %1</source>
        <translation>one tower file at a time: %1</translation>
    </message>
    <message>
        <source>torre: nessun display disponibile: avviare il programma in una sessione grafica (variabile DISPLAY o WAYLAND_DISPLAY impostata); per lavorare senza display c'è torre-cli</source>
        <translation>torre: no display available: start the program in a graphical session (variable DISPLAY or WAYLAND_DISPLAY set); to work without a display there is torre-cli</translation>
    </message>
    <message>
        <source>C = %1   m = %2   (elaborazione non salvata)</source>
        <translation>C = %1   m = %2   (processing not saved)</translation>
    </message>
    <message>
        <source>il file :%1 non ha costanti valide:</source>
        <translation>the file :%1 has no valid constants:</translation>
    </message>
    <message>
        <source>la riga %1 (%2) è vuota; %3 resta %4</source>
        <translation>line %1 (%2) is empty; %3 stays %4</translation>
    </message>
    <message>
        <source>la riga %1 (%2) contiene "%3", che non è un numero (usare il punto come separatore decimale); %4 resta %5</source>
        <translation>line %1 (%2) holds "%3", which is not a number (use the point as decimal separator); %4 stays %5</translation>
    </message>
    <message>
        <source>La riga %1 è incompleta: manca %2</source>
        <translation>Row %1 is incomplete: %2 is missing</translation>
    </message>
    <message>
        <source>La riga %1 è incompleta: mancano %2</source>
        <translation>Row %1 is incomplete: %2 are missing</translation>
    </message>
    <message>
        <source>La riga %1, colonna "%2", contiene "%3", che non è un numero (il separatore decimale è il punto)%4</source>
        <translation>Row %1, column "%2", holds "%3", which is not a number (the decimal separator is the point)%4</translation>
    </message>
    <message>
        <source>La riga %1, colonna "%2", contiene "%3", che non è un numero (il separatore decimale è il punto)</source>
        <translation>Row %1, column "%2", holds "%3", which is not a number (the decimal separator is the point)</translation>
    </message>
    <message>
        <source>La riga %1, colonna "%2", %3</source>
        <translation>Row %1, column "%2", %3</translation>
    </message>
    <message>
        <source>. Elaborazione non eseguita: C e m restano invariati</source>
        <translation>. Nothing processed: C and m stay unchanged</translation>
    </message>
    <message>
        <source>%1. Elaborazione non eseguita: C e m restano invariati</source>
        <translation>%1. Nothing processed: C and m stay unchanged</translation>
    </message>
    <message>
        <source>nessuna stampante predefinita: impossibile stampare.
Salvare il rapporto in un file RTF ("File rtf" nella finestra principale, "SU FILE" in Elaborazione) e stamparlo da un altro programma, oppure configurare una stampante predefinita.</source>
        <translation>no default printer: cannot print.
Save the report as an RTF file ("File rtf" in the main window, "TO FILE" in Processing) and print it from another program, or set up a default printer.</translation>
    </message>
    <message>
        <source>nessuna stampante predefinita: impossibile stampare.
Salvare il diagramma come disegno DXF ("dxf") o come immagine PNG, SVG o PDF ("immagine") e stamparlo da un altro programma, oppure configurare una stampante predefinita.</source>
        <translation>no default printer: cannot print.
Save the diagram as a DXF drawing ("dxf") or as a PNG, SVG or PDF image ("image") and print it from another program, or set up a default printer.</translation>
    </message>
    <message>
        <source>curve di prestazione, riga %1, "%2": è vuota, il punto è incompleto</source>
        <translation>performance curves, row %1, "%2": it is empty, the point is incomplete</translation>
    </message>
    <message>
        <source>curve di prestazione, riga %1, "%2"%3</source>
        <translation>performance curves, row %1, "%2"%3</translation>
    </message>
    <message>
        <source>curve di prestazione, riga %1: la riga incollata ha %2 celle, oltre l'ultima colonna "%3". La tabella resta com'era</source>
        <translation>performance curves, row %1: the pasted line has %2 cells, beyond the last column "%3". The table stays as it was</translation>
    </message>
    <message>
        <source>%1. La tabella resta com'era</source>
        <translation>%1. The table stays as it was</translation>
    </message>
    <message>
        <source>"%1" si inserisce solo nella colonna progetto</source>
        <translation>"%1" goes in the design column only</translation>
    </message>
    <message>
        <source>"%1": non può essere negativo</source>
        <translation>"%1": it cannot be negative</translation>
    </message>
    <message>
        <source>%1. I dati della finestra restano com'erano</source>
        <translation>%1. The window's data stay as they were</translation>
    </message>
    <message>
        <source>impossibile calcolare %1: divisione per zero</source>
        <translation>cannot compute %1: division by zero</translation>
    </message>
    <message>
        <source>casella "%1": %2</source>
        <translation>box "%1": %2</translation>
    </message>
    <message>
        <source>"deriva[%] cicli": %1</source>
        <translation>"drift[%] cycles": %1</translation>
    </message>
    <message>
        <source>L/G (portata massica aria nulla)</source>
        <translation>L/G (zero air mass flow)</translation>
    </message>
    <message>
        <source>"%1" (%2): la serie 1 porta l'acqua in ingresso da 30 a 39.5 °C e chiede un bulbo umido sotto i 30 °C</source>
        <translation>"%1" (%2): series 1 takes the inlet water from 30 to 39.5 °C and needs a wet bulb below 30 °C</translation>
    </message>
    <message>
        <source>"%1" (%2): la serie 2 porta il bulbo umido da 10 a 25.2 °C e chiede l'acqua in ingresso sopra i 25.2 °C</source>
        <translation>"%1" (%2): series 2 takes the wet bulb from 10 to 25.2 °C and needs the inlet water above 25.2 °C</translation>
    </message>
    <message>
        <source>dati torre (*.tor)|*.tor</source>
        <translation>tower data (*.tor)|*.tor</translation>
    </message>
    <message>
        <source>range [K]</source>
        <translation>range [K]</translation>
    </message>
    <message>
        <source>fredda[°C]</source>
        <translation>cold[°C]</translation>
    </message>
    <message>
        <source>portata,range,tbu,fredda</source>
        <translation>portata,range,tbu,fredda</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>umidità relativa</source>
        <translation>relative humidity</translation>
    </message>
    <message>
        <source>il valore "%1" non è un numero (separatore decimale: la virgola o il punto)</source>
        <translation>the value "%1" is not a number (decimal separator: the comma or the point)</translation>
    </message>
    <message>
        <source>umidità relativa di %1 % fuori dal campo da 0 a 100 %</source>
        <translation>relative humidity of %1 % outside the range from 0 to 100 %</translation>
    </message>
    <message>
        <source>%1 (%2) di %3 °C sopra il %4 (%5) di %6 °C: aria impossibile, il bulbo umido non supera il bulbo secco</source>
        <translation>%1 (%2) of %3 °C above the %4 (%5) of %6 °C: impossible air, the wet bulb does not exceed the dry bulb</translation>
    </message>
    <message>
        <source>%1 (%2) di %3 °C non inferiore all'%4 (%5) di %6 °C: l'aria non può raffreddare l'acqua</source>
        <translation>%1 (%2) of %3 °C not below the %4 (%5) of %6 °C: the air cannot cool the water</translation>
    </message>
    <message>
        <source>bulbo umido di %1 °C (da bulbo secco e umidità) non inferiore all'%2 (%3) di %4 °C: l'aria non può raffreddare l'acqua</source>
        <translation>wet bulb of %1 °C (from dry bulb and humidity) not below the %2 (%3) of %4 °C: the air cannot cool the water</translation>
    </message>
    <message>
        <source>riga di oltre %1 caratteri: non letta</source>
        <translation>line of over %1 characters: not read</translation>
    </message>
    <message>
        <source>riga di intestazione di oltre %1 caratteri</source>
        <translation>header line of over %1 characters</translation>
    </message>
    <message>
        <source>la riga ha %1 campi, l'intestazione %2</source>
        <translation>the line has %1 fields, the header %2</translation>
    </message>
    <message>
        <source>la riga ha %1 campi, l'intestazione %2 (una virgola decimale in un file separato da virgole? separare i campi con ";")</source>
        <translation>the line has %1 fields, the header %2 (a decimal comma in a comma-separated file? separate the fields with ";")</translation>
    </message>
    <message>
        <source>riga incompleta: %1 campi, ne servono almeno 9 (fino all'umidità relativa)</source>
        <translation>incomplete line: %1 fields, at least 9 are needed (up to the relative humidity)</translation>
    </message>
    <message>
        <source>%1 (%2): valore mancante (99.9)</source>
        <translation>%1 (%2): missing value (99.9)</translation>
    </message>
    <message>
        <source>%1 (%2): valore mancante (999)</source>
        <translation>%1 (%2): missing value (999)</translation>
    </message>
    <message>
        <source>campo 7</source>
        <translation>field 7</translation>
    </message>
    <message>
        <source>campo 9</source>
        <translation>field 9</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: il punto %1 ha %2 = %3, non un numero positivo. C e m restano invariati</source>
        <translation>cannot compute C and m: point %1 has %2 = %3, not a positive number. C and m stay unchanged</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: il punto %1 ha %2 non finito, non un numero positivo. C e m restano invariati</source>
        <translation>cannot compute C and m: point %1 has %2 not finite, not a positive number. C and m stay unchanged</translation>
    </message>
    <message>
        <source>l'acqua in uscita a %1 °C non è più fredda di quella in ingresso a %2 °C: il punto non ha range</source>
        <translation>the outlet water at %1 °C is not colder than the inlet water at %2 °C: the point has no range</translation>
    </message>
    <message>
        <source>NTU del punto di %1, non positivo: con il bulbo umido a %2 °C l'aria non può raffreddare l'acqua da %3 a %4 °C</source>
        <translation>the point's NTU of %1, not positive: with the wet bulb at %2 °C the air cannot cool the water from %3 to %4 °C</translation>
    </message>
    <message>
        <source>NTU del punto non finito: con il bulbo umido a %1 °C l'aria non può raffreddare l'acqua da %2 a %3 °C</source>
        <translation>the point's NTU not finite: with the wet bulb at %1 °C the air cannot cool the water from %2 to %3 °C</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: lo scarto del punto %1 supera i limiti dei numeri. C e m restano invariati</source>
        <translation>cannot compute C and m: the deviation of point %1 exceeds the limits of numbers. C and m stay unchanged</translation>
    </message>
    <message>
        <source>impossibile calcolare C e m: gli scarti dei punti superano i limiti dei numeri. C e m restano invariati</source>
        <translation>cannot compute C and m: the points' deviations exceed the limits of numbers. C and m stay unchanged</translation>
    </message>
    <message>
        <source>evaporazione di %1 non valida: deve essere un numero non negativo</source>
        <translation>evaporation of %1 not valid: it must be a non-negative number</translation>
    </message>
    <message>
        <source>portata d'acqua circolante di %1 non valida: deve essere positiva</source>
        <translation>circulating water flow of %1 not valid: it must be positive</translation>
    </message>
    <message>
        <source>La riga %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>La riga %1 %2</source>
        <translation>Row %1 %2</translation>
    </message>
    <message>
        <source>temperatura dell'acqua calda di %1 °C fuori dal campo di calcolo, da -10 a 60 °C</source>
        <translation>hot water temperature of %1 °C outside the calculation range, from -10 to 60 °C</translation>
    </message>
    <message>
        <source>temperatura dell'aria in ingresso di %1 °C fuori dal campo di calcolo, da -10 a 60 °C</source>
        <translation>inlet air temperature of %1 °C outside the calculation range, from -10 to 60 °C</translation>
    </message>
    <message>
        <source>temperatura dell'acqua fredda di %1 °C fuori dal campo di calcolo, da -10 a 60 °C</source>
        <translation>cold water temperature of %1 °C outside the calculation range, from -10 to 60 °C</translation>
    </message>
    <message>
        <source>portata dell'acqua di %1 non valida: deve essere positiva e non oltre 1e9</source>
        <translation>water flow of %1 not valid: it must be positive and not above 1e9</translation>
    </message>
    <message>
        <source>portata dell'aria secca di %1 non valida: deve essere positiva e non oltre 1e9</source>
        <translation>dry air flow of %1 not valid: it must be positive and not above 1e9</translation>
    </message>
    <message>
        <source>pressione di %1 kPa fuori dal campo di calcolo, da 50 a 110 kPa</source>
        <translation>pressure of %1 kPa outside the calculation range, from 50 to 110 kPa</translation>
    </message>
    <message>
        <source>rapporto L/G di %1 fuori dal campo di calcolo, da 0.001 a 1000</source>
        <translation>L/G ratio of %1 outside the calculation range, from 0.001 to 1000</translation>
    </message>
    <message>
        <source>titolo dell'aria in ingresso non valido: deve essere un numero non negativo</source>
        <translation>inlet air humidity ratio not valid: it must be a non-negative number</translation>
    </message>
    <message>
        <source>aria in ingresso sovrasatura: titolo di %1 g/kg oltre quello di saturazione a %2 °C (%3 g/kg)</source>
        <translation>supersaturated inlet air: humidity ratio of %1 g/kg above that of saturation at %2 °C (%3 g/kg)</translation>
    </message>
    <message>
        <source>servizio fuori portata: con l'acqua fredda a %1 °C l'aria raggiunge l'entalpia dell'acqua prima di uscire; controllare temperature e portate</source>
        <translation>duty out of reach: with the cold water at %1 °C the air reaches the water's enthalpy before leaving; check temperatures and flows</translation>
    </message>
    <message>
        <source>caratteristica non valida: C = %1, n = %2; C deve essere positivo e C (L/G)^n un numero finito</source>
        <translation>characteristic not valid: C = %1, n = %2; C must be positive and C (L/G)^n a finite number</translation>
    </message>
    <message>
        <source>l'acqua calda (%1 °C) non è più calda del bulbo umido dell'aria in ingresso (%2 °C): la torre non la raffredda</source>
        <translation>the hot water (%1 °C) is not warmer than the inlet air's wet bulb (%2 °C): the tower does not cool it</translation>
    </message>
    <message>
        <source>bilancio dell'acqua non risolto: la portata d'acqua in uscita non converge</source>
        <translation>water balance not solved: the outlet water flow does not converge</translation>
    </message>
    <message>
        <source>punto di %1 fuori portata: l'aria raggiunge la saturazione (hw - ha &lt;= 0) con questo rapporto L/G</source>
        <translation>%1 point out of reach: the air reaches saturation (hw - ha &lt;= 0) with this L/G ratio</translation>
    </message>
    <message>
        <source>valore non numerico (progetto)</source>
        <translation>value not a number (design)</translation>
    </message>
    <message>
        <source>valore non numerico (prova)</source>
        <translation>value not a number (test)</translation>
    </message>
    <message>
        <source>portata acqua (progetto)</source>
        <translation>water flow (design)</translation>
    </message>
    <message>
        <source>portata acqua (prova)</source>
        <translation>water flow (test)</translation>
    </message>
    <message>
        <source>potenza ventilatori (progetto): deve essere positiva</source>
        <translation>fan power (design): it must be positive</translation>
    </message>
    <message>
        <source>potenza ventilatori (prova): deve essere positiva</source>
        <translation>fan power (test): it must be positive</translation>
    </message>
    <message>
        <source>pressione barometrica (progetto): %1 kPa fuori campo, il valore deve essere tra 50 e 110 kPa</source>
        <translation>barometric pressure (design): %1 kPa out of range, the value must be between 50 and 110 kPa</translation>
    </message>
    <message>
        <source>pressione barometrica (prova): %1 kPa fuori campo, il valore deve essere tra 50 e 110 kPa</source>
        <translation>barometric pressure (test): %1 kPa out of range, the value must be between 50 and 110 kPa</translation>
    </message>
    <message>
        <source>temperatura bulbo secco (progetto): %1</source>
        <translation>dry-bulb temperature (design): %1</translation>
    </message>
    <message>
        <source>temperatura bulbo secco (prova): %1</source>
        <translation>dry-bulb temperature (test): %1</translation>
    </message>
    <message>
        <source>temperatura bulbo secco (progetto): non può essere minore del bulbo umido</source>
        <translation>dry-bulb temperature (design): it cannot be below the wet bulb</translation>
    </message>
    <message>
        <source>temperatura bulbo secco (prova): non può essere minore del bulbo umido</source>
        <translation>dry-bulb temperature (test): it cannot be below the wet bulb</translation>
    </message>
    <message>
        <source>L/G di progetto: %1</source>
        <translation>design L/G: %1</translation>
    </message>
    <message>
        <source>pendenza m: valore non numerico</source>
        <translation>slope m: value not a number</translation>
    </message>
    <message>
        <source>L/G di prova a potenza di progetto: %1</source>
        <translation>test L/G at design power: %1</translation>
    </message>
    <message>
        <source>la caratteristica di prova non incontra la curva di domanda di progetto per L/G tra 0.1 e 10: controllare la pendenza m e i dati di prova</source>
        <translation>the test characteristic does not meet the design demand curve for L/G between 0.1 and 10: check the slope m and the test data</translation>
    </message>
    <message>
        <source>valutazione senza risultato finito</source>
        <translation>rating without a finite result</translation>
    </message>
    <message>
        <source>temperatura acqua fredda (progetto): %1</source>
        <translation>cold water temperature (design): %1</translation>
    </message>
    <message>
        <source>temperatura acqua fredda (prova): %1</source>
        <translation>cold water temperature (test): %1</translation>
    </message>
    <message>
        <source>temperatura acqua calda (progetto): %1</source>
        <translation>hot water temperature (design): %1</translation>
    </message>
    <message>
        <source>temperatura acqua calda (prova): %1</source>
        <translation>hot water temperature (test): %1</translation>
    </message>
    <message>
        <source>temperatura di bulbo umido (progetto): %1</source>
        <translation>wet-bulb temperature (design): %1</translation>
    </message>
    <message>
        <source>temperatura di bulbo umido (prova): %1</source>
        <translation>wet-bulb temperature (test): %1</translation>
    </message>
    <message>
        <source>temperatura acqua fredda (progetto): deve superare la temperatura di bulbo umido</source>
        <translation>cold water temperature (design): it must exceed the wet-bulb temperature</translation>
    </message>
    <message>
        <source>temperatura acqua fredda (prova): deve superare la temperatura di bulbo umido</source>
        <translation>cold water temperature (test): it must exceed the wet-bulb temperature</translation>
    </message>
    <message>
        <source>temperatura acqua calda (progetto): deve superare la temperatura dell'acqua fredda</source>
        <translation>hot water temperature (design): it must exceed the cold water temperature</translation>
    </message>
    <message>
        <source>temperatura acqua calda (prova): deve superare la temperatura dell'acqua fredda</source>
        <translation>hot water temperature (test): it must exceed the cold water temperature</translation>
    </message>
    <message>
        <source>curve di prestazione, punto %1: valore non numerico</source>
        <translation>performance curves, point %1: value not a number</translation>
    </message>
    <message>
        <source>curve di prestazione: servono almeno tre portate, ne sono date %1</source>
        <translation>performance curves: at least three flows are needed, %1 are given</translation>
    </message>
    <message>
        <source>curve di prestazione: alla portata %1 servono almeno tre range</source>
        <translation>performance curves: at flow %1 at least three ranges are needed</translation>
    </message>
    <message>
        <source>curve di prestazione: alla portata %1 e range %2 servono almeno tre bulbi umidi</source>
        <translation>performance curves: at flow %1 and range %2 at least three wet bulbs are needed</translation>
    </message>
    <message>
        <source>bulbo umido di prova</source>
        <translation>test wet bulb</translation>
    </message>
    <message>
        <source>range di prova</source>
        <translation>test range</translation>
    </message>
    <message>
        <source>acqua fredda di prova</source>
        <translation>test cold water</translation>
    </message>
    <message>
        <source>curve di prestazione: la portata prevista all'acqua fredda di prova non è positiva</source>
        <translation>performance curves: the predicted flow at the test cold water is not positive</translation>
    </message>
    <message>
        <source>curve di prestazione: l'acqua fredda non cresce con la portata alle condizioni di prova, la portata prevista non si può leggere</source>
        <translation>performance curves: the cold water does not rise with the flow at the test conditions, the predicted flow cannot be read</translation>
    </message>
    <message>
        <source>il file %1 %2. I dati della finestra restano com'erano</source>
        <translation>the file %1 %2. The window's data stay as they were</translation>
    </message>
    <message>
        <source>il file %1 %2</source>
        <translation>the file %1 %2</translation>
    </message>
    <message>
        <source>è vuoto: non contiene nessun dato di collaudo</source>
        <translation>is empty: it holds no acceptance test data</translation>
    </message>
    <message>
        <source>è vuoto: non contiene curve di prestazione</source>
        <translation>is empty: it holds no performance curves</translation>
    </message>
    <message>
        <source>è troncato: l'ultima riga, %1, non termina con un a capo</source>
        <translation>is cut short: the last line, %1, does not end with a line feed</translation>
    </message>
    <message>
        <source>è incompleto: manca la voce %1</source>
        <translation>is incomplete: the entry %1 is missing</translation>
    </message>
    <message>
        <source>è incompleto: mancano le voci %1</source>
        <translation>is incomplete: the entries %1 are missing</translation>
    </message>
    <message>
        <source>non è un file di collaudo: la riga %1 %2 non ha la forma chiave=valore con una delle chiavi del collaudo</source>
        <translation>is not an acceptance test file: line %1 %2 is not of the form key=value with one of the test's keys</translation>
    </message>
    <message>
        <source>ha la voce %1 due volte (righe %2 e %3)</source>
        <translation>has the entry %1 twice (lines %2 and %3)</translation>
    </message>
    <message>
        <source>ha nel valore di %1 (riga %2) un carattere di controllo</source>
        <translation>has a control character in the value of %1 (line %2)</translation>
    </message>
    <message>
        <source>ha nel valore di %1 (riga %2) %3: deve essere %4</source>
        <translation>has in the value of %1 (line %2) %3: it must be %4</translation>
    </message>
    <message>
        <source>ha alla riga %1 un ritorno carrello (CR) senza a capo (LF): sono ammessi solo i fine riga LF e CR LF</source>
        <translation>has at line %1 a carriage return (CR) without a line feed (LF): only LF and CR LF line ends are allowed</translation>
    </message>
    <message>
        <source>ha nel punto delle curve alla riga %1 un carattere di controllo</source>
        <translation>has a control character in the curves' point at line %1</translation>
    </message>
    <message>
        <source>ha la colonna %1 due volte nell'intestazione</source>
        <translation>has the column %1 twice in the header</translation>
    </message>
    <message>
        <source>non ha la colonna %1 nell'intestazione (servono portata,range,tbu,fredda)</source>
        <translation>lacks the column %1 in the header (portata,range,tbu,fredda are needed)</translation>
    </message>
    <message>
        <source>ha alla riga %1: %2 campi invece di %3</source>
        <translation>has at line %1: %2 fields instead of %3</translation>
    </message>
    <message>
        <source>ha alla riga %1: %2: %3</source>
        <translation>has at line %1: %2: %3</translation>
    </message>
    <message>
        <source>non ha punti dopo l'intestazione</source>
        <translation>has no points after the header</translation>
    </message>
    <message>
        <source>impossibile salvare: il testo "%1" contiene un a capo</source>
        <translation>cannot save: the text "%1" holds a line feed</translation>
    </message>
    <message>
        <source>ERRORE DI I/O su disco!</source>
        <translation>DISK I/O ERROR!</translation>
    </message>
    <message>
        <source>temperatura non valida: non è un numero finito</source>
        <translation>temperature not valid: not a finite number</translation>
    </message>
    <message>
        <source>temperatura di %1 °C fuori dal campo di calcolo dell'aria umida, valido da -10 °C in su: controllare le temperature di bulbo umido e dell'acqua</source>
        <translation>temperature of %1 °C outside the range of the moist-air properties, valid from -10 °C up: check the wet-bulb and water temperatures</translation>
    </message>
    <message>
        <source>bulbo umido di %1 °C troppo basso per il bulbo secco di %2 °C: l'aria avrebbe titolo negativo</source>
        <translation>wet bulb of %1 °C too low for the dry bulb of %2 °C: the air would have a negative humidity ratio</translation>
    </message>
    <message>
        <source>umidità relativa fuori campo 0 … 100 %: %1</source>
        <translation>relative humidity out of range 0 … 100 %: %1</translation>
    </message>
    <message>
        <source>temperatura di bulbo secco di %1 °C fuori dal campo del modello termico</source>
        <translation>dry-bulb temperature of %1 °C outside the range of the thermal model</translation>
    </message>
    <message>
        <source>La riga %1, colonna "%2", non accetta "%3", che non è un numero: la cella resta com'era</source>
        <translation>Row %1, column "%2", does not take "%3", which is not a number: the cell stays as it was</translation>
    </message>
    <message>
        <source>%1: la cella resta com'era</source>
        <translation>%1: the cell stays as it was</translation>
    </message>
    <message>
        <source>%1 non vuole un valore</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 vuole il nome di un file</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>%1 vuole un numero: %2</source>
        <translation>%1 needs a number: %2</translation>
    </message>
    <message>
        <source>impossibile calcolare C e n col metodo di Poppe: punto %1: %2. C e n restano invariati</source>
        <translation>cannot compute C and n by the Poppe method: point %1: %2. C and n stay unchanged</translation>
    </message>
    <message>
        <source>NTU della torre non finito per L/G %1</source>
        <translation>tower NTU not finite for L/G %1</translation>
    </message>
    <message>
        <source>servizio fuori portata: l'aria raggiunge la saturazione (hw - ha &lt;= 0)</source>
        <translation>duty out of reach: the air reaches saturation (hw - ha &lt;= 0)</translation>
    </message>
    <message>
        <source>entalpia dell'aria uscente fuori dal campo di calcolo dell'aria umida (da -10 a 60 °C)</source>
        <translation>leaving air enthalpy outside the range of the moist-air properties (from -10 to 60 °C)</translation>
    </message>
    <message>
        <source>curva: servono almeno due punti</source>
        <translation>curve: at least two points are needed</translation>
    </message>
    <message>
        <source>curva: valore non numerico</source>
        <translation>curve: value not a number</translation>
    </message>
    <message>
        <source>curva: le ascisse devono essere crescenti e distinte</source>
        <translation>curve: the abscissas must be increasing and distinct</translation>
    </message>
    <message>
        <source>impossibile leggere il file %1: è più grande di %2 byte, troppo per un file di questo tipo</source>
        <translation>cannot read the file %1: it is larger than %2 bytes, too much for a file of this kind</translation>
    </message>
    <message>
        <source>non è un file regolare</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>impossibile aprire la guida dell'utente %1: nessun programma del desktop può mostrarla</source>
        <translation>cannot open the user guide %1: no program of the desktop can show it</translation>
    </message>
    <message>
        <source>impossibile aprire il browser per %1</source>
        <translation>cannot open the browser for %1</translation>
    </message>
    <message>
        <source>nessuno schermo disponibile</source>
        <translation>no screen available</translation>
    </message>
    <message>
        <source>impossibile salvare: il valore di %1 è troppo grande per la sua riga del file (più di 130 caratteri). Nessun file scritto</source>
        <translation>cannot save: the value of %1 is too large for its line of the file (more than 130 characters). No file written</translation>
    </message>
    <message>
        <source>righe</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>ha alla riga %1 un punto delle curve con %2 valori: ne servono quattro, portata;range;tbu;fredda</source>
        <translation>has at line %1 a curves' point with %2 values: four are needed, portata;range;tbu;fredda</translation>
    </message>
    <message>
        <source>il valore di %1 contiene un a capo o un altro carattere di controllo: il file non si può scrivere</source>
        <translation>the value of %1 holds a line feed or another control character: the file cannot be written</translation>
    </message>
    <message>
        <source>il valore di %1 deve essere %2: il file non si può scrivere</source>
        <translation>the value of %1 must be %2: the file cannot be written</translation>
    </message>
    <message>
        <source>il punto %1 delle curve contiene ";", un a capo o un altro carattere di controllo: il file non si può scrivere</source>
        <translation>point %1 of the curves holds ";", a line feed or another control character: the file cannot be written</translation>
    </message>
    <message>
        <source>la finestra %1 non ha una vista</source>
        <translation>the window %1 has no view</translation>
    </message>
    <message>
        <source>servizi della piattaforma non impostati</source>
        <translation>platform services not set</translation>
    </message>
    <message>
        <source>finestra del grafico di ampiezza nulla o non valida sull'asse %1: da %2 a %3</source>
        <translation>chart window of zero or invalid width on the axis %1: from %2 to %3</translation>
    </message>
    <message>
        <source>passo dell'asse non valido: %1</source>
        <translation>axis step not valid: %1</translation>
    </message>
    <message>
        <source>asse logaritmico %1: servono valori positivi, da %2 a %3</source>
        <translation>logarithmic axis %1: positive values are needed, from %2 to %3</translation>
    </message>
    <message>
        <source>una curva ha al massimo 900 punti: richiesti %1</source>
        <translation>a curve has at most 900 points: %1 asked</translation>
    </message>
    <message>
        <source>asse logaritmico: un punto della curva non è positivo</source>
        <translation>logarithmic axis: a point of the curve is not positive</translation>
    </message>
    <message>
        <source>valore non valido per %1 (divisione per zero o operazione non valida)</source>
        <translation>value not valid for %1 (division by zero or invalid operation)</translation>
    </message>
    <message>
        <source>l'ampiezza di un asse</source>
        <translation>an axis's width</translation>
    </message>
    <message>
        <source>l'estremo di un asse</source>
        <translation>an axis's end</translation>
    </message>
    <message>
        <source>intervallo dell'asse troppo ampio per la tabella dei passi (indice %1 oltre 1..40)</source>
        <translation>axis interval too wide for the table of steps (index %1 beyond 1..40)</translation>
    </message>
    <message>
        <source>intervallo dell'asse troppo ampio: %1 (l'ampiezza deve restare sotto 100000000)</source>
        <translation>axis interval too wide: %1 (the width must stay below 100000000)</translation>
    </message>
    <message>
        <source>%1 fuori dai limiti 0..65535: %2</source>
        <translation>%1 outside the limits 0..65535: %2</translation>
    </message>
    <message>
        <source>larghezza del grafico</source>
        <translation>chart width</translation>
    </message>
    <message>
        <source>altezza del grafico</source>
        <translation>chart height</translation>
    </message>
    <message>
        <source>larghezza della pagina di stampa</source>
        <translation>print page width</translation>
    </message>
    <message>
        <source>altezza della pagina di stampa</source>
        <translation>print page height</translation>
    </message>
    <message>
        <source>larghezza dello schermo</source>
        <translation>screen width</translation>
    </message>
    <message>
        <source>altezza dello schermo</source>
        <translation>screen height</translation>
    </message>
    <message>
        <source>indice di colore</source>
        <translation>colour index</translation>
    </message>
    <message>
        <source>non finita</source>
        <translation>not finite</translation>
    </message>
    <message>
        <source>troppe entità in un disegno DXF: superato il limite di 65535</source>
        <translation>too many entities in a DXF drawing: the limit of 65535 is exceeded</translation>
    </message>
    <message>
        <source>coordinata del grafico non valida (divisione per zero o valore infinito)</source>
        <translation>chart coordinate not valid (division by zero or infinite value)</translation>
    </message>
    <message>
        <source>coordinata del grafico fuori dai limiti del dispositivo: %1</source>
        <translation>chart coordinate outside the device's limits: %1</translation>
    </message>
    <message>
        <source>nessuna finestra su cui disegnare il grafico</source>
        <translation>no window to draw the chart on</translation>
    </message>
    <message>
        <source>nessuna stampa in corso per il grafico</source>
        <translation>no print in progress for the chart</translation>
    </message>
    <message>
        <source>dimensione dello schermo fuori dai limiti 0..65535: %1</source>
        <translation>screen size outside the limits 0..65535: %1</translation>
    </message>
    <message>
        <source>logaritmo di un numero non positivo: %1</source>
        <translation>logarithm of a number that is not positive: %1</translation>
    </message>
    <message>
        <source>minimi quadrati: ascisse troppo grandi da scalare</source>
        <translation>least squares: abscissas too large to scale</translation>
    </message>
    <message>
        <source>sistema lineare: numero di incognite fuori dai limiti 1..15: %1</source>
        <translation>linear system: number of unknowns outside the limits 1..15: %1</translation>
    </message>
    <message>
        <source>sistema lineare: spazio per %1 soluzioni, ne servono %2</source>
        <translation>linear system: room for %1 solutions, %2 are needed</translation>
    </message>
    <message>
        <source>sistema lineare singolare: elemento diagonale nullo nella riga %1</source>
        <translation>singular linear system: zero diagonal element in row %1</translation>
    </message>
    <message>
        <source>sistema lineare: la soluzione supera i limiti dei numeri (incognita %1)</source>
        <translation>linear system: the solution exceeds the limits of numbers (unknown %1)</translation>
    </message>
    <message>
        <source>minimi quadrati: grado fuori dai limiti 0..14: %1</source>
        <translation>least squares: degree outside the limits 0..14: %1</translation>
    </message>
    <message>
        <source>minimi quadrati: numero di punti fuori dai limiti 1..900: %1</source>
        <translation>least squares: number of points outside the limits 1..900: %1</translation>
    </message>
    <message>
        <source>minimi quadrati: spazio per %1 coefficienti, ne servono %2</source>
        <translation>least squares: room for %1 coefficients, %2 are needed</translation>
    </message>
    <message>
        <source>indice di curva fuori dai limiti 0..900: %1</source>
        <translation>curve index outside the limits 0..900: %1</translation>
    </message>
    <message>
        <source>potenza di una base negativa: %1</source>
        <translation>power of a negative base: %1</translation>
    </message>
    <message>
        <source>indice di %1 fuori dai limiti: %2</source>
        <translation>index of %1 outside the limits: %2</translation>
    </message>
    <message>
        <source>proprietà sconosciuta dell'oggetto di automazione: %1</source>
        <translation>unknown property of the automation object: %1</translation>
    </message>
    <message>
        <source>metodo sconosciuto dell'oggetto di automazione: %1</source>
        <translation>unknown method of the automation object: %1</translation>
    </message>
    <message>
        <source>impossibile creare l'oggetto di automazione "%1"</source>
        <translation>cannot create the automation object "%1"</translation>
    </message>
    <message>
        <source>indice di punto della torre fuori dai limiti 1..40: %1</source>
        <translation>tower point index outside the limits 1..40: %1</translation>
    </message>
    <message>
        <source>numero di punti della torre fuori dai limiti 0..40: %1</source>
        <translation>number of tower points outside the limits 0..40: %1</translation>
    </message>
    <message>
        <source>numero di punti da adattare fuori dai limiti 1..900: %1</source>
        <translation>number of points to fit outside the limits 1..900: %1</translation>
    </message>
    <message>
        <source>passi di integrazione fuori dai limiti 0..%1: %2</source>
        <translation>integration steps outside the limits 0..%1: %2</translation>
    </message>
    <message>
        <source>modello:%1</source>
        <translation>model:%1</translation>
    </message>
    <message>
        <source>Modello torre:%1</source>
        <translation>Tower model:%1</translation>
    </message>
    <message>
        <source>equazione torre  NTU=C (L/G)^M</source>
        <translation>tower equation   NTU=C (L/G)^M</translation>
    </message>
    <message>
        <source>costante C equazione torre    =%1</source>
        <translation>constant C of tower equation  =%1</translation>
    </message>
    <message>
        <source>pendenza M equazione torre    =%1</source>
        <translation>slope M of tower equation     =%1</translation>
    </message>
    <message>
        <source>entalpia aria ingresso[Kj/kg] =%1</source>
        <translation>inlet air enthalpy[kJ/kg]     =%1</translation>
    </message>
    <message>
        <source>umidità relativa  aria ingress=%1</source>
        <translation>relative humidity inlet air   =%1</translation>
    </message>
    <message>
        <source>--------calcolo NTU -------------------</source>
        <translation>--------NTU calculation ---------------</translation>
    </message>
    <message>
        <source>tw.....hW.....ha.....TBU....parz...tot....</source>
        <translation>tw.....hW.....ha.....WBT....part...tot....</translation>
    </message>
    <message>
        <source>L/G                           =%1</source>
        <translation>L/G                           =%1</translation>
    </message>
    <message>
        <source>NTU                           =%1</source>
        <translation>NTU                           =%1</translation>
    </message>
    <message>
        <source>entalpia aria uscita[kj/kg]   =%1</source>
        <translation>outlet air enthalpy[kJ/kg]    =%1</translation>
    </message>
    <message>
        <source>temperatura aria uscita[°C]   =%1</source>
        <translation>outlet air temperature[°C]    =%1</translation>
    </message>
    <message>
        <source>Range                  [°C]   =%1</source>
        <translation>Range                  [°C]   =%1</translation>
    </message>
    <message>
        <source>temperatura acqua uscita[°C]  =%1</source>
        <translation>outlet water temperature[°C]  =%1</translation>
    </message>
    <message>
        <source>Potenzialità torre[kW]        =%1</source>
        <translation>Tower duty[kW]                =%1</translation>
    </message>
    <message>
        <source>acqua evaporata[kg/h]         =%1</source>
        <translation>evaporated water[kg/h]        =%1</translation>
    </message>
    <message>
        <source>deriva (trascinamento)[kg/h]  =%1</source>
        <translation>drift (carry-over)[kg/h]      =%1</translation>
    </message>
    <message>
        <source>spurgo[kg/h]                  =%1</source>
        <translation>blowdown[kg/h]                =%1</translation>
    </message>
    <message>
        <source>reintegro[kg/h]               =%1</source>
        <translation>make-up[kg/h]                 =%1</translation>
    </message>
    <message>
        <source>pressione atmosferica[kPa] =%1</source>
        <translation>atmospheric pressure[kPa]  =%1</translation>
    </message>
    <message>
        <source>attenzione: L/G fuori dal campo dei punti della torre (%1 - %2)</source>
        <translation>warning: L/G outside the range of the tower's points (%1 - %2)</translation>
    </message>
    <message>
        <source>attenzione: L/G fuori dal campo dei punti della torre (%1 - %2) nei punti %3</source>
        <translation>warning: L/G outside the range of the tower's points (%1 - %2) at points %3</translation>
    </message>
    <message>
        <source>equazione torre  Me=C (L/G)^M (di Poppe, dai punti della torre)</source>
        <translation>tower equation   Me=C (L/G)^M (Poppe's, from the tower's points)</translation>
    </message>
    <message>
        <source>--------metodo di Poppe (proprietà di Kröger) ---</source>
        <translation>--------Poppe method (Kröger's properties) -----</translation>
    </message>
    <message>
        <source>numero di Merkel (Poppe)      =%1</source>
        <translation>Merkel number (Poppe)         =%1</translation>
    </message>
    <message>
        <source>titolo aria uscita[g/kg]      =%1</source>
        <translation>outlet air humid. ratio[g/kg] =%1</translation>
    </message>
    <message>
        <source>umidità relativa aria uscita: sovrasatura (trascina nebbia)</source>
        <translation>outlet air relative humidity: supersaturated (carries fog)</translation>
    </message>
    <message>
        <source>COLLAUDO TERMICO (metodo della curva caratteristica)</source>
        <translation>THERMAL ACCEPTANCE TEST (characteristic curve method)</translation>
    </message>
    <message>
        <source>progetto %1</source>
        <translation>design   %1</translation>
    </message>
    <message>
        <source>prova    %1</source>
        <translation>test     %1</translation>
    </message>
    <message>
        <source>tiraggio indotto: i ventilatori muovono l'aria uscente (satura)</source>
        <translation>induced draft: the fans move the leaving air (saturated)</translation>
    </message>
    <message>
        <source>scostamenti della prova dal progetto      valore      limite</source>
        <translation>test deviations from design               value       limit</translation>
    </message>
    <message>
        <source>  bulbo umido [K]%1</source>
        <translation>  wet bulb [K]   %1</translation>
    </message>
    <message>
        <source>  range [%]%1</source>
        <translation>  range [%]%1</translation>
    </message>
    <message>
        <source>  portata acqua [%]%1</source>
        <translation>  water flow [%]   %1</translation>
    </message>
    <message>
        <source>  carico termico [%]%1</source>
        <translation>  heat load [%]     %1</translation>
    </message>
    <message>
        <source>  potenza ventilatori [%]%1</source>
        <translation>  fan power [%]          %1</translation>
    </message>
    <message>
        <source>  pressione barometrica [%]%1</source>
        <translation>  barometric pressure [%]  %1</translation>
    </message>
    <message>
        <source>L/G di progetto               =%1</source>
        <translation>design L/G                    =%1</translation>
    </message>
    <message>
        <source>pendenza m (torre in memoria) =%1</source>
        <translation>slope m (tower in memory)     =%1</translation>
    </message>
    <message>
        <source>pendenza m                    =%1</source>
        <translation>slope m                       =%1</translation>
    </message>
    <message>
        <source>densità aria progetto[kg/m3]  =%1</source>
        <translation>design air density[kg/m3]     =%1</translation>
    </message>
    <message>
        <source>densità aria prova[kg/m3]     =%1</source>
        <translation>test air density[kg/m3]       =%1</translation>
    </message>
    <message>
        <source>vol. specifico progetto[m3/kg]=%1</source>
        <translation>design air volume[m3/kg]      =%1</translation>
    </message>
    <message>
        <source>vol. specifico prova[m3/kg]   =%1</source>
        <translation>test air volume[m3/kg]        =%1</translation>
    </message>
    <message>
        <source>L/G prova a potenza progetto  =%1</source>
        <translation>test L/G at design power      =%1</translation>
    </message>
    <message>
        <source>KaV/L di prova (Chebyshev, 4 punti, psicrometria ATC-105):</source>
        <translation>test KaV/L (Chebyshev, 4 points, ATC-105 psychrometrics):</translation>
    </message>
    <message>
        <source>KaV/L prova (Chebyshev)       =%1</source>
        <translation>test KaV/L (Chebyshev)        =%1</translation>
    </message>
    <message>
        <source>KaV/L prova (somma 10 passi)  =%1</source>
        <translation>test KaV/L (10-step sum)      =%1</translation>
    </message>
    <message>
        <source>  (KaV/L = 4.186 x NTU del programma, che non contiene il calore specifico)</source>
        <translation>  (KaV/L = 4.186 x the program's NTU, which leaves out the specific heat)</translation>
    </message>
    <message>
        <source>KaV/L progetto a L/G progetto =%1</source>
        <translation>design KaV/L at design L/G    =%1</translation>
    </message>
    <message>
        <source>L/G alla capacità             =%1</source>
        <translation>L/G at capability             =%1</translation>
    </message>
    <message>
        <source>KaV/L alla capacità           =%1</source>
        <translation>KaV/L at capability           =%1</translation>
    </message>
    <message>
        <source>acqua fredda a progetto[°C]   =%1</source>
        <translation>cold water at design[°C]      =%1</translation>
    </message>
    <message>
        <source>deviazione acqua fredda[K]    =%1</source>
        <translation>cold water deviation[K]       =%1</translation>
    </message>
    <message>
        <source>capacità torre[%] =%1</source>
        <translation>capability[%]     =%1</translation>
    </message>
    <message>
        <source>esito: la torre non raggiunge la capacità richiesta</source>
        <translation>verdict: the tower does not reach the required capability</translation>
    </message>
    <message>
        <source>esito: la torre soddisfa le condizioni di progetto</source>
        <translation>verdict: the tower meets the design conditions</translation>
    </message>
    <message>
        <source>CURVE DI DOMANDA  TBU=%1 °C  range=%2 °C</source>
        <translation>DEMAND CURVES     WBT=%1 °C  range=%2 °C</translation>
    </message>
    <message>
        <source>caratteristica torre: KaV/L = 4.186 x C (L/G)^m = %1 (L/G)^%2</source>
        <translation>tower characteristic: KaV/L = 4.186 x C (L/G)^m = %1 (L/G)^%2</translation>
    </message>
    <message>
        <source>approccio[°C]=%1  incrocio L/G=%2 KaV/L=%3</source>
        <translation>approach [°C]=%1  crossing L/G=%2 KaV/L=%3</translation>
    </message>
    <message>
        <source>approccio[°C]=%1  nessun incrocio per L/G tra 0.1 e 10</source>
        <translation>approach [°C]=%1  no crossing for L/G between 0.1 and 10</translation>
    </message>
    <message>
        <source>Punto..Hingr..L/G....NTU.... Husc...Tusc...Range..Pot[kW]..THin...TBU</source>
        <translation>Point..Hin....L/G....NTU.... Hout...Tout...Range..Dut[kW]..THin...WBT</translation>
    </message>
    <message>
        <source>Hingr,Husc[kj/kg] Tusc,Range,THin,TBU[°C] potenza [kW]</source>
        <translation>Hin,Hout[kJ/kg] Tout,Range,THin,WBT[°C] duty [kW]</translation>
    </message>
    <message>
        <source>Calcolo valori C e m della equazione NTU=C(L/G)^m</source>
        <translation>Calculation of C and m of the equation NTU=C(L/G)^m</translation>
    </message>
    <message>
        <source>R²=%1  punti=%2  L/G da %3 a %4</source>
        <translation>R²=%1  points=%2  L/G from %3 to %4</translation>
    </message>
    <message>
        <source>punto..L/G....NTU.........NTU         ERRORE</source>
        <translation>point..L/G....NTU.........NTU          ERROR</translation>
    </message>
    <message>
        <source>              teorico     interpolato %</source>
        <translation>              theoretical fitted      %</translation>
    </message>
    <message>
        <source>Differenza media in valore assoluto % =%1</source>
        <translation>Mean absolute difference %            =%1</translation>
    </message>
    <message>
        <source>KaV/L (Chebyshev, 4 punti)    =%1</source>
        <translation>KaV/L (Chebyshev, 4 points)   =%1</translation>
    </message>
    <message>
        <source>KaV/L (somma 10 passi x 4.186)=%1</source>
        <translation>KaV/L (10-step sum x 4.186)   =%1</translation>
    </message>
    <message>
        <source>Metodo di Poppe (proprietà di Kröger)</source>
        <translation>Poppe method (Kröger's properties)</translation>
    </message>
    <message>
        <source>titolo aria ingresso[g/kg] =%1</source>
        <translation>inlet humid. ratio[g/kg]   =%1</translation>
    </message>
    <message>
        <source>numero di Merkel (Poppe)   =%1</source>
        <translation>Merkel number (Poppe)      =%1</translation>
    </message>
    <message>
        <source>numero di Merkel (Merkel)  =%1</source>
        <translation>Merkel number (Merkel)     =%1</translation>
    </message>
    <message>
        <source>t aria uscita[°C]          =%1</source>
        <translation>outlet air t[°C]           =%1</translation>
    </message>
    <message>
        <source>titolo aria uscita[g/kg]   =%1</source>
        <translation>outlet humid. ratio[g/kg]  =%1</translation>
    </message>
    <message>
        <source>umidità relativa uscita[%] =%1</source>
        <translation>outlet rel. humidity[%]    =%1</translation>
    </message>
    <message>
        <source>  sovrasatura</source>
        <translation>  supersat.</translation>
    </message>
    <message>
        <source> sovrasatura</source>
        <translation> supersat.</translation>
    </message>
    <message>
        <source>acqua evaporata[kg/h]      =%1</source>
        <translation>evaporated water[kg/h]     =%1</translation>
    </message>
    <message>
        <source>calore ceduto[kW]          =%1</source>
        <translation>heat rejected[kW]          =%1</translation>
    </message>
    <message>
        <source>TINGR..W[kW].....THu</source>
        <translation>TIN....W[kW].....THo</translation>
    </message>
    <message>
        <source>TBU....W[kW].....THu</source>
        <translation>WBT....W[kW].....THo</translation>
    </message>
    <message>
        <source>L/G....W[kW].....THu</source>
        <translation>L/G....W[kW].....THo</translation>
    </message>
    <message>
        <source>umidità relativa aria uscita[%=%1</source>
        <translation>outlet air rel. humidity[%]   =%1</translation>
    </message>
    <message>
        <source>Calcolo valori c e n della equazione Me=c(L/G)^n (metodo di Poppe)</source>
        <translation>Calculation of c and n of the equation Me=c(L/G)^n (Poppe method)</translation>
    </message>
    <message>
        <source>punto..L/G....Me..........Me          ERRORE</source>
        <translation>point..L/G....Me..........Me           ERROR</translation>
    </message>
    <message>
        <source>              di Poppe    interpolato %</source>
        <translation>              Poppe's     fitted      %</translation>
    </message>
    <message>
        <source>c=%1 n=%2</source>
        <translation>c=%1 n=%2</translation>
    </message>
    <message>
        <source>percorso dell'aria nel pacco (metodo di Poppe)</source>
        <translation>the air's path through the fill (Poppe method)</translation>
    </message>
    <message>
        <source>saturazione</source>
        <translation>saturation</translation>
    </message>
    <message>
        <source>aria</source>
        <translation>air</translation>
    </message>
    <message>
        <source>sovrasatura</source>
        <translation>supersaturated</translation>
    </message>
    <message>
        <source>ingresso</source>
        <translation>inlet</translation>
    </message>
    <message>
        <source>uscita</source>
        <translation>outlet</translation>
    </message>
    <message>
        <source>T [°C]</source>
        <translation>T [°C]</translation>
    </message>
    <message>
        <source>collaudo (curve di prestazione) a tbu %1 °C: capacità %2 %  (T prova, F portata prevista)</source>
        <translation>acceptance test (performance curves) at wbt %1 °C: capability %2 %  (T test, F predicted flow)</translation>
    </message>
    <message>
        <source>mese</source>
        <translation>month</translation>
    </message>
    <message>
        <source>energia dei ventilatori per mese</source>
        <translation>fans' energy by month</translation>
    </message>
    <message>
        <source>acqua di reintegro per mese</source>
        <translation>make-up water by month</translation>
    </message>
    <message>
        <source>%1; in rosso il setpoint %2 °C</source>
        <translation>%1; in red the set point %2 °C</translation>
    </message>
    <message>
        <source>ventilatori</source>
        <translation>fans</translation>
    </message>
    <message>
        <source>reintegro</source>
        <translation>make-up</translation>
    </message>
    <message>
        <source>ore sopra setpoint=%1  ore gelo=%2</source>
        <translation>hours above setpt =%1  freezing hours=%2</translation>
    </message>
    <message>
        <source>calore smaltito[MWh]=%1</source>
        <translation>heat rejected[MWh]  =%1</translation>
    </message>
    <message>
        <source>calore smaltito[MWh]=%1  energia ventilatori[MWh]=%2</source>
        <translation>heat rejected[MWh]  =%1  fans' energy[MWh]=%2</translation>
    </message>
    <message>
        <source>acqua[m³] evaporata=%1 deriva=%2 spurgo=%3 reintegro=%4</source>
        <translation>water[m³] evap.    =%1 drift=%2 blowdown=%3 make-up=%4</translation>
    </message>
    <message>
        <source>reintegro per MWh smaltito[m³/MWh]=%1</source>
        <translation>make-up per MWh rejected[m³/MWh]  =%1</translation>
    </message>
    <message>
        <source>mese   ore  THu min  THu med  THu max  calore MWh  vent. MWh  reintegro m³  ore sopra sp</source>
        <translation>month  hrs  THo min  THo mean THo max  heat MWh    fans MWh   make-up m³    hrs above sp</translation>
    </message>
    <message>
        <source>metodo di Poppe (caratteristica di Poppe dai punti della torre)</source>
        <translation>Poppe method (Poppe characteristic from the tower's points)</translation>
    </message>
    <message>
        <source>Anno meteo: esercizio della torre</source>
        <translation>Weather year: how the plant runs the tower</translation>
    </message>
    <message>
        <source>acqua in ingresso fissa (della griglia)</source>
        <translation>fixed inlet water (from the grid)</translation>
    </message>
    <message>
        <source>carico termico e setpoint acqua fredda</source>
        <translation>heat load and cold-water set point</translation>
    </message>
    <message>
        <source>velocità variabile</source>
        <translation>variable speed</translation>
    </message>
    <message>
        <source>a ciclo</source>
        <translation>cycling</translation>
    </message>
    <message>
        <source>nessun controllo</source>
        <translation>no control</translation>
    </message>
    <message>
        <source>facoltativa</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>protezione antigelo</source>
        <translation>freeze guard</translation>
    </message>
    <message>
        <source>esercizio:</source>
        <translation>operation:</translation>
    </message>
    <message>
        <source>controllo ventilatori:</source>
        <translation>fan control:</translation>
    </message>
    <message>
        <source>carico termico [kW]</source>
        <translation>heat load [kW]</translation>
    </message>
    <message>
        <source>setpoint acqua fredda [°C]</source>
        <translation>cold-water set point [°C]</translation>
    </message>
    <message>
        <source>potenza ventilatori ad aria piena [kW]</source>
        <translation>fan power at full air [kW]</translation>
    </message>
    <message>
        <source>aria minima [%]</source>
        <translation>minimum air [%]</translation>
    </message>
    <message>
        <source>aria a ventilatori fermi [%]</source>
        <translation>air with the fans off [%]</translation>
    </message>
    <message>
        <source>acqua fredda minima [°C]</source>
        <translation>minimum cold water [°C]</translation>
    </message>
    <message>
        <source>esercizio: %1</source>
        <translation>operation: %1</translation>
    </message>
    <message>
        <source>carico %1 kW</source>
        <translation>heat load %1 kW</translation>
    </message>
    <message>
        <source>acqua in ingresso fissa</source>
        <translation>fixed inlet water</translation>
    </message>
    <message>
        <source>setpoint %1 °C</source>
        <translation>set point %1 °C</translation>
    </message>
    <message>
        <source>antigelo a %1 °C</source>
        <translation>freeze guard at %1 °C</translation>
    </message>
    <message>
        <source>ventilatori a velocità variabile (aria minima %1)</source>
        <translation>variable-speed fans (minimum air %1)</translation>
    </message>
    <message>
        <source>ventilatori a ciclo (aria a ventilatori fermi %1)</source>
        <translation>cycling fans (air with the fans off %1)</translation>
    </message>
    <message>
        <source>ventilatori senza controllo</source>
        <translation>fans without control</translation>
    </message>
    <message>
        <source>potenza %1 kW</source>
        <translation>fan power %1 kW</translation>
    </message>
    <message>
        <source>setpoint senza carico: il file meteo %1 non ha la colonna carico e non è dato un carico</source>
        <translation>set point without a load: the weather file %1 has no load column and no load is given</translation>
    </message>
    <message>
        <source>carico di %1 kW: il range di %2 sopra il bulbo umido di %3 supera l'acqua calda più alta del modello (%4)</source>
        <translation>load of %1 kW: the range of %2 above the wet bulb of %3 exceeds the model's highest hot water (%4)</translation>
    </message>
    <message>
        <source>carico di %1 kW non smaltibile: con l'acqua calda a %2 e %3 % dell'aria la torre raffredda di %4, ne servono %5</source>
        <translation>load of %1 kW cannot be rejected: with the hot water at %2 and %3 % of the air the tower cools by %4, %5 are needed</translation>
    </message>
    <message>
        <source>carico di %1 kW: deve essere oltre 0 e fino a 1e9 kW</source>
        <translation>load of %1 kW: must be above 0 and up to 1e9 kW</translation>
    </message>
    <message>
        <source>carico di %1 kW: deve essere oltre 0</source>
        <translation>load of %1 kW: must be above 0</translation>
    </message>
    <message>
        <source>setpoint di %1 °C fuori dal campo da %2 a %3</source>
        <translation>set point of %1 °C outside the range from %2 to %3</translation>
    </message>
    <message>
        <source>acqua minima di %1 °C fuori dal campo da %2 a %3</source>
        <translation>minimum water of %1 °C outside the range from %2 to %3</translation>
    </message>
    <message>
        <source>potenza dei ventilatori di %1 kW: deve essere da 0 a 1e9 kW</source>
        <translation>fan power of %1 kW: must be from 0 to 1e9 kW</translation>
    </message>
    <message>
        <source>aria minima di %1 %: deve essere oltre 0 e fino a 100 %</source>
        <translation>minimum air of %1 %: must be above 0 and up to 100 %</translation>
    </message>
    <message>
        <source>aria a ventilatori fermi di %1 %: deve essere oltre 0 e fino a 100 %</source>
        <translation>air with the fans off of %1 %: must be above 0 and up to 100 %</translation>
    </message>
    <message>
        <source>--acqua-minima vale con --antigelo</source>
        <translation>--acqua-minima goes with --antigelo</translation>
    </message>
    <message>
        <source>--ventilatori vuole variabile, ciclo o nessuno, non &quot;%1&quot;</source>
        <translation>--ventilatori takes variabile, ciclo or nessuno, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--mesi vale per csv e csv-it: il json ha sempre i mesi</source>
        <translation>--mesi is for csv and csv-it: the json always has the months</translation>
    </message>
    <message>
        <source>bulbo secco dell'aria in ingresso: %1</source>
        <translation>inlet air dry bulb: %1</translation>
    </message>
    <message>
        <source>l'acqua fredda (%1 °C) deve superare il bulbo umido dell'aria in ingresso (%2 °C): l'acqua non si raffredda fin lì</source>
        <translation>the cold water (%1 °C) must exceed the inlet air's wet bulb (%2 °C): the water does not cool that far</translation>
    </message>
    <message>
        <source>curve di prestazione, punto %1 (portata %2, range %3, tbu %4, fredda %5): %6</source>
        <translation>performance curves, point %1 (flow %2, range %3, wet bulb %4, cold %5): %6</translation>
    </message>
    <message>
        <source>curve di prestazione, punto %1: %2</source>
        <translation>performance curves, point %1: %2</translation>
    </message>
    <message>
        <source>acqua fredda: %1</source>
        <translation>cold water: %1</translation>
    </message>
    <message>
        <source>punto di %1: con L/G %2 l'aria uscente dai ventilatori sarebbe oltre il campo di calcolo dell'aria umida: controllare L/G, portate e potenze dei ventilatori</source>
        <translation>%1 point: with L/G %2 the air leaving the fans would be beyond the range of the moist-air properties: check L/G, flows and fan powers</translation>
    </message>
    <message>
        <source>rapporto L/G (portata acqua / portata aria) troppo grande per essere calcolato, fuori dal campo da %1 a %2: controllare le portate</source>
        <translation>L/G ratio (water flow / air flow) too large to be calculated, outside the range from %1 to %2: check the flows</translation>
    </message>
    <message>
        <source>punto di prova: con L/G %1 l'aria uscente dai ventilatori sarebbe oltre il campo di calcolo dell'aria umida: controllare L/G, portate e potenze dei ventilatori</source>
        <translation>test point: with L/G %1 the air leaving the fans would be beyond the range of the moist-air properties: check L/G, flows and fan powers</translation>
    </message>
    <message>
        <source>punto di prova fuori portata: l'aria raggiunge la saturazione (hw - ha &lt;= 0) con questo rapporto L/G</source>
        <translation>test point out of reach: the air reaches saturation (hw - ha &lt;= 0) with this L/G ratio</translation>
    </message>
    <message>
        <source>punto di progetto: con L/G %1 l'aria uscente dai ventilatori sarebbe oltre il campo di calcolo dell'aria umida: controllare L/G, portate e potenze dei ventilatori</source>
        <translation>design point: with L/G %1 the air leaving the fans would be beyond the range of the moist-air properties: check L/G, flows and fan powers</translation>
    </message>
    <message>
        <source>punto di progetto fuori portata: l'aria raggiunge la saturazione (hw - ha &lt;= 0) con questo rapporto L/G</source>
        <translation>design point out of reach: the air reaches saturation (hw - ha &lt;= 0) with this L/G ratio</translation>
    </message>
    <message>
        <source>portata e range devono essere positivi</source>
        <translation>flow and range must be positive</translation>
    </message>
    <message>
        <source>punto ripetuto (stessa portata, range e bulbo umido)</source>
        <translation>repeated point (same flow, range and wet bulb)</translation>
    </message>
    <message>
        <source>avviso: bulbo umido di prova %1 fuori dai punti delle curve (%2): valore estrapolato</source>
        <translation>warning: test wet bulb %1 outside the curves' points (%2): value extrapolated</translation>
    </message>
    <message>
        <source>avviso: range di prova %1 fuori dai punti delle curve (%2): valore estrapolato</source>
        <translation>warning: test range %1 outside the curves' points (%2): value extrapolated</translation>
    </message>
    <message>
        <source>avviso: acqua fredda di prova %1 fuori dai punti delle curve (%2): valore estrapolato</source>
        <translation>warning: test cold water %1 outside the curves' points (%2): value extrapolated</translation>
    </message>
    <message>
        <source>avviso: portata corretta %1 fuori dai punti delle curve (%2): valore estrapolato</source>
        <translation>warning: corrected flow %1 outside the curves' points (%2): value extrapolated</translation>
    </message>
    <message>
        <source>percorso dell'aria troppo lungo per il diagramma: %1 punti</source>
        <translation>air path too long for the chart: %1 points</translation>
    </message>
    <message>
        <source>curve di prestazione: portata prevista %1 kg/h, corretta %2 kg/h, capacità %3 %</source>
        <translation>performance curves: predicted flow %1 kg/h, corrected %2 kg/h, capability %3 %</translation>
    </message>
    <message>
        <source>impossibile scrivere il file temporaneo delle righe scartate: %1</source>
        <translation>cannot write the temporary file of the skipped rows: %1</translation>
    </message>
    <message>
        <source>l'acqua fredda (%1 °C) deve superare il bulbo umido (%2 °C)</source>
        <translation>the cold water (%1 °C) must be above the wet bulb (%2 °C)</translation>
    </message>
    <message>
        <source>bulbo umido: %1</source>
        <translation>wet bulb: %1</translation>
    </message>
    <message>
        <source>acqua calda (fredda + range): %1</source>
        <translation>hot water (cold + range): %1</translation>
    </message>
    <message>
        <source>temperatura acqua calda: %1</source>
        <translation>hot water temperature: %1</translation>
    </message>
    <message>
        <source>curve di prestazione: l'acqua fredda letta %1 (%2 °C) fuori dal campo tra il bulbo umido di prova (%3 °C) e %4 °C: le curve non si possono estrapolare fin qui</source>
        <translation>performance curves: the cold water read %1 (%2 °C) is outside the range from the test wet bulb (%3 °C) to %4 °C: the curves cannot be extrapolated this far</translation>
    </message>
    <message>
        <source>curve di prestazione: l'acqua fredda letta %1 (%2 °C) fuori dal campo tra il bulbo umido di prova (%3 °C) e %4 °C: le curve non si possono estrapolare fin qui; controllare che le portate delle curve siano nell'unità di quelle di progetto e prova</source>
        <translation>performance curves: the cold water read %1 (%2 °C) is outside the range from the test wet bulb (%3 °C) to %4 °C: the curves cannot be extrapolated this far; check that the curves' flows are in the unit of the design and test flows</translation>
    </message>
    <message>
        <source>alla portata corretta</source>
        <translation>at the corrected flow</translation>
    </message>
    <message>
        <source>alla portata %1</source>
        <translation>at the flow %1</translation>
    </message>
    <message>
        <source>carico termico (carico): %1</source>
        <translation>heat load (carico): %1</translation>
    </message>
    <message>
        <source>%1 kW, deve essere oltre 0 e fino a 1e9 kW</source>
        <translation>%1 kW, it must be above 0 and up to 1e9 kW</translation>
    </message>
    <message>
        <source>manca %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>Per l'aiuto: torre-cli --help</source>
        <translation>For help: torre-cli --help</translation>
    </message>
    <message>
        <source>La casella "%1": %2. Elaborazione non eseguita: C e m restano invariati</source>
        <translation>The box "%1": %2. Nothing processed: C and m stay unchanged</translation>
    </message>
    <message>
        <source>"%1" (progetto): %2</source>
        <translation>"%1" (design): %2</translation>
    </message>
    <message>
        <source>"%1" (prova): %2</source>
        <translation>"%1" (test): %2</translation>
    </message>
    <message>
        <source>"%1" (%2): %3</source>
        <translation>"%1" (%2): %3</translation>
    </message>
    <message>
        <source>curve di prestazione, riga %1, "%2": %3</source>
        <translation>performance curves, row %1, "%2": %3</translation>
    </message>
    <message>
        <source>%1 (progetto): %2</source>
        <translation>%1 (design): %2</translation>
    </message>
    <message>
        <source>%1 (prova): %2</source>
        <translation>%1 (test): %2</translation>
    </message>
    <message>
        <source>il valore "" non è un numero (usare il punto come separatore decimale)</source>
        <translation>the value "" is not a number (use the point as decimal separator)</translation>
    </message>
    <message>
        <source>temperatura di bulbo umido di %1 °C fuori dal campo di calcolo, da -10 a 60 °C</source>
        <translation>wet-bulb temperature of %1 °C outside the calculation range, from -10 to 60 °C</translation>
    </message>
    <message>
        <source>Modello torre:</source>
        <translation>Tower model:</translation>
    </message>
    <message>
        <source>modello:</source>
        <translation>model:</translation>
    </message>
    <message>
        <source>carico %1 kW, setpoint %2 °C, %3</source>
        <translation>heat load %1 kW, set point %2 °C, %3</translation>
    </message>
    <message>
        <source>carico %1 kW, setpoint %2 °C</source>
        <translation>heat load %1 kW, set point %2 °C</translation>
    </message>
    <message>
        <source>carico %1 kW, %2</source>
        <translation>heat load %1 kW, %2</translation>
    </message>
    <message>
        <source>acqua in ingresso fissa, %1</source>
        <translation>fixed inlet water, %1</translation>
    </message>
    <message>
        <source>antigelo a %1 °C, %2</source>
        <translation>freeze guard at %1 °C, %2</translation>
    </message>
    <message>
        <source>ventilatori a velocità variabile (aria minima %1), potenza %2 kW</source>
        <translation>variable-speed fans (minimum air %1), fan power %2 kW</translation>
    </message>
    <message>
        <source>ventilatori a ciclo (aria a ventilatori fermi %1), potenza %2 kW</source>
        <translation>cycling fans (air with the fans off %1), fan power %2 kW</translation>
    </message>
    <message>
        <source>ventilatori senza controllo, potenza %1 kW</source>
        <translation>fans without control, fan power %1 kW</translation>
    </message>
    <message>
        <source>--%1 vuole un numero: %2</source>
        <translation>--%1 needs a number: %2</translation>
    </message>
    <message>
        <source>il file : non esiste!</source>
        <translation>the file : does not exist!</translation>
    </message>
</context>
</TS>
