# SPDX-License-Identifier: GPL-3.0-or-later
"""A year of hours against `torre-cli anno`, and the example of docs/esempi run as a user
runs it."""
import importlib.util
import subprocess
import sys

import numpy as np
import pytest

import torre
from conftest import SORGENTI, cli

ESEMPIO = SORGENTI / "docs" / "esempi" / "anno_python.py"


def confronta(esito, d, righe_dati):
    """The module's hours and summary are the command's: same hours rated, same numbers."""
    riga_di = {riga: i for i, riga in enumerate(righe_dati)}
    valutate = [riga_di[o["riga"]] for o in d["ore"]]
    assert np.flatnonzero(esito.valutata).tolist() == valutate
    for campo, chiave in (("range", "range_C"), ("thu", "t_uscita_acqua_C"),
                          ("t_aria_uscita", "t_aria_uscita_C"), ("potenza_kw", "potenzialita_kW"),
                          ("lg", "rapporto_LG"), ("ntu", "NTU_torre"),
                          ("limitato", "range_limitato_saturazione"),
                          ("fuori_campo", "LG_fuori_campo_punti")):
        assert getattr(esito, campo)[valutate].tolist() == [o[chiave] for o in d["ore"]], campo
    r, atteso = esito.riepilogo, d["riepilogo"]
    assert (r.ore, r.scartate, r.ore_sopra_limite) == (atteso["ore"], atteso["righe_scartate"],
                                                       atteso.get("ore_sopra_limite", 0))
    assert (r.thu_minima, r.thu_media, r.thu_massima) == (
        atteso["t_uscita_acqua_minima_C"], atteso["t_uscita_acqua_media_C"],
        atteso["t_uscita_acqua_massima_C"])
    assert r.energia_mwh == atteso["energia_MWh"]


def test_anno_come_cli(tmp_path, tc12):
    g = np.random.default_rng(5)
    n = 3000
    tbu = np.round(g.uniform(-5, 28, n), 2)
    thin = np.round(tbu + g.uniform(1, 15, n), 2)
    acqua = np.round(g.uniform(3000, 11000, n))
    aria = np.round(g.uniform(4000, 7000, n))
    # Hours neither can rate: the wet bulb above the water, no water, outside the model.
    tbu[[7, 1500]] = thin[[7, 1500]] + 1
    acqua[20] = 0
    tbu[2999] = 75
    f = tmp_path / "ore.csv"
    np.savetxt(f, np.column_stack([tbu, thin, acqua, aria]), delimiter=",", fmt="%.2f",
               header="tbu,thin,acqua,aria", comments="")
    d = cli("anno", f, "--limite", 25, "--pressione", 98.2)
    p = torre.pressione_da_kpa(98.2)
    esito = torre.anno(tbu, thin, acqua, aria, pressione=p, limite=25, **tc12)
    confronta(esito, d, list(range(2, n + 2)))
    assert [i for i, m in enumerate(esito.motivi) if m] == [7, 20, 1500, 2999]
    assert esito.motivi[20].startswith("\"portata acqua\": portata massica acqua nulla")
    assert np.isnan(esito.thu[~esito.valutata]).all()
    # A year is the rating hour by hour, on one thread or on all.
    uno = torre.anno(tbu, thin, acqua, aria, pressione=p, limite=25, fili=1, **tc12)
    v = torre.rating(tbu[esito.valutata], thin[esito.valutata], acqua[esito.valutata],
                     aria[esito.valutata], pressione=p, **tc12)
    for campo in v._fields:
        assert getattr(esito, campo)[esito.valutata].tolist() == getattr(v, campo).tolist()
        np.testing.assert_array_equal(getattr(uno, campo), getattr(esito, campo))
    assert uno.riepilogo == esito.riepilogo


def test_anno_senza_ore_valutate(tc12):
    esito = torre.anno([40.0, 41.0], 35, 7000, 4950, **tc12)
    assert esito.riepilogo == (0, 2, None, None, None, 0, 0.0)
    assert esito.motivi[1].startswith("\"acqua in ingresso\" (35) deve superare \"bulbo umido\" (41)")


def esempio():
    voce = importlib.util.spec_from_file_location("anno_python", ESEMPIO)
    modulo = importlib.util.module_from_spec(voce)
    voce.loader.exec_module(modulo)
    return modulo


@pytest.fixture
def meteo(tmp_path):
    """A year of a temperate site as dry bulb and humidity, with two rows to set aside."""
    h = np.arange(8760)
    giorno = np.sin(2 * np.pi * (h % 24 - 9) / 24)
    tbs = 15 + 10 * np.sin(2 * np.pi * (h / 24 - 100) / 365) + 5 * giorno
    ur = 60 - 20 * giorno
    righe = [f"{a:.1f},{b:.0f}" for a, b in zip(tbs, ur)]
    righe[100] = "99.0,50"
    righe[5000] = "20.0,"
    f = tmp_path / "meteo.csv"
    f.write_text("tbs,ur\n" + "\n".join(righe) + "\n")
    return f


def test_esempio_come_cli(meteo, tmp_path):
    d = cli("anno", meteo)
    esito = esempio().valuta(esempio().leggi_meteo(meteo))
    confronta(esito, d, list(range(2, 8762)))
    assert not esito.valutata[[100, 5000]].any()
    assert esito.motivi[100] == ("temperatura di bulbo secco di 99 °C fuori dal campo del "
                                 "modello termico")
    with pytest.raises(ValueError) as e:  # an empty cell reads as NaN
        torre.tbu_da_tbs_ur(20.0, float("nan"))
    assert esito.motivi[5000] == str(e.value)


def test_esempio_disegna_il_png(meteo, tmp_path):
    png = tmp_path / "anno.png"
    r = subprocess.run([sys.executable, ESEMPIO, meteo, png, "--limite", "24"],
                       capture_output=True, text=True)
    assert r.returncode == 0, r.stderr
    assert "ore valutate: 8758" in r.stdout and "ora 101 scartata: " in r.stdout
    assert png.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n" and png.stat().st_size > 20000


def test_esempio_file_mancante(tmp_path):
    r = subprocess.run([sys.executable, ESEMPIO, tmp_path / "nessuno.csv"], capture_output=True,
                       text=True)
    assert r.returncode == 1 and "nessuno.csv" in r.stderr
