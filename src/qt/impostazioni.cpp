// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/impostazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace torre::impostazioni {

QString ultima_cartella(const QString& dialogo) {
    return QSettings().value(QStringLiteral("cartelle/") + dialogo).toString();
}

void ricorda_cartella(const QString& dialogo, const QString& file_scelto) {
    QSettings().setValue(QStringLiteral("cartelle/") + dialogo,
                         QFileInfo(file_scelto).absolutePath());
}

QStringList torri_recenti() {
    return QSettings().value(QStringLiteral("torri_recenti")).toStringList();
}

void aggiungi_torre_recente(const QString& percorso) {
    const QString assoluto = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    QStringList elenco = torri_recenti();
    elenco.removeAll(assoluto);
    elenco.prepend(assoluto);
    while (elenco.size() > massimo_recenti) elenco.removeLast();
    QSettings().setValue(QStringLiteral("torri_recenti"), elenco);
}

void dimentica_torri_recenti() {
    QSettings().remove(QStringLiteral("torri_recenti"));
}

QByteArray geometria(const QString& finestra) {
    return QSettings().value(QStringLiteral("geometria/") + finestra).toByteArray();
}

void ricorda_geometria(const QString& finestra, const QByteArray& g) {
    QSettings().setValue(QStringLiteral("geometria/") + finestra, g);
}

} // namespace torre::impostazioni
