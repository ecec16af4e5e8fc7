# SPDX-License-Identifier: GPL-3.0-or-later
"""The rating against `torre-cli calcola`, over arrays, with threads, and its refusals."""
import numpy as np
import pytest

import torre
from conftest import TORRE1, cli

# Grid inputs (torre-cli options) and the site pressure in kPa (None: the program's own).
CASI = [
    dict(),
    dict(tbu=10, thin=40),
    dict(tbu=30, tbs=33, thin=32),  # a range below 1 °C, sought more finely
    dict(tbu=24, thin=35, acqua=12000),  # L/G beyond the tower's points
    dict(tbu=-5, thin=15, acqua=2000, aria=9000),
    dict(tbu=20, thin=45, pressione=85.0),
]


def ingressi_cli(caso):
    d = cli("calcola", "--torre", TORRE1,
            *[x for k, v in caso.items() if k != "pressione" for x in (f"--{k}", v)],
            *(("--pressione", caso["pressione"]) if "pressione" in caso else ()))
    return d


@pytest.mark.parametrize("caso", CASI)
def test_rating_come_calcola(caso, tc12):
    d = ingressi_cli(caso)
    i, r = d["ingressi"], d["risultati"]
    pressione = torre.pressione_da_kpa(d["pressione_kPa"])
    v = torre.rating(i["t_bulbo_umido_C"], i["t_ingresso_acqua_C"], i["portata_acqua_kg_h"],
                     i["portata_aria_kg_h"], pressione=pressione, **tc12)
    assert v.range == r["range_C"]
    assert v.thu == r["t_uscita_acqua_C"]
    assert v.t_aria_uscita == r["t_aria_uscita_C"]
    assert v.potenza_kw == r["potenzialita_kW"]
    assert v.lg == r["rapporto_LG"]
    assert v.ntu == r["NTU_torre"]
    assert v.limitato == bool(r["range_limitato_saturazione"])
    assert v.fuori_campo == bool(r["LG_fuori_campo_punti"])


def test_rating_di_un_altra_torre(tmp_path):
    # A tower file whose C is another: the module's c and m are the file's.
    righe = TORRE1.read_bytes().split(b"\r\n")
    righe[2], righe[3] = b"20", b"-0.55"
    altra = tmp_path / "alta.tor"
    altra.write_bytes(b"\r\n".join(righe))
    d = cli("calcola", "--torre", altra, "--acqua", 9000, "--aria", 3000)
    v = torre.rating(24, 35, 9000, 3000, 20, -0.55)
    assert (v.range, v.thu, v.limitato) == (d["risultati"]["range_C"],
                                            d["risultati"]["t_uscita_acqua_C"],
                                            bool(d["risultati"]["range_limitato_saturazione"]))


def ore(n, seme=1):
    g = np.random.default_rng(seme)
    tbu = g.uniform(-5, 28, n)
    return tbu, tbu + g.uniform(0.5, 20, n), g.uniform(2000, 12000, n), g.uniform(3000, 8000, n)


@pytest.mark.parametrize("n", [1, 7, 5000])  # 5000: split over the threads
def test_rating_su_array_uguale_al_ciclo(n, tc12):
    tbu, thin, acqua, aria = ore(n)
    v = torre.rating(tbu, thin, acqua, aria, **tc12)
    for i in range(n):
        uno = torre.rating(float(tbu[i]), float(thin[i]), float(acqua[i]), float(aria[i]), **tc12)
        for campo, valore in zip(v._fields, uno):
            assert getattr(v, campo)[i] == valore, (i, campo)
    for campo in v._fields:
        assert getattr(v, campo).shape == (n,)
    un_filo = torre.rating(tbu, thin, acqua, aria, fili=1, **tc12)
    for a, b in zip(v, un_filo):
        np.testing.assert_array_equal(a, b)


def test_rating_trasmette_le_forme(tc12):
    # A grid of wet bulbs by water flows, with numbers for the rest.
    tbu = np.array([[10.0], [20.0], [25.0]])
    acqua = np.array([5000.0, 7000.0])
    v = torre.rating(tbu, 35, acqua, 4950, **tc12)
    assert v.thu.shape == (3, 2)
    assert v.thu[2, 1] == torre.rating(25, 35, 7000, 4950, **tc12).thu
    assert isinstance(torre.rating(np.float64(24), 35, 7000, 4950, **tc12).thu, float)


@pytest.mark.parametrize("argomenti, messaggio", [
    (dict(tbu=36, thin=35), "\"acqua in ingresso\" (35) deve superare \"bulbo umido\" (36): "
                            "l'acqua non si raffredda sotto il bulbo umido"),
    (dict(tbu=24, thin=70), "\"acqua in ingresso\": temperatura di 70 °C fuori dal campo di "
                            "calcolo dell'aria umida, valido da -10 a 60 °C"),
    (dict(acqua=0), "\"portata acqua\": portata massica acqua nulla: impossibile calcolare L/G; "
                    "la portata deve essere maggiore di 0 e al massimo 1000000000 kg/h"),
    (dict(aria=-1), "\"portata aria\": portata massica aria di -1 kg/h non ammessa; la portata "
                    "deve essere maggiore di 0 e al massimo 1000000000 kg/h"),
    (dict(pressione=20000), "pressione di 20 kPa fuori dal campo del modello termico, da 50 a "
                            "110 kPa"),
    (dict(c=-1), "c: la costante C della torre deve essere un numero positivo, non -1"),
])
def test_rating_rifiuta_con_il_messaggio_del_programma(argomenti, messaggio):
    a = dict(tbu=24, thin=35, acqua=7000, aria=4950, c=1.1991, m=-0.6468) | argomenti
    with pytest.raises(ValueError) as e:
        torre.rating(**a)
    assert str(e.value) == messaggio


def test_rating_su_array_rifiuta_il_primo_elemento_sbagliato(tc12):
    tbu, thin, acqua, aria = ore(6000, seme=2)
    tbu[4500] = 40.0  # in another thread's share
    tbu[150] = thin[150] + 1
    with pytest.raises(ValueError, match=r"^elemento 150: \"acqua in ingresso\" \(28\.4766\d*\) deve superare"):
        torre.rating(tbu, thin, acqua, aria, **tc12)
    griglia = np.full((2, 3), 24.0)
    griglia[1, 2] = -30
    with pytest.raises(ValueError, match=r"^elemento \(1, 2\): \"bulbo umido\": temperatura di -30 °C fuori"):
        torre.rating(griglia, 35, 7000, 4950, **tc12)


def test_rating_non_finito_e_un_errore_aritmetico():
    with pytest.raises(ArithmeticError, match="NTU della torre non finito"):
        torre.rating(24, 35, 7000, 4950, 1e300, 500)


def test_ogni_funzione_ha_la_sua_firma_e_help_rating_elenca_i_campi():
    pubbliche = [n for n in dir(torre) if not n.startswith("_") and callable(getattr(torre, n))
                 and not isinstance(getattr(torre, n), type)]
    assert len(pubbliche) > 30
    for nome in pubbliche:
        assert getattr(torre, nome).__doc__.startswith(nome + "("), nome
    import pydoc
    aiuto = pydoc.render_doc(torre.rating, renderer=pydoc.plaintext)
    assert "-> Valutazione" in aiuto and "kg/h" in aiuto and "°C" in aiuto
    for campo in torre.Valutazione._fields:
        assert f"  {campo} " in aiuto, campo
    assert torre.Valutazione.thu.__doc__ == "outlet water temperature, °C"
