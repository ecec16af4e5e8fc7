// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/errori_file.h"

#include <cerrno>
#include <cstring>

namespace torre {

testo testo_percorso(const std::string& percorso) {
    return latino(percorso);
}

std::string descrizione_errore_sistema(int numero) {
    switch (numero) {
    case ENOENT:
        return "file o cartella inesistente";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case EISDIR:
        return latino("è una cartella, non un file");
    case ENOTDIR:
        return latino("un elemento del percorso non è una cartella");
    case ENOSPC:
        return "spazio esaurito sul disco";
    case EROFS:
        return "disco in sola lettura";
    case EIO:
        return "errore di ingresso/uscita del dispositivo";
    case ENAMETOOLONG:
        return "nome del file troppo lungo";
    case EDQUOT:
        return "quota del disco superata";
    case EBUSY:
        return "file in uso";
    default:
        return latino(std::strerror(numero));
    }
}

errore_file errore_su_file(const std::string& azione, const std::string& percorso, int numero) {
    return errore_file(azione + " il file " + testo_percorso(percorso) + ": " +
                       descrizione_errore_sistema(numero));
}

} // namespace torre
