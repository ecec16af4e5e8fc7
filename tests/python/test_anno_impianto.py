# SPDX-License-Identifier: GPL-3.0-or-later
"""A year as the plant runs the tower (torre.anno_impianto): against `torre-cli anno` with the
same options on the same weather, bit for bit; the vectorised call against single hours; and
what the plant's modes promise (the heat is the load, the set point held with the least air,
the months add up to the year)."""
import math
import re

import numpy as np
import pytest

import torre
from conftest import TORRE1, cli, cli_errore

CP_ACQUA = torre.calore_specifico_acqua  # kJ/(kg K)
TOLLERANZA_SETPOINT = 0.01  # °C, the set point's own


def meteo(n, seme=11):
    """A temperate site, hour by hour from 1 January: a cold winter (frost at night) and
    summer afternoons too warm for a 24 °C set point. Texts as the CSV holds them, and the
    numbers they read as."""
    g = np.random.default_rng(seme)
    h = np.arange(n)
    giorno = np.sin(2 * np.pi * (h % 24 - 9) / 24)
    tbs = np.clip(12 + 13 * np.sin(2 * np.pi * (h / 24 - 110) / 365) + 5 * giorno
                  + g.normal(0, 1.5, n), -9, 45)
    ur = np.clip(70 - 20 * giorno + g.normal(0, 5, n), 20, 98)
    tbu = torre.tbu_da_tbs_ur(tbs, ur)
    testi_tbs = [f"{x:.2f}" for x in tbs]
    testi_tbu = [f"{min(u, s):.2f}" for u, s in zip(tbu, np.round(tbs, 2))]
    carico = [f"{x:.1f}" for x in 38 + 10 * np.sin(2 * np.pi * h / 24) + g.uniform(-4, 4, n)]
    return dict(tbu=testi_tbu, tbs=testi_tbs, carico=carico)


def numeri(testi):
    return np.array([float(t) if t else math.nan for t in testi])


def scrivi_csv(percorso, colonne):
    nomi = list(colonne)
    righe = [",".join(v) for v in zip(*(colonne[k] for k in nomi))]
    percorso.write_text(",".join(nomi) + "\n" + "\n".join(righe) + "\n")


# Module arguments and the command line's options for them.
OPZIONI = {"carico": "--carico", "setpoint": "--setpoint", "ventilatori": "--ventilatori",
           "potenza_ventilatori": "--potenza-ventilatori", "aria_minima": "--aria-minima",
           "aria_naturale": "--aria-naturale", "metodo": "--metodo", "deriva": "--deriva",
           "cicli": "--cicli", "limite": "--limite", "thin": "--thin", "acqua": "--acqua",
           "aria": "--aria"}


def opzioni_cli(regole):
    o = []
    for k, v in regole.items():
        if k == "acqua_minima":
            o += ["--antigelo", "--acqua-minima", v]
        elif k == "pressione_kpa":
            o += ["--pressione", v]
        else:
            o += [OPZIONI[k], v]
    return o


# The hours' columns of the command line and of the module (the flags as 0/1 there).
COLONNE = [("t_ingresso_acqua_C", "thin"), ("range_C", "range"), ("t_uscita_acqua_C", "thu"),
           ("t_aria_uscita_C", "t_aria_uscita"), ("potenzialita_kW", "potenza_kw"),
           ("rapporto_LG", "lg"), ("NTU_torre", "ntu"),
           ("range_limitato_saturazione", "limitato"), ("LG_fuori_campo_punti", "fuori_campo"),
           ("evaporazione_kg_h", "evaporazione_kg_h"), ("spurgo_kg_h", "spurgo_kg_h"),
           ("reintegro_kg_h", "reintegro_kg_h"), ("mese", "mese"), ("calore_kW", "calore_kW"),
           ("frazione_aria", "frazione_aria"),
           ("potenza_ventilatori_kW", "potenza_ventilatori_kW"),
           ("sopra_setpoint", "sopra_setpoint"), ("gelo", "gelo")]
# The sums of a period.
SOMME = [("t_uscita_acqua_minima_C", "thu_minima"), ("t_uscita_acqua_media_C", "thu_media"),
         ("t_uscita_acqua_massima_C", "thu_massima"), ("ore_sopra_setpoint", "ore_sopra_setpoint"),
         ("ore_gelo", "ore_gelo"), ("energia_MWh", "energia_mwh"),
         ("energia_ventilatori_MWh", "energia_ventilatori_mwh"),
         ("evaporazione_m3", "evaporazione_m3"), ("deriva_m3", "deriva_m3"),
         ("spurgo_m3", "spurgo_m3"), ("reintegro_m3", "reintegro_m3"),
         ("reintegro_m3_MWh", "reintegro_m3_mwh")]


def bit(valori):
    """Values as their bits, NaN for None: equal bits are the same double."""
    a = np.array([math.nan if v is None else v for v in valori], dtype=float)
    return a.view(np.uint64).tolist()


def confronta(esito, d):
    """The module's hours, reasons, summary and months are the command's, bit for bit."""
    valutate = [o["riga"] - 2 for o in d["ore"]]
    assert np.flatnonzero(esito.valutata).tolist() == valutate
    assert [(s["riga"] - 2, s["motivo"]) for s in d["scartate"]] == [
        (i, m) for i, m in enumerate(esito.motivi) if m]
    colonne = 0
    for chiave, campo in COLONNE:
        if chiave not in d["ore"][0]:
            continue  # the fixed inlet prints no plant columns
        colonne += 1
        modulo = getattr(esito, campo)[valutate]
        assert bit(modulo.astype(float)) == bit([o[chiave] for o in d["ore"]]), campo
    assert colonne >= 12
    r, atteso = esito.riepilogo, d["riepilogo"]
    assert (r.ore, r.scartate) == (atteso["ore"], atteso["righe_scartate"])
    assert r.ore_sopra_limite == atteso.get("ore_sopra_limite", 0)
    for chiave, campo in SOMME:
        if chiave in atteso:
            assert bit([getattr(r, campo)]) == bit([atteso[chiave]]), campo
    for mese, atteso in zip(r.mesi, d.get("mesi", [])):
        assert (mese.mese, mese.ore) == (atteso["mese"], atteso["ore"])
        for chiave, campo in SOMME:
            assert bit([getattr(mese, campo)]) == bit([atteso[chiave]]), (mese.mese, campo)


# Each mode, with the hours of the year it is run over ("ore": the load column of the file).
CASI = [
    pytest.param(dict(carico=40), 20000, id="carico"),  # past a stretch, the year again
    pytest.param(dict(carico=40, setpoint=24, potenza_ventilatori=5.5, acqua_minima=5,
                      limite=25), 8760, id="setpoint-variabile-antigelo"),
    pytest.param(dict(carico="ore", setpoint=23, ventilatori="ciclo", aria_naturale=15,
                      potenza_ventilatori=4), 8760, id="carico-orario-ciclo"),
    pytest.param(dict(carico=35, setpoint=24, ventilatori="nessuno", deriva=0.02, cicli=6,
                      pressione_kpa=95.5, acqua=8000), 8760, id="nessuno-acqua-pressione"),
    pytest.param(dict(thin=33, acqua_minima=8, aria_minima=30, potenza_ventilatori=3), 8760,
                 id="ingresso-fisso-antigelo"),
    pytest.param(dict(thin=35, limite=24), 8760, id="ingresso-fisso"),
    pytest.param(dict(metodo="poppe", carico=40, setpoint=24, potenza_ventilatori=5), 240,
                 id="poppe"),
]


@pytest.fixture(scope="module")
def caratteristiche(tc12):
    poppe = cli("elabora", TORRE1)["poppe"]
    return {"merkel": tc12, "poppe": dict(tc12, c=poppe["c"], m=poppe["n"])}


def argomenti_modulo(regole, colonne, caratteristiche):
    """The module's arguments for the same run as the command line's options and file."""
    a = dict(regole)
    a.pop("pressione_kpa", None)
    if "pressione_kpa" in regole:
        a["pressione"] = torre.pressione_da_kpa(regole["pressione_kpa"])
    if a.get("carico") == "ore":
        a["carico"] = numeri(colonne["carico"])
    return dict(tbu=numeri(colonne["tbu"]), tbs=numeri(colonne["tbs"]),
                thin=a.pop("thin", None), acqua=a.pop("acqua", 7000.0), aria=a.pop("aria", 4950.0),
                **caratteristiche[regole.get("metodo", "merkel")], **a)


@pytest.mark.parametrize("regole,ore", CASI)
def test_come_torre_cli_anno(regole, ore, tmp_path, caratteristiche):
    colonne = meteo(ore)
    if regole.get("carico") == "ore":
        # Hours the command line sets aside by their load: missing, none, negative, too much.
        for k, testo in ((5, ""), (300, "0"), (4000, "-3"), (6001, "900")):
            colonne["carico"][k] = testo
    else:
        del colonne["carico"]
    f = tmp_path / "meteo.csv"
    scrivi_csv(f, colonne)
    opzioni = opzioni_cli({k: v for k, v in regole.items() if v != "ore"})
    d = cli("anno", f, *opzioni)
    esito = torre.anno_impianto(**argomenti_modulo(regole, colonne, caratteristiche))
    confronta(esito, d)
    if regole.get("carico") == "ore":
        assert [i for i, m in enumerate(esito.motivi) if m] == [5, 300, 4000, 6001]
        assert esito.motivi[6001].startswith("carico di 900.0 kW: il range di ")


# Modes for the single hours: each field of hour k of the vectorised call is that of the
# call for hour k alone.
MODI = [dict(carico=40, setpoint=24, potenza_ventilatori=5.5, acqua_minima=5),
        dict(carico=40, setpoint=23, ventilatori="ciclo", potenza_ventilatori=4),
        dict(thin=34, acqua_minima=6, potenza_ventilatori=2, deriva=0.01, cicli=5)]


@pytest.mark.parametrize("modo", MODI, ids=["variabile", "ciclo", "ingresso-fisso"])
def test_vettore_come_ore_singole(modo, tc12):
    colonne = meteo(8760)
    g = np.random.default_rng(2)
    scelte = np.sort(g.choice(8760, 60, replace=False))
    tbu, tbs = numeri(colonne["tbu"])[scelte], numeri(colonne["tbs"])[scelte]
    tbs[::7] = math.nan  # no dry bulb: the air saturated at the wet bulb
    acqua = g.uniform(5000, 9000, 60)
    mesi = scelte * 12 // 8760 + 1
    a = dict(modo, thin=modo.get("thin"), **tc12)
    tutte = torre.anno_impianto(tbu, acqua=acqua, aria=4950.0, tbs=tbs, mesi=mesi, **a)
    assert tutte.valutata.all()
    assert tutte.gelo.any() or "thin" in modo
    for k in range(60):
        una = torre.anno_impianto(float(tbu[k]), acqua=float(acqua[k]), aria=4950.0,
                                  tbs=None if math.isnan(tbs[k]) else float(tbs[k]),
                                  mesi=int(mesi[k]), **a)
        for campo in tutte._fields[:-2]:
            assert bit([getattr(tutte, campo)[k]]) == bit([getattr(una, campo)]), (k, campo)
        assert una.motivi == [""] and una.riepilogo.ore == 1
    # On one thread or on all, over a run longer than a stretch of hours.
    lunghe = numeri(meteo(17000)["tbu"])
    uno = torre.anno_impianto(lunghe, fili=1, acqua=7000.0, aria=4950.0, **a)
    tutti = torre.anno_impianto(lunghe, acqua=7000.0, aria=4950.0, **a)
    for campo in tutti._fields[:-2]:
        np.testing.assert_array_equal(getattr(uno, campo), getattr(tutti, campo))
    assert uno.riepilogo == tutti.riepilogo and tutti.riepilogo.ore == 17000


@pytest.fixture(scope="module")
def anno_meteo():
    colonne = meteo(8760)
    return numeri(colonne["tbu"]), numeri(colonne["tbs"])


def test_il_calore_e_il_carico(anno_meteo, tc12):
    tbu, tbs = anno_meteo
    carico = np.random.default_rng(4).uniform(20, 70, tbu.size)
    acqua = 7000.0
    e = torre.anno_impianto(tbu, None, acqua, 4950.0, carico=carico, tbs=tbs, **tc12)
    assert e.valutata.all()
    # The load's range within the range solver's tolerance, so the heat within cp × water ×
    # that; the hot water above the cold by the rating's range.
    kw_per_grado = CP_ACQUA * acqua / 3600
    assert np.abs(e.calore_kW - carico).max() <= kw_per_grado * TOLLERANZA_SETPOINT
    np.testing.assert_allclose(e.calore_kW, kw_per_grado * e.range, rtol=1e-12)
    np.testing.assert_allclose(e.thin - e.thu, e.range, atol=1e-9)
    assert (e.frazione_aria == 1).all() and np.isnan(e.potenza_ventilatori_kW).all()
    assert not e.sopra_setpoint.any()
    np.testing.assert_array_equal(e.gelo, tbu < 0)  # full air: the fans always run
    assert e.riepilogo.energia_mwh == pytest.approx(carico.sum() / 1000, rel=1e-4)


def test_setpoint_tenuto_con_l_aria_che_basta(anno_meteo, tc12):
    tbu, tbs = anno_meteo
    setpoint, potenza, minima = 24.0, 5.5, 35.0
    a = dict(carico=45.0, setpoint=setpoint, potenza_ventilatori=potenza, tbs=tbs, **tc12)
    e = torre.anno_impianto(tbu, None, 7000.0, 4950.0, aria_minima=minima, **a)
    piena = torre.anno_impianto(tbu, None, 7000.0, 4950.0, ventilatori="nessuno", **a)
    assert e.valutata.all() and piena.valutata.all()
    f = e.frazione_aria
    # Above the set point exactly where full air cannot hold it, and then at full air.
    np.testing.assert_array_equal(e.sopra_setpoint, piena.sopra_setpoint)
    sopra = e.sopra_setpoint
    assert 50 < sopra.sum() < 3000
    assert (f[sopra] == 1).all() and (e.thu[sopra] == piena.thu[sopra]).all()
    assert (piena.thu[sopra] > setpoint + TOLLERANZA_SETPOINT).all()
    # Where full air holds it: the set point, or colder at the least air.
    tenute = ~sopra & (f > minima / 100)
    ridotte = ~sopra & (f == minima / 100)
    assert tenute.sum() > 1000 and ridotte.sum() > 100
    assert np.abs(e.thu[tenute] - setpoint).max() <= TOLLERANZA_SETPOINT
    assert (e.thu[ridotte] <= setpoint + TOLLERANZA_SETPOINT).all()
    # Fan power ∝ air³; the hour is the rating at its hot water and air, and 3 % less air
    # misses the set point: no more power than needed.
    np.testing.assert_array_equal(e.potenza_ventilatori_kW, potenza * (f * f * f))
    k = np.flatnonzero(tenute & (f < 1))[::40]
    ora = torre.rating_metodo(tbu[k], e.thin[k], 7000.0, 4950.0 * f[k], tbs=tbs[k], **tc12)
    assert bit(ora.thu) == bit(e.thu[k]) and bit(ora.reintegro_kg_h) == bit(e.reintegro_kg_h[k])
    meno = torre.rating(tbu[k], e.thin[k], 7000.0, 4950.0 * f[k] * 0.97, **tc12)
    assert (meno.thu > setpoint + TOLLERANZA_SETPOINT).all()


def test_ciclo_e_antigelo(anno_meteo, tc12):
    tbu, tbs = anno_meteo
    setpoint, potenza, naturale = 27.5, 4.0, 28.0
    e = torre.anno_impianto(tbu, None, 7000.0, 4950.0, carico=40.0, setpoint=setpoint,
                            ventilatori="ciclo", aria_naturale=naturale, acqua_minima=5,
                            potenza_ventilatori=potenza, tbs=tbs, **tc12)
    quota = e.potenza_ventilatori_kW / potenza  # the share of the hour with the fans on
    in_ciclo = (quota > 0) & (quota < 1)
    assert in_ciclo.sum() > 1000 and (quota == 0).sum() > 100
    # Cycling: the mean cold water at the set point, the air the shares' mean.
    assert (e.thu[in_ciclo] == setpoint).all()
    np.testing.assert_allclose(e.frazione_aria, quota + (1 - quota) * naturale / 100, rtol=1e-12)
    # Fans off the whole hour: the natural draft alone holds the water at or below it.
    spente = quota == 0
    assert (e.thu[spente] <= setpoint).all() and (e.frazione_aria[spente] == naturale / 100).all()
    # Frost is flagged only while the fans run.
    np.testing.assert_array_equal(e.gelo, (tbu < 0) & (quota > 0))
    assert e.gelo.sum() > 0 and ((tbu < 0) & spente).sum() > 0


def test_antigelo_senza_carico(anno_meteo, tc12):
    tbu, tbs = anno_meteo
    thin = tbu + 10  # each hour's own inlet water
    e = torre.anno_impianto(tbu, thin, 7000.0, 4950.0, acqua_minima=8, aria_minima=20,
                            potenza_ventilatori=2, tbs=tbs, **tc12)
    libera = torre.anno_impianto(tbu, thin, 7000.0, 4950.0, tbs=tbs, **tc12)
    protette = libera.thu < 8 - TOLLERANZA_SETPOINT
    # The guard reduces the air to hold 8 °C, unless the least air leaves it colder.
    tenute = protette & (e.frazione_aria > 0.2)
    assert tenute.sum() > 500 and (protette & ~tenute).sum() > 500
    assert np.abs(e.thu[tenute] - 8).max() <= TOLLERANZA_SETPOINT
    assert (e.thu[protette] <= 8 + TOLLERANZA_SETPOINT).all()
    assert (e.frazione_aria[protette & ~tenute] == 0.2).all()
    # The other hours run as the fixed inlet does.
    assert bit(e.thu[~protette]) == bit(libera.thu[~protette])
    np.testing.assert_array_equal(e.gelo, tbu < 0)


def test_setpoint_piu_alto_meno_ventilatori_acqua_piu_calda(anno_meteo, tc12):
    tbu, tbs = anno_meteo
    riepiloghi = [torre.anno_impianto(tbu, None, 7000.0, 4950.0, carico=40.0, setpoint=s,
                                      potenza_ventilatori=5.0, tbs=tbs, **tc12).riepilogo
                  for s in (21.0, 23.0, 25.0, 27.0)]
    energie = [r.energia_ventilatori_mwh for r in riepiloghi]
    medie = [r.thu_media for r in riepiloghi]
    sopra = [r.ore_sopra_setpoint for r in riepiloghi]
    assert all(a > b for a, b in zip(energie, energie[1:])), energie
    assert all(a < b for a, b in zip(medie, medie[1:])), medie
    assert all(a >= b for a, b in zip(sopra, sopra[1:])), sopra


def test_i_mesi_sommano_l_anno(anno_meteo, tc12):
    tbu, tbs = anno_meteo
    e = torre.anno_impianto(tbu, None, 7000.0, 4950.0, carico=40.0, setpoint=24.0,
                            potenza_ventilatori=5.0, acqua_minima=5, tbs=tbs, **tc12)
    r, mesi = e.riepilogo, e.riepilogo.mesi
    assert [m.mese for m in mesi] == list(range(1, 13))
    # A year of 8760 hours from 1 January: the months' lengths, and each hour's own month.
    assert [m.ore for m in mesi] == [d * 24 for d in (31, 28, 31, 30, 31, 30, 31, 31, 30, 31,
                                                      30, 31)]
    assert e.mese[[0, 743, 744, 8759]].tolist() == [1, 1, 2, 12]
    for campo in ("ore", "ore_sopra_setpoint", "ore_gelo"):
        assert sum(getattr(m, campo) for m in mesi) == getattr(r, campo), campo
    for campo in ("energia_mwh", "energia_ventilatori_mwh", "evaporazione_m3", "deriva_m3",
                  "spurgo_m3", "reintegro_m3"):
        assert sum(getattr(m, campo) for m in mesi) == pytest.approx(getattr(r, campo),
                                                                     rel=1e-12), campo
    assert min(m.thu_minima for m in mesi) == r.thu_minima
    assert max(m.thu_massima for m in mesi) == r.thu_massima
    assert r.ore_gelo > 0 and mesi[6].ore_gelo == 0  # no frost in July
    # Months given: the hours of each go to it.
    dati = np.where(np.arange(8760) < 100, 7, 3)
    altro = torre.anno_impianto(tbu, None, 7000.0, 4950.0, carico=40.0, tbs=tbs, mesi=dati,
                                **tc12)
    assert [m.ore for m in altro.riepilogo.mesi] == [0, 0, 8660, 0, 0, 0, 100, 0, 0, 0, 0, 0]
    assert altro.riepilogo.mesi[6].energia_mwh == pytest.approx(altro.calore_kW[:100].sum() / 1000,
                                                                rel=1e-12)


def test_ore_non_valutate(tc12):
    e = torre.anno_impianto([20.0, 20.0, 59.0, 20.0], None, 7000.0, 4950.0,
                            carico=[40.0, math.nan, 40.0, -3.0], setpoint=24, **tc12)
    assert e.valutata.tolist() == [True, False, False, False]
    assert e.motivi[1] == "carico termico (carico): valore mancante"
    assert e.motivi[2].startswith("carico di 40.0 kW: il range di 4.91 °C sopra il bulbo umido "
                                  "di 59.00 °C supera l'acqua calda più alta del modello")
    assert e.motivi[3] == "carico termico (carico): -3 kW, deve essere oltre 0 e fino a 1e9 kW"
    assert np.isnan(e.thu[1:]).all() and np.isnan(e.calore_kW[1:]).all()
    assert not e.sopra_setpoint[1:].any() and e.mese.tolist() == [1, 1, 1, 1]
    assert (e.riepilogo.ore, e.riepilogo.scartate) == (1, 3)
    vuoto = torre.anno_impianto([59.0], None, 7000.0, 4950.0, carico=40.0, **tc12).riepilogo
    assert (vuoto.ore, vuoto.thu_media, vuoto.reintegro_m3_mwh) == (0, None, None)
    assert vuoto.energia_ventilatori_mwh is None and vuoto.mesi[0].thu_minima is None


# Hours whose own values the rating refuses: (tbu, acqua, aria, tbs, pressione).
ORE_RIFIUTATE = [(math.nan, 7000.0, 4950.0, 25.0, 101335.0), (75.0, 7000.0, 4950.0, 80.0, 101335.0),
                 (20.0, 0.0, 4950.0, 25.0, 101335.0), (20.0, 7000.0, -1.0, 25.0, 101335.0),
                 (20.0, 7000.0, 4950.0, 18.0, 101335.0), (20.0, 7000.0, 4950.0, 25.0, 20000.0),
                 (20.0, 7000.0, 4950.0, math.inf, 101335.0)]


@pytest.mark.parametrize("modo", [dict(carico=40.0, setpoint=24.0),
                                  dict(carico=40.0, setpoint=24.0, ventilatori="ciclo"),
                                  dict(thin=35.0, acqua_minima=5.0)],
                         ids=["variabile", "ciclo", "ingresso-fisso-antigelo"])
def test_ore_rifiutate_con_le_parole_della_verifica(modo, tc12):
    """The searches of a load or the guard never reach an hour the rating refuses: it is set
    aside in the rating's own words, never as an arithmetic error."""
    tbu, acqua, aria, tbs, pressione = (np.array(c) for c in zip(*ORE_RIFIUTATE))
    a = dict(tc12, thin=None)
    a.update(modo)
    e = torre.anno_impianto(tbu, acqua=acqua, aria=aria, tbs=tbs, pressione=pressione, **a)
    assert not e.valutata.any() and e.riepilogo.scartate == len(ORE_RIFIUTATE)
    for k, ora in enumerate(ORE_RIFIUTATE):
        with pytest.raises(ValueError) as atteso:
            torre.rating_metodo(ora[0], 35.0, ora[1], ora[2], tc12["c"], tc12["m"], tbs=ora[3],
                                pressione=ora[4])
        assert e.motivi[k] == str(atteso.value), ora


# Rules refused as the command line refuses them: its message, word for word.
RIFIUTI_COME_CLI = [
    (dict(carico=-5.0), ["--carico", -5]),
    (dict(carico=40.0, setpoint=80.0), ["--carico", 40, "--setpoint", 80]),
    (dict(carico=40.0, aria_minima=0.0), ["--carico", 40, "--aria-minima", 0]),
    (dict(carico=40.0, aria_naturale=150.0), ["--carico", 40, "--aria-naturale", 150]),
    (dict(acqua_minima=-20.0), ["--antigelo", "--acqua-minima", -20]),
    (dict(carico=40.0, potenza_ventilatori=-1.0), ["--carico", 40, "--potenza-ventilatori", -1]),
]


@pytest.mark.parametrize("regole,opzioni", RIFIUTI_COME_CLI)
def test_regole_rifiutate_come_cli(regole, opzioni, tmp_path, tc12):
    f = tmp_path / "meteo.csv"
    f.write_text("tbu\n20\n")
    atteso = cli_errore("anno", f, *opzioni)
    with pytest.raises(ValueError) as e:
        torre.anno_impianto([20.0], 35.0, 7000.0, 4950.0, **regole, **tc12)
    assert str(e.value) == atteso


RIFIUTI = [
    (dict(carico=40.0, ventilatori="veloce"),
     'ventilatori: vuole "variabile", "ciclo" o "nessuno", non "veloce"'),
    (dict(setpoint=24.0), "setpoint senza carico: il setpoint vuole un carico"),
    (dict(thin=None, acqua_minima=5.0), "thin: senza carico ogni ora vuole l'acqua in ingresso"),
    (dict(carico=40.0, metodo="kelvin"), 'metodo: vuole "merkel" o "poppe", non "kelvin"'),
    (dict(carico=40.0, cicli=1.0), "cicli di concentrazione 1 non validi"),
    (dict(carico=40.0, deriva=-1.0), "deriva del -1 % non valida"),
    (dict(carico=40.0, mesi=[1, 13]), "elemento 1: mesi: 13 non è un mese da 1 a 12"),
    (dict(carico=40.0, mesi=[2.5, 3]), "elemento 0: mesi: 2.5 non è un mese da 1 a 12"),
    (dict(carico=40.0, lg_minimo=0.8), "lg_minimo, lg_massimo: il campo di L/G"),
]


@pytest.mark.parametrize("regole,messaggio", RIFIUTI)
def test_regole_rifiutate(regole, messaggio, tc12):
    a = dict(tc12, thin=35.0)
    if "lg_minimo" in regole:
        del a["lg_massimo"]
    a.update(regole)
    with pytest.raises(ValueError) as e:
        torre.anno_impianto([20.0, 21.0], acqua=7000.0, aria=4950.0, **a)
    assert str(e.value).startswith(messaggio)


def test_help_legge_bene():
    import pydoc
    aiuto = pydoc.render_doc(torre.anno_impianto, renderer=pydoc.plaintext)
    assert torre.anno_impianto.__doc__.startswith("anno_impianto(tbu, thin, acqua, aria, c, m, ")
    assert "-> AnnoImpianto" in aiuto
    for parola in ("carico", "setpoint", "'variabile'", "'ciclo'", "'nessuno'", "acqua_minima",
                   "kW", "kg/h", "°C", "mesi"):
        assert parola in aiuto, parola
    for record in (torre.AnnoImpianto, torre.RiepilogoImpianto, torre.MeseImpianto):
        for campo in record._fields:
            assert getattr(record, campo).__doc__, (record, campo)
    for campo in torre.AnnoImpianto._fields + torre.RiepilogoImpianto._fields:
        assert campo in aiuto, campo
    assert (torre.aria_minima_predefinita, torre.aria_naturale_predefinita,
            torre.acqua_minima_predefinita) == (20.0, 10.0, 5.0)


def test_gli_esempi_di_python_md_girano_e_stampano_quanto_dicono(capsys):
    """The Python blocks of docs/python.md run, in order as a reader types them into one
    interpreter; a printed line a block shows as a comment (`# 647 10.37 503.0`) is what it
    prints."""
    from conftest import SORGENTI
    testo = (SORGENTI / "docs" / "python.md").read_text(encoding="utf-8")
    blocchi = re.findall(r"```python\n(.*?)```", testo, flags=re.S)
    assert any("anno_impianto" in b for b in blocchi)
    mostrate, nomi = 0, {}
    for blocco in blocchi:
        exec(compile(blocco, "docs/python.md", "exec"), nomi)
        stampate = capsys.readouterr().out.splitlines()
        righe = blocco.splitlines()
        for k, riga in enumerate(righe[1:], 1):
            if riga.startswith("# ") and righe[k - 1].startswith("print("):
                assert riga[2:] in stampate, (riga, stampate)
                mostrate += 1
    assert mostrate >= 1
