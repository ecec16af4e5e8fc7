// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user guide, opened with F1 from every window in the desktop's viewer for it.
#include <QString>
#include <vector>

class QWidget;

namespace torre {

class servizi_qt;

// The guide's file for the program in `cartella_programma`: the installed one in the data
// folder, otherwise the one in the sources the program was built from; empty when neither
// exists.
QString file_guida(const QString& cartella_programma);

// F1 on each window opens the guide; a guide that is missing or that nothing can show is
// reported in a message naming the file.
void aggiungi_guida(servizi_qt& servizi, const std::vector<QWidget*>& finestre);

} // namespace torre
