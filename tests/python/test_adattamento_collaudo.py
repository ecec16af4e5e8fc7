# SPDX-License-Identifier: GPL-3.0-or-later
"""The characteristic's fit against `torre-cli elabora`, the acceptance test against
`torre-cli collaudo`."""
import itertools

import numpy as np
import pytest

import torre
from conftest import TORRE1, cli, cli_errore


def test_punti_e_adattamento_come_elabora():
    d = cli("elabora", TORRE1)
    colonne = {k: np.array([p[k] for p in d["punti"]]) for k in d["punti"][0]}
    v = torre.valuta_punto(colonne["t_ingresso_acqua_C"], colonne["t_uscita_acqua_C"],
                           colonne["t_bulbo_umido_C"], colonne["portata_acqua_kg_s"],
                           colonne["portata_aria_kg_s"])
    for campo, chiave in (("lg", "rapporto_LG"), ("ntu", "NTU"),
                          ("h_in", "entalpia_aria_ingresso_kJ_kg"),
                          ("h_out", "entalpia_aria_uscita_kJ_kg"), ("range", "range_C"),
                          ("t_aria_uscita", "t_aria_uscita_C"), ("potenzialita", "potenzialita_kW")):
        assert getattr(v, campo).tolist() == colonne[chiave].tolist(), campo
    f = torre.adatta_caratteristica(v.lg, v.ntu)
    assert (f.c, f.m) == (d["torre"]["C"], d["torre"]["m"])
    assert (f.r2, f.media) == (d["R2"], d["differenza_media_percento"])
    assert (f.lg_minimo, f.lg_massimo) == (d["LG_minimo"], d["LG_massimo"])
    assert f.ntu_fit.tolist() == colonne["NTU_interpolato"].tolist()
    assert f.errore.tolist() == colonne["errore_percento"].tolist()


@pytest.mark.parametrize("lg, ntu, tipo, messaggio", [
    ([0.8, 1.0, 1.2], [1.3, -1.2, 1.0], ValueError, "impossibile calcolare C e m: il punto 2"),
    ([1.0, 1.0], [1.3, 1.2], ValueError, None),
    ([1.0, 1.2], [1.3], ValueError, "lg, ntu: 2 valori di L/G e 1 di NTU"),
    ([], [], ValueError, "numero di punti da adattare fuori dai limiti 1..900: 0"),
])
def test_adattamento_rifiuta(lg, ntu, tipo, messaggio):
    with pytest.raises(tipo) as e:
        torre.adatta_caratteristica(lg, ntu)
    assert str(e.value).startswith(messaggio or "")
    assert str(e.value)


def test_punto_misurato_rifiuta():
    with pytest.raises(ValueError, match="^aria: portata aria nulla"):
        torre.valuta_punto(38, 23, 22, 8, 0)
    with pytest.raises(ValueError, match="^thu: l'acqua in uscita a 40 °C non è più fredda"):
        torre.valuta_punto(38, 40, 22, 8, 10)


PROGETTO = (100000, 38, 29, 24, 30, 75)
PROVE = [
    dict(prova=(100000, 38, 28.6, 24, 30, 75), m=-0.6, tiraggio="indotto", tolleranza=0),
    dict(prova=(95000, 37.5, 29.4, 24.6, 31, 72, 99500), m=-0.7, tiraggio="forzato",
         tolleranza=2),
    dict(prova=(104000, 38.2, 29.8, 23.5, 28, 80), m=-0.55, tiraggio="indotto", tolleranza=0),
]


def punto_cli(p):
    valori = list(p[:6]) + ([p[6] / 1000] if len(p) == 7 else [])
    return ",".join(map(str, valori))


@pytest.mark.parametrize("caso", PROVE)
def test_collaudo_come_cli(caso):
    d = cli("collaudo", "--progetto", punto_cli(PROGETTO), "--prova", punto_cli(caso["prova"]),
            "--lg-progetto", 1.3, "--m", caso["m"], "--tiraggio", caso["tiraggio"],
            "--tolleranza", caso["tolleranza"])
    prova = torre.PuntoCollaudo(*caso["prova"][:6],
                                *[torre.pressione_da_kpa(d["prova"]["pressione_kPa"])])
    e = torre.collaudo(PROGETTO, prova, 1.3, caso["m"], caso["tiraggio"], caso["tolleranza"])
    assert e.lg_prova == d["lg_prova"]
    assert e.kavl_prova.kavl == d["kavl_prova"]
    assert e.kavl_prova.hw.tolist() == [n["hw_kJ_kg"] for n in d["nodi_prova"]]
    assert (e.kavl_somma_prova, e.kavl_progetto) == (d["kavl_somma_prova"], d["kavl_progetto"])
    assert (e.lg_capacita, e.kavl_capacita) == (d["lg_capacita"], d["kavl_capacita"])
    assert e.capacita == d["capacita_percento"]
    assert e.deviazione_fredda == d["deviazione_acqua_fredda_C"]
    assert e.soddisfa == d["soddisfa_progetto"]
    assert tuple(e.aria_prova) == tuple(d["aria_prova"].values())


def test_scostamenti_come_cli():
    prova = (96000, 37, 28.6, 24.8, 30, 80)
    d = cli("collaudo", "--progetto", punto_cli(PROGETTO), "--prova", punto_cli(prova),
            "--lg-progetto", 1.3, "--m", -0.6, "--limiti", "0.5,,5,3,,1")
    s = torre.scostamenti(PROGETTO, prova, [0.5, None, 5, 3, None, 1])
    assert [tuple(x) for x in s] == [tuple(x.values()) for x in d["scostamenti"]]
    assert any(x.superato for x in s)


def test_curve_di_prestazione_come_cli(tmp_path):
    righe = [(q, r, t, round(t + 1.5 + 0.15 * r + 2 * q / 1e5 - 0.03 * (t - 24) + 0.002 * r * r, 3))
             for q, r, t in itertools.product([80000, 100000, 120000], [6, 9, 12], [20, 24, 28])]
    f = tmp_path / "curve.csv"
    f.write_text("portata,range,tbu,fredda\n" + "".join(f"{q},{r},{t},{c}\n" for q, r, t, c in righe))
    prova = (100000, 38, 28.6, 24, 30, 75)
    d = cli("collaudo", "--progetto", punto_cli(PROGETTO), "--prova", punto_cli(prova),
            "--lg-progetto", 1.3, "--curve", f)
    e = torre.prestazione(np.array(righe), PROGETTO, prova, 1.3)
    assert e.portate.tolist() == d["portate"] and e.fredde.tolist() == d["fredde_C"]
    assert (e.portata_prevista, e.portata_corretta) == (d["portata_prevista"],
                                                        d["portata_corretta"])
    assert (e.fredda_prevista, e.deviazione_fredda) == (d["fredda_prevista_C"],
                                                        d["deviazione_acqua_fredda_C"])
    assert (e.capacita, e.soddisfa) == (d["capacita_percento"], d["soddisfa_progetto"])
    assert e.avvisi == d["avvisi"]
    # Too few flows: the command line's message.
    f.write_text("portata,range,tbu,fredda\n" + "".join(f"{q},{r},{t},{c}\n"
                                                         for q, r, t, c in righe[:18]))
    messaggio = cli_errore("collaudo", "--progetto", punto_cli(PROGETTO), "--prova",
                           punto_cli(prova), "--lg-progetto", 1.3, "--curve", f)
    with pytest.raises(ValueError) as err:
        torre.prestazione(righe[:18], PROGETTO, prova, 1.3)
    assert str(err.value) in messaggio


@pytest.mark.parametrize("argomenti, messaggio", [
    (dict(prova=(100000, 38, 23, 24, 30, 75)), None),
    (dict(tiraggio="misto"), 'tiraggio: "misto" non è "indotto" né "forzato"'),
    (dict(prova=(1, 2, 3)), "prova: servono 6 o 7 valori"),
    (dict(tolleranza=100), None),
])
def test_collaudo_rifiuta(argomenti, messaggio):
    a = dict(progetto=PROGETTO, prova=(100000, 38, 28.6, 24, 30, 75), lg_progetto=1.3,
             m=-0.6) | argomenti
    with pytest.raises(ValueError) as e:
        torre.collaudo(**a)
    assert str(e.value).startswith(messaggio or "")
    assert str(e.value)
