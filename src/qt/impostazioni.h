// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop program remembers between runs (QSettings, ~/.config/torre/torre.conf):
// the last folder of each kind of file dialog, the last ten towers, the main window's place.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace torre::impostazioni {

inline constexpr int massimo_recenti = 10;

QString ultima_cartella(const QString& dialogo);
void ricorda_cartella(const QString& dialogo, const QString& file_scelto);

// The towers opened or saved last, most recent first.
QStringList torri_recenti();
void aggiungi_torre_recente(const QString& percorso);
void dimentica_torri_recenti();

QByteArray geometria(const QString& finestra);
void ricorda_geometria(const QString& finestra, const QByteArray& g);

} // namespace torre::impostazioni
