# SPDX-License-Identifier: GPL-3.0-or-later
"""Psychrometrics and the Merkel sum against the values torre-cli reports, over arrays
element by element, and their refusals."""
import numpy as np
import pytest

import torre
from conftest import TORRE1, cli

KAVL = [(26.67, 32.22, 21.11, 1.2), (29.0, 38.0, 24.0, 1.3), (12.0, 20.0, 5.0, 0.7)]


@pytest.mark.parametrize("opzioni", [(), ("--tbu", 12, "--thin", 41, "--pressione", 92.5)])
def test_passi_e_range_come_calcola(opzioni):
    d = cli("calcola", "--torre", TORRE1, *opzioni)
    i, r = d["ingressi"], d["risultati"]
    p = torre.pressione_da_kpa(d["pressione_kPa"])
    tbu, thin, lg = i["t_bulbo_umido_C"], i["t_ingresso_acqua_C"], r["rapporto_LG"]
    s = torre.cerca_range(tbu, thin, r["NTU_torre"], lg, p)
    assert (s.range, s.t_aria_uscita) == (r["range_C"], r["t_aria_uscita_C"])
    passi = torre.passi_merkel(thin, s.range, tbu, lg, p)
    attesi = [(q["t_acqua_C"], q["entalpia_satura_kJ_kg"], q["entalpia_aria_kJ_kg"], q["t_aria_C"],
               q["NTU_parziale"], q["NTU_cumulato"]) for q in d["passi_merkel"]]
    assert [tuple(q) for q in passi] == attesi
    assert torre.somma_merkel(thin, s.range, tbu, lg, p) == (passi[-1].ntu, True)
    # The psychrometrics the report is made of.
    assert torre.entalpia_satura(tbu, p) == r["entalpia_aria_ingresso_kJ_kg"]
    assert torre.ur_da_tbu_tbs(i["t_bulbo_secco_C"], tbu, p) == \
        r["umidita_relativa_aria_ingresso_percento"]
    assert torre.entalpia_satura([q.tw for q in passi], p).tolist() == [q[1] for q in attesi]
    # Above the cold end the air's temperature is that of saturated air of its enthalpy.
    assert torre.temperatura_da_entalpia([q.ha for q in passi[1:]], p).tolist() == \
        [q[3] for q in attesi[1:]]


@pytest.mark.parametrize("duty", KAVL)
def test_psicrometria_atc_come_kavl(duty):
    fredda, calda, tbu, lg = duty
    d = cli("kavl", "--fredda", fredda, "--calda", calda, "--tbu", tbu, "--lg", lg)
    t = np.array([n["t_C"] for n in d["nodi"]])
    assert torre.entalpia_satura_atc(t).tolist() == [n["hw_kJ_kg"] for n in d["nodi"]]


@pytest.mark.parametrize("tiraggio", ["indotto", "forzato"])
def test_psicrometria_atc_come_l_aria_del_collaudo(tiraggio):
    d = cli("collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
            "100000,38,28.6,24.5,31,75,95", "--lg-progetto", 1.3, "--m", -0.6, "--tiraggio",
            tiraggio)
    for punto in ("progetto", "prova"):
        a, q = d["aria_" + punto], d[punto]
        p = torre.pressione_da_kpa(q["pressione_kPa"])
        if tiraggio == "indotto":  # the leaving air, saturated
            assert torre.titolo_saturazione_atc(a["t_C"], p) == a["titolo_g_kg"]
        else:  # the entering air, of the point's dry and wet bulb
            assert a["t_C"] == q["tbs_C"]
            assert torre.titolo_da_bulbi_atc(q["tbs_C"], q["tbu_C"], p) == a["titolo_g_kg"]
        assert torre.densita_atc(a["titolo_g_kg"], a["t_C"], p) == a["densita_kg_m3"]
        assert torre.volume_specifico_atc(a["titolo_g_kg"], a["t_C"], p) == a["volume_m3_kg"]


@pytest.mark.parametrize("opzione, valore, funzione", [
    ("--altitudine", 800, torre.pressione_da_altitudine),
    ("--altitudine", -400, torre.pressione_da_altitudine),
    ("--pressione", 89.87, torre.pressione_da_kpa),
])
def test_pressione_del_sito_come_cli(opzione, valore, funzione):
    d = cli("kavl", "--fredda", 29, "--calda", 38, "--tbu", 24, "--lg", 1.3, opzione, valore)
    assert funzione(valore) / 1000 == d["pressione_kPa"]
    if opzione == "--altitudine":
        assert torre.pressione_standard_kpa(valore) == pytest.approx(d["pressione_kPa"], rel=1e-15)


def test_bulbo_umido_come_anno(tmp_path):
    f = tmp_path / "meteo.csv"
    f.write_text("tbs,ur\n20,50\n-3.5,90\n35.2,17\n0,100\n")
    d = cli("anno", f, "--pressione", 97)
    tbs = np.array([o["t_bulbo_secco_C"] for o in d["ore"]])
    ur = np.array([o["umidita_relativa_percento"] for o in d["ore"]])
    assert torre.tbu_da_tbs_ur(tbs, ur, 97000.0).tolist() == \
        [o["t_bulbo_umido_C"] for o in d["ore"]]


# Every function over arrays, with inputs each element of which it takes.
g = np.random.default_rng(3)
T = g.uniform(0, 45, 3000)
X = g.uniform(1, 8, 3000)
P = g.uniform(80000, 105000, 3000)
FUNZIONI = [
    (torre.pressione_saturazione, (T,)), (torre.titolo_saturazione, (T, P)),
    (torre.titolo_da_ur, (X * 10, T, P)), (torre.umidita_relativa, (X, T + 10, P)),
    (torre.entalpia_aria, (X, T)), (torre.entalpia_satura, (T, P)),
    (torre.tbs_da_tbu_ur, (T, X * 10, P)), (torre.ur_da_tbu_tbs, (T + 5, T, P)),
    (torre.temperatura_da_entalpia, (T * 3 + 20, P)), (torre.tbu_da_tbs_ur, (T, X * 10, P)),
    (torre.pressione_saturazione_atc, (T,)), (torre.fattore_aumento_atc, (T, P)),
    (torre.titolo_saturazione_atc, (T, P)), (torre.entalpia_atc, (X, T)),
    (torre.entalpia_satura_atc, (T, P)), (torre.volume_specifico_atc, (X, T, P)),
    (torre.densita_atc, (X, T, P)), (torre.titolo_da_bulbi_atc, (T + 5, T, P)),
    (torre.temperatura_satura_atc, (T * 3 + 20, P)),
    (torre.pressione_standard_kpa, (X * 500,)), (torre.pressione_da_altitudine, (X * 500,)),
    (torre.pressione_da_kpa, (X + 90,)),
    (torre.kavl_somma, (T, T + 5, T - 3, X / 4)),
    (lambda *a: torre.somma_merkel(*a).ntu, (T + 5, X, T - 3, X / 4)),
    (lambda *a: torre.cerca_range(*a).range, (T - 3, T + 5, X / 5, X / 4)),
]


@pytest.mark.parametrize("funzione, argomenti", FUNZIONI)
def test_su_array_uguale_al_ciclo(funzione, argomenti):
    tutti = funzione(*argomenti)
    assert tutti.shape == T.shape
    uno_a_uno = [funzione(*(float(a[i]) for a in argomenti)) for i in range(T.size)]
    assert all(isinstance(v, float) for v in uno_a_uno)
    assert tutti.tolist() == uno_a_uno


@pytest.mark.parametrize("funzione, argomenti", FUNZIONI[:22])
def test_un_valore_non_numerico_e_rifiutato_col_suo_nome(funzione, argomenti):
    # NaN (an empty cell read by NumPy) or an infinity is refused, never carried into a result.
    for k, valore in enumerate((np.nan, np.inf)):
        guasti = [a.copy() for a in argomenti]
        guasti[k % len(guasti)][7] = valore
        with pytest.raises(ValueError, match=r"^elemento 7: \w+: valore non numerico \((nan|inf)\)$"):
            funzione(*guasti)


@pytest.mark.parametrize("chiamata, tipo, messaggio", [
    (lambda: torre.entalpia_satura(-20), ValueError,
     "temperatura di -20 °C fuori dal campo di calcolo dell'aria umida, valido da -10 °C in "
     "su: controllare le temperature di bulbo umido e dell'acqua"),
    (lambda: torre.pressione_saturazione(float("nan")), ValueError,
     "t: valore non numerico (nan)"),
    (lambda: torre.tbu_da_tbs_ur(20, float("nan")), ValueError, "ur: valore non numerico (nan)"),
    (lambda: torre.tbu_da_tbs_ur(20, 120), ValueError,
     "umidità relativa fuori campo 0 … 100 %: 120.0"),
    (lambda: torre.titolo_saturazione(20, 20000), ValueError,
     "pressione: 20000 Pa fuori dal campo da 50000 a 110000 Pa"),
    (lambda: torre.pressione_da_altitudine(9000), ValueError, None),
    (lambda: torre.cerca_range(36, 35, 1.0, 1.4), ValueError,
     "tbu: la temperatura di bulbo umido 36 non inferiore a quella dell'acqua in ingresso 35"),
    (lambda: torre.cerca_range(24, 35, 0, 1.4), ValueError,
     "ntu: deve essere un numero positivo, non 0"),
    (lambda: torre.somma_merkel(35, 50, 24, 1.4), ValueError,
     "thin - range: temperatura di -15 °C fuori dal campo di calcolo dell'aria umida, valido "
     "da -10 a 60 °C"),
    (lambda: torre.somma_merkel(35, 8, 24, 5000), ValueError,
     "lg: rapporto L/G (portata acqua / portata aria) di 5000 fuori dal campo da 0.001 a "
     "1000: controllare le portate"),
    (lambda: torre.entalpia_satura([20, 30, -15]), ValueError, "elemento 2: temperatura di -15"),
])
def test_rifiuti_con_il_messaggio_del_programma(chiamata, tipo, messaggio):
    with pytest.raises(tipo) as e:
        chiamata()
    if messaggio:
        assert str(e.value).startswith(messaggio)
    assert str(e.value)  # every refusal says why
