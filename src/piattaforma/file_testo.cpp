// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/file_testo.h"

#include "numeric/righe.h"
#include "piattaforma/errori_file.h"
#include "piattaforma/lettore_righe.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torre {
namespace {

// Closes the descriptor on every path out.
struct descrittore {
    int fd = -1;
    ~descrittore() {
        if (fd >= 0) ::close(fd);
    }
};

// A new temporary file beside `percorso` (same folder, so a rename replaces the target on
// the same file system), with a short name: a target whose name is near the system's limit
// must still be savable. Gives the descriptor, or -1 with errno set, and the name.
int crea_temporaneo_accanto(const std::string& percorso, std::string& nome) {
    const auto barra = percorso.rfind('/');
    nome = (barra == std::string::npos ? std::string() : percorso.substr(0, barra + 1)) +
           ".torre-XXXXXX";
    return ::mkstemp(nome.data());
}

// The file a path names once its symbolic links are followed, so that saving through a link
// replaces the link's target and keeps the link. A dangling link names the file it would
// create; a loop is left to the system's own error.
std::string destinazione(const std::string& percorso) {
    std::string p = percorso;
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string bersaglio(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
        const ssize_t n = ::readlink(p.c_str(), bersaglio.data(), bersaglio.size());
        if (n < 0) return p;
        bersaglio.resize(static_cast<std::size_t>(n));
        const auto barra = p.rfind('/');
        p = bersaglio.front() == '/' || barra == std::string::npos
                ? bersaglio
                : p.substr(0, barra + 1) + bersaglio;
    }
    return p;
}

// Why a file cannot be put at `percorso`, as an error number; 0 when it can: not a folder,
// not a file the user may not write.
int ostacolo_scrittura(const std::string& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (::access(percorso.c_str(), W_OK) != 0) return errno;
    return 0;
}

} // namespace

bool puo_creare_file(const std::string& richiesto) {
    if (richiesto.empty()) return false;
    const std::string percorso = destinazione(richiesto);
    if (ostacolo_scrittura(percorso) != 0) return false;
    std::string prova;
    const int fd = crea_temporaneo_accanto(percorso, prova);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(prova.c_str());
    return true;
}

bool esiste_percorso(const std::string& percorso) {
    struct stat st {};
    return ::stat(percorso.c_str(), &st) == 0;
}

namespace {

// The next block of the file into `blocco`: its length, 0 at the end.
std::size_t leggi_blocco(const descrittore& f, const std::string& percorso, char* blocco,
                         std::size_t n) {
    for (;;) {
        const ssize_t letti = ::read(f.fd, blocco, n);
        if (letti >= 0) return static_cast<std::size_t>(letti);
        if (errno != EINTR) throw errore_su_file("impossibile leggere", percorso, errno);
    }
}

} // namespace

std::vector<std::string> leggi_righe(const std::string& percorso, std::size_t massimo,
                                     std::size_t lunghezza) {
    descrittore f;
    f.fd = apri_file_regolare(percorso);
    divisore_righe righe(massimo, lunghezza);
    char blocco[65536];
    while (!righe.completo()) {
        const std::size_t letti = leggi_blocco(f, percorso, blocco, sizeof blocco);
        if (letti == 0) break;
        righe.aggiungi(std::string_view(blocco, letti));
    }
    return righe.termina();
}

std::string leggi_contenuto(const std::string& percorso, std::size_t massimo) {
    descrittore f;
    f.fd = apri_file_regolare(percorso);
    std::string contenuto;
    char blocco[65536];
    while (const std::size_t letti = leggi_blocco(f, percorso, blocco, sizeof blocco)) {
        contenuto.append(blocco, letti);
        if (contenuto.size() > massimo)
            throw errore_file("impossibile leggere il file " + testo_percorso(percorso) +
                              latino(": è più grande di ") + std::to_string(massimo) +
                              " byte, troppo per un file di questo tipo");
    }
    return contenuto;
}

void scrivi_file_sicuro(const std::string& richiesto, const std::string& contenuto) {
    const std::string percorso = destinazione(richiesto);
    if (const int ostacolo = ostacolo_scrittura(percorso))
        throw errore_su_file("impossibile scrivere", richiesto, ostacolo);
    struct stat st {};

    std::string temporaneo;
    descrittore f;
    f.fd = crea_temporaneo_accanto(percorso, temporaneo);
    if (f.fd < 0) throw errore_su_file("impossibile creare", richiesto, errno);

    auto fallisci = [&](int numero) {
        ::unlink(temporaneo.c_str());
        return errore_su_file("impossibile scrivere", richiesto, numero);
    };
    // A replaced file keeps its permissions; a new one gets the usual ones.
    mode_t modo = 0666;
    if (::stat(percorso.c_str(), &st) == 0) {
        modo = st.st_mode & 07777;
    } else {
        mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo &= ~maschera;
    }
    if (::fchmod(f.fd, modo) != 0) throw fallisci(errno);

    const char* dati = contenuto.data();
    std::size_t resto = contenuto.size();
    while (resto > 0) {
        ssize_t scritti = ::write(f.fd, dati, resto);
        if (scritti < 0) {
            if (errno == EINTR) continue;
            throw fallisci(errno);
        }
        dati += scritti;
        resto -= static_cast<std::size_t>(scritti);
    }
    if (::fsync(f.fd) != 0) throw fallisci(errno);
    int chiuso = ::close(f.fd);
    f.fd = -1;
    if (chiuso != 0) throw fallisci(errno);
    if (::rename(temporaneo.c_str(), percorso.c_str()) != 0) throw fallisci(errno);
}

} // namespace torre
