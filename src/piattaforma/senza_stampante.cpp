// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/senza_stampante.h"

namespace torre {
namespace {

const char* nessuna = "nessuna stampante predefinita: impossibile stampare";

} // namespace

testo senza_stampante_rapporto() {
    return latino(std::string(nessuna) +
                  ".\nSalvare il rapporto in un file RTF (\"File rtf\" nella finestra principale, "
                  "\"SU FILE\" in Elaborazione) e stamparlo da un altro programma, oppure "
                  "configurare una stampante predefinita.");
}

testo senza_stampante_grafico() {
    return latino(std::string(nessuna) +
                  ".\nSalvare il diagramma come disegno DXF (\"dxf\") o come immagine PNG, SVG "
                  "o PDF (\"immagine\") e stamparlo da un altro programma, oppure configurare "
                  "una stampante predefinita.");
}

} // namespace torre
