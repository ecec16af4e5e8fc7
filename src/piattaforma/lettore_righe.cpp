// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/lettore_righe.h"

#include "piattaforma/errori_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torre {
namespace {

constexpr std::size_t dimensione_buffer = 1 << 16;

// Reads into `dove` up to `n` bytes, again after an interruption; -1 with errno on error.
ssize_t leggi_da(int fd, char* dove, std::size_t n) {
    for (;;) {
        const ssize_t letti = ::read(fd, dove, n);
        if (letti >= 0 || errno != EINTR) return letti;
    }
}

// The first line feed in [p, fine), or null. A weather row is a few tens of bytes: eight at
// a time in a word, where a byte equal to '\n' becomes a zero and the lowest zero byte is
// found by the borrow of a subtraction, costs less than the library's call for so few.
const char* cerca_a_capo(const char* p, const char* fine) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t uni = 0x0101010101010101, alti = uni << 7, a_capo = uni * '\n';
        for (; fine - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t x = w ^ a_capo;
            // The flag of the first zero byte is right; a borrow may only raise flags after it.
            if (const std::uint64_t zeri = (x - uni) & ~x & alti; zeri != 0)
                return p + (std::countr_zero(zeri) >> 3);
        }
    }
    return static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fine - p)));
}

} // namespace

int apri_file_regolare(const std::string& percorso) {
    // Not blocking on open: a FIFO would wait for a writer forever.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw errore_su_file("impossibile aprire", percorso, errno);
    struct stat st {};
    int problema = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (problema == 0 && S_ISREG(st.st_mode)) return fd;
    ::close(fd);
    if (problema != 0) throw errore_su_file("impossibile leggere", percorso, problema);
    // A device or a FIFO may never end: only a regular file is read.
    throw errore_file("impossibile leggere il file " + testo_percorso(percorso) +
                      latino(": non è un file regolare"));
}

lettore_righe::lettore_righe(const std::string& p, std::size_t l)
    : percorso(p), lunghezza(l), fd(apri_file_regolare(p)), buffer(dimensione_buffer, '\0') {
    struct stat st {};
    if (::fstat(fd, &st) == 0) totali = static_cast<std::uint64_t>(st.st_size);
}

lettore_righe::~lettore_righe() {
    ::close(fd);
}

// Moves what is left to the front of the buffer and reads after it; false when nothing more
// came (the end of the file).
bool lettore_righe::riempi() {
    if (finito) return false;
    std::memmove(buffer.data(), buffer.data() + inizio, fine - inizio);
    fine -= inizio;
    inizio = 0;
    const ssize_t n = leggi_da(fd, buffer.data() + fine, buffer.size() - fine);
    if (n < 0) throw errore_su_file("impossibile leggere", percorso, errno);
    if (n == 0) finito = true;
    fine += static_cast<std::size_t>(n);
    return n > 0;
}

bool lettore_righe::prossima(std::string& riga) {
    riga.clear();
    return aggiungi_prossima(riga);
}

bool lettore_righe::aggiungi_prossima(std::string& righe) {
    const std::size_t base = righe.size(); // the line starts there
    // Two characters over the length kept: a carriage return before the line feed does not
    // make a line too long.
    const std::size_t tenuti = lunghezza + 2;
    for (;;) {
        const char* dati = buffer.data() + inizio;
        const char* a_capo = cerca_a_capo(dati, buffer.data() + fine);
        const std::size_t pezzo = a_capo ? static_cast<std::size_t>(a_capo - dati) : fine - inizio;
        righe.append(dati, std::min(pezzo, tenuti - (righe.size() - base)));
        inizio += pezzo;
        letti += pezzo;
        if (a_capo) {
            ++inizio;
            ++letti;
            break;
        }
        if (!riempi()) {
            if (righe.size() == base) return false;
            break; // a last line without its line feed
        }
    }
    if (righe.size() > base && righe.back() == '\r') righe.pop_back();
    if (righe.size() - base > lunghezza + 1) righe.resize(base + lunghezza + 1);
    return true;
}

std::uint64_t conta_righe(const std::string& percorso) {
    struct chiuso {
        int fd;
        ~chiuso() { ::close(fd); }
    } f{apri_file_regolare(percorso)};
    std::string buffer(dimensione_buffer, '\0');
    std::uint64_t righe = 0;
    char ultimo = '\n'; // of the file: a last line without its line feed counts too
    for (;;) {
        const ssize_t n = leggi_da(f.fd, buffer.data(), buffer.size());
        if (n < 0) throw errore_su_file("impossibile leggere", percorso, errno);
        if (n == 0) break;
        const char* p = buffer.data();
        const char* const fine = p + n;
        while ((p = static_cast<const char*>(
                    std::memchr(p, '\n', static_cast<std::size_t>(fine - p))))) {
            ++righe;
            ++p;
        }
        ultimo = buffer[static_cast<std::size_t>(n) - 1];
    }
    return righe + (ultimo != '\n' ? 1 : 0);
}

} // namespace torre
