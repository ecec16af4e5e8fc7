#pragma once
// The four windows of the program, created at start-up in this order and alive until it
// ends, and the start-up itself.
#include "app/acquisizione.h"
#include "app/risultati.h"
#include "database/form_database.h"
#include "plot/grafgen.h"

#include <string>

namespace torre {

extern TForm2* Form2;
extern TForm8* Form8;
extern TForm3* Form3;
extern TForm4* Form4;

// Records the program's folder (from the path of the program file) and creates the windows
// in the order TForm2, TForm8, TForm3, TForm4, with every shared record at its start value.
void avvia_programma(const std::string& percorso_programma);

// Destroys the windows.
void termina_programma();

} // namespace torre
