#include "cli/progresso.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <unistd.h>

namespace torre::cli {
namespace {

void disegna(std::size_t fatte, std::size_t totale) {
    constexpr int larghezza = 40;
    const int piene = static_cast<int>(larghezza * fatte / (totale ? totale : 1));
    std::fprintf(stderr, "\r[%-*s] %zu/%zu ore", larghezza, std::string(piene, '#').c_str(), fatte,
                 totale);
}

} // namespace

std::vector<ora_valutata> valuta_con_progresso(const std::vector<ora_meteo>& ore,
                                               const torre_oraria& t) {
    if (!isatty(STDERR_FILENO)) return valuta_anno(ore, t);
    std::atomic<std::size_t> fatte{0};
    auto lavoro = std::async(std::launch::async, [&] { return valuta_anno(ore, t, 0, &fatte); });
    using namespace std::chrono;
    const auto inizio = steady_clock::now();
    bool disegnata = false; // the bar is on the terminal
    while (lavoro.wait_for(milliseconds(100)) != std::future_status::ready) {
        if (steady_clock::now() - inizio < seconds(1)) continue;
        disegna(fatte.load(), ore.size());
        disegnata = true;
    }
    if (disegnata) {
        disegna(ore.size(), ore.size());
        std::fputc('\n', stderr);
    }
    return lavoro.get();
}

} // namespace torre::cli
