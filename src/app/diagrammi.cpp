#include "app/acquisizione.h"
#include "piattaforma/errori.h"

namespace torre {

void TForm2::fai_grafico() { throw errore_programma("non ancora disponibile"); }

} // namespace torre
