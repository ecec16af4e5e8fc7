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
        return latino("file o cartella inesistente");
    case EACCES:
    case EPERM:
        return latino("permesso negato");
    case EISDIR:
        return latino("è una cartella, non un file");
    case ENOTDIR:
        return latino("un elemento del percorso non è una cartella");
    case ENOSPC:
        return latino("spazio esaurito sul disco");
    case EROFS:
        return latino("disco in sola lettura");
    case EIO:
        return latino("errore di ingresso/uscita del dispositivo");
    case ENAMETOOLONG:
        return latino("nome del file troppo lungo");
    case EDQUOT:
        return latino("quota del disco superata");
    case EBUSY:
        return latino("file in uso");
    default:
        return latino(std::strerror(numero));
    }
}

errore_file errore_su_file(const std::string& azione, const std::string& percorso, int numero) {
    return errore_file(azione + " il file " + testo_percorso(percorso) + ": " +
                       descrizione_errore_sistema(numero));
}

} // namespace torre
