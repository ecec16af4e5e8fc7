#include "app/acquisizione.h"
#include "piattaforma/errori.h"

namespace torre {

void TForm2::calcola() { throw errore_programma("non ancora disponibile"); }

} // namespace torre
