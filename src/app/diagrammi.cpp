#include "app/acquisizione.h"
#include "app/diagrammi.h"
#include "piattaforma/errori.h"

namespace torre {

void TForm2::fai_grafico() { throw errore_programma("non ancora disponibile"); }
void mostra_entalpia() {}
void calcola_serie() {}
void disegna_entalpia() {}
void disegna_serie() {}

} // namespace torre
