# SPDX-License-Identifier: GPL-3.0-or-later
"""KaV/L and the demand curves against `torre-cli kavl` and `torre-cli domanda`."""
import numpy as np
import pytest

import torre
from conftest import cli, cli_errore

DUTY = [(26.67, 32.22, 21.11, 1.2), (29.0, 38.0, 24.0, 1.3), (12.0, 20.0, 5.0, 0.7),
        (30.0, 33.0, 27.0, 0.9)]


@pytest.mark.parametrize("duty", DUTY)
@pytest.mark.parametrize("kpa", [None, 88.0])
def test_kavl_come_cli(duty, kpa):
    fredda, calda, tbu, lg = duty
    pressione = ("--pressione", kpa) if kpa else ()
    d = cli("kavl", "--fredda", fredda, "--calda", calda, "--tbu", tbu, "--lg", lg, *pressione)
    p = torre.pressione_da_kpa(d["pressione_kPa"])
    k = torre.kavl_chebyshev(fredda, calda, tbu, lg, p, psicrometria="atc")
    assert k.kavl == d["kavl_chebyshev"] and k.raggiungibile
    for campo, chiave in (("t", "t_C"), ("hw", "hw_kJ_kg"), ("ha", "ha_kJ_kg"),
                          ("inverso", "inverso")):
        assert getattr(k, campo).tolist() == [n[chiave] for n in d["nodi"]]
    assert torre.kavl_somma(fredda, calda, tbu, lg, p) == d["kavl_somma"]


def test_kavl_su_array_uguale_al_ciclo():
    fredda, calda, tbu, lg = (np.array(c) for c in zip(*DUTY))
    for psicrometria in ("programma", "atc"):
        k = torre.kavl_chebyshev(fredda, calda, tbu, lg, psicrometria=psicrometria)
        assert k.t.shape == (len(DUTY), 4)
        for i, duty in enumerate(DUTY):
            uno = torre.kavl_chebyshev(*duty, psicrometria=psicrometria)
            assert k.kavl[i] == uno.kavl and k.hw[i].tolist() == uno.hw.tolist()


def test_kavl_fuori_portata_e_rifiuti():
    # The air line meets saturation: no number, and the flag says so.
    k = torre.kavl_chebyshev(26, 40, 25, 5)
    assert (k.kavl, k.raggiungibile) == (0.0, False)
    # A duty the rule cannot take: the command line's message.
    messaggio = cli_errore("kavl", "--fredda", 20, "--calda", 30, "--tbu", 21, "--lg", 1.2)
    with pytest.raises(ValueError) as e:
        torre.kavl_chebyshev(20, 30, 21, 1.2, psicrometria="atc")
    assert str(e.value) == messaggio
    with pytest.raises(ValueError, match='psicrometria: "ashrae" non è "programma" né "atc"'):
        torre.kavl_chebyshev(29, 38, 24, 1.3, psicrometria="ashrae")


@pytest.mark.parametrize("opzioni", [(), ("--tbu", 15, "--range", 10, "--pressione", 90)])
def test_curve_e_incroci_come_domanda(opzioni):
    d = cli("domanda", *opzioni)
    p = torre.pressione_da_kpa(d["pressione_kPa"])
    tbu, range_, metodo = d["tbu_C"], d["range_C"], "somma_dieci_passi"
    a = d["kavl_torre_coefficiente"]
    assert a == torre.calore_specifico_acqua * d["c"]
    for curva in d["curve"]:
        ap = curva["approccio_C"]
        c = torre.curva_domanda(tbu, range_, ap, 60, p, integrale=metodo)
        incrocio = torre.incrocio_domanda(tbu + ap, tbu + ap + range_, tbu, a, d["m"], p,
                                          integrale=metodo)
        assert incrocio == curva["lg_incrocio"]
        punti = [(q["lg"], q["kavl"]) for q in curva["punti"]]
        if incrocio is not None and incrocio > c.lg[-1]:  # the chart ends at the crossing
            assert punti.pop() == (incrocio, curva["kavl_incrocio"])
        assert list(zip(c.lg.tolist(), c.kavl.tolist())) == punti
        assert torre.kavl_domanda(tbu, range_, ap, c.lg, p, integrale=metodo).tolist() == \
            c.kavl.tolist()


def test_incrocio_su_array_e_senza_incrocio():
    fredda = np.array([26.0, 28.0, 30.0])
    lg = torre.incrocio_domanda(fredda, fredda + 9, 24, 5.0, -0.6)
    assert lg.tolist()[1] == torre.incrocio_domanda(28, 37, 24, 5.0, -0.6)
    # A line far above every demand meets none: None for a number, NaN in an array.
    assert torre.incrocio_domanda(28, 37, 24, 500.0, 0.0) is None
    assert np.isnan(torre.incrocio_domanda([28, 28], [37, 37], 24, 500.0, 0.0)).all()
    with pytest.raises(ValueError, match="^integrale: "):
        torre.kavl_domanda(24, 9, 4, 1.0, integrale="simpson")
