#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A tower over a year of weather, with the module torre, NumPy and Matplotlib.

    python3 anno_python.py METEO.csv [GRAFICO.png] [--c C --m M] [--thin T]
                                     [--acqua KG_H] [--aria KG_H] [--pressione PA]
                                     [--limite T]

METEO.csv has a header naming its columns, separated by ",": `tbu`, or `tbs` and `ur`
(dry bulb °C, relative humidity %), and optionally `thin`, `acqua`, `aria` for each hour;
what a row leaves out comes from the options (the program's defaults: the main grid's
35 °C, 7000 and 4950 kg/h, and the tower TC-12 of torre1.tor). Prints the summary of the
run and draws the outlet water over the hours and its duration curve into GRAFICO.png.
"""
import argparse
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed: the picture goes to a file
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import torre  # noqa: E402

# The tower TC-12 (dati/torre1.tor): its characteristic and the L/G range of its points.
TORRE_TC12 = dict(c=1.1991, m=-0.6468, lg_minimo=0.8, lg_massimo=1.8)


def leggi_meteo(percorso):
    """The file's columns as arrays of floats, by name (an empty cell reads as NaN)."""
    dati = np.genfromtxt(percorso, delimiter=",", names=True, dtype=float, encoding="utf-8")
    dati = np.atleast_1d(dati)
    return {nome: dati[nome] for nome in dati.dtype.names}


def valuta(colonne, thin=35.0, acqua=7000.0, aria=4950.0, pressione=torre.pressione_atmosferica,
           limite=None, torre_caratteristica=TORRE_TC12):
    """The year rated: the wet bulb from dry bulb and humidity where the file has no tbu."""
    motivi = {}  # why a row's wet bulb could not be had, by row
    if "tbu" in colonne:
        tbu = colonne["tbu"]
    else:
        tbs, ur = colonne["tbs"], colonne["ur"]
        tbu = np.full(tbs.shape, np.nan)
        # A row with a missing or impossible value keeps NaN, which the rating sets aside,
        # and the program's reason for it.
        buone = ((tbs >= torre.temperatura_minima) & (tbs <= torre.temperatura_massima)
                 & (ur >= 0) & (ur <= 100))
        tbu[buone] = torre.tbu_da_tbs_ur(tbs[buone], ur[buone], pressione)
        for i in np.flatnonzero(~buone):
            try:
                torre.tbu_da_tbs_ur(float(tbs[i]), float(ur[i]), pressione)
            except (ValueError, ArithmeticError) as e:
                motivi[i] = str(e)
    esito = torre.anno(tbu, colonne.get("thin", thin), colonne.get("acqua", acqua),
                       colonne.get("aria", aria), pressione=pressione, limite=limite,
                       **torre_caratteristica)
    for i, motivo in motivi.items():
        esito.motivi[i] = motivo
    return esito


def disegna(esito, percorso_png, titolo):
    """Outlet water hour by hour, and the hours above each outlet temperature."""
    ore = np.arange(esito.thu.size)
    figura, (sopra, sotto) = plt.subplots(2, 1, figsize=(9, 7), constrained_layout=True)
    sopra.plot(ore[esito.valutata], esito.thu[esito.valutata], lw=0.5, color="tab:blue")
    sopra.set(title=titolo, xlabel="ora", ylabel="acqua in uscita [°C]")
    durata = np.sort(esito.thu[esito.valutata])[::-1]
    sotto.plot(np.arange(1, durata.size + 1), durata, color="tab:red")
    sotto.set(title="curva di durata", xlabel="ore con acqua in uscita sopra la temperatura",
              ylabel="acqua in uscita [°C]")
    for asse in (sopra, sotto):
        asse.grid(alpha=0.3)
    figura.savefig(percorso_png, dpi=100)
    plt.close(figura)


def stampa_riepilogo(esito):
    r = esito.riepilogo
    print(f"ore valutate: {r.ore}")
    print(f"ore scartate: {r.scartate}")
    if r.ore:
        print(f"acqua in uscita minima/media/massima [°C]: "
              f"{r.thu_minima:.2f} / {r.thu_media:.2f} / {r.thu_massima:.2f}")
    print(f"ore sopra il limite: {r.ore_sopra_limite}")
    print(f"energia [MWh]: {r.energia_mwh:.3f}")
    for i, motivo in enumerate(esito.motivi):
        if motivo:
            print(f"ora {i + 1} scartata: {motivo}")


def main(argomenti=None):
    p = argparse.ArgumentParser(description="Una torre su un anno di meteo.")
    p.add_argument("meteo")
    p.add_argument("grafico", nargs="?", default="anno.png")
    p.add_argument("--c", type=float, default=TORRE_TC12["c"])
    p.add_argument("--m", type=float, default=TORRE_TC12["m"])
    p.add_argument("--thin", type=float, default=35.0)
    p.add_argument("--acqua", type=float, default=7000.0)
    p.add_argument("--aria", type=float, default=4950.0)
    p.add_argument("--pressione", type=float, default=torre.pressione_atmosferica)
    p.add_argument("--limite", type=float, default=None)
    a = p.parse_args(argomenti)
    caratteristica = dict(TORRE_TC12, c=a.c, m=a.m)
    try:
        esito = valuta(leggi_meteo(a.meteo), a.thin, a.acqua, a.aria, a.pressione, a.limite,
                       caratteristica)
    except (OSError, ValueError, ArithmeticError) as e:
        print(f"{a.meteo}: {e}", file=sys.stderr)
        return 1
    stampa_riepilogo(esito)
    disegna(esito, a.grafico, f"{a.meteo}: {esito.riepilogo.ore} ore")
    return 0


if __name__ == "__main__":
    sys.exit(main())
