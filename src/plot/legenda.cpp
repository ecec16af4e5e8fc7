#include "plot/legenda.h"

#include "plot/dispositivo.h"
#include "plot/stato_grafico.h"

namespace torre {

void scrivi_legenda(const std::vector<voce_legenda>& voci) {
    auto& s = stato_grafico;
    const in_coordinate_dispositivo in_dispositivo;
    const double cw = s.larghezza_carattere, ch = s.altezza_carattere;
    // The line scrivi_titolo writes on; a canvas text hangs from it, a DXF text stands on it,
    // and the stroke goes through the middle of the text.
    const double riga = s.origine_y - 4 * ch;
    const double mezzo = s.dispositivo_corrente == dispositivo_dxf ? riga + 0.5 * ch : riga - ch;
    double x = s.margine_sinistro + 0.5 * s.larghezza_dispositivo;
    for (const voce_legenda& v : voci) {
        imposta_colore(v.colore);
        segmento(x, mezzo, x + 3 * cw, mezzo);
        scrivi_testo(v.nome, x + 3 * cw, riga);
        x += (static_cast<double>(v.nome.size()) + 8) * cw;
    }
    imposta_colore(0);
}

} // namespace torre
