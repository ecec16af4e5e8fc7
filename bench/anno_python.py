#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A year of 8760 hours through the Python module, beside the C++ benchmark of the year.

    PYTHONPATH=build/python python3 bench/anno_python.py [build/bench/torre_bench]

The hours are those of bench_anno.cpp (a temperate site's dry bulb and humidity), rated as
torre-cli anno rates them: the wet bulb from dry bulb and humidity, then torre.anno with the
main grid's inlet water and flows and the tower TC-12; and the same year as the plant runs
it, through torre.anno_impianto with a 40 kW load and a 24 °C set point held by
variable-speed fans of 12 kW (bench_anno.cpp's anno_setpoint). Times are the median of the
runs, in ms: on one thread (torre.imposta_fili(1)) and on every core; and, with the path of
torre_bench, its anno_un_filo (the whole command on one thread: CSV read and written),
anno_fisica (the fixed-inlet physics alone, in C++) and anno_setpoint (the plant's whole
command on one thread), with the module's ratio to each of its kind.
"""
import json
import statistics
import subprocess
import sys
import time

import numpy as np

import torre

ORE = 8760
TORRE_TC12 = dict(c=1.1991, m=-0.6468, lg_minimo=0.8, lg_massimo=1.8)


def meteo():
    h = np.arange(ORE)
    giorno = np.sin(2 * np.pi * (h % 24 - 9) / 24.0)
    tbs = np.round(15 + 10 * np.sin(2 * np.pi * (h / 24.0 - 100) / 365) + 5 * giorno, 1)
    return tbs, np.round(60 - 20 * giorno)


def un_anno(tbs, ur):
    tbu = torre.tbu_da_tbs_ur(tbs, ur)
    return torre.anno(tbu, 35.0, 7000.0, 4950.0, **TORRE_TC12)


def un_anno_setpoint(tbs, ur):
    tbu = torre.tbu_da_tbs_ur(tbs, ur)
    return torre.anno_impianto(tbu, None, 7000.0, 4950.0, carico=40.0, setpoint=24.0,
                               potenza_ventilatori=12.0, tbs=tbs, limite=30.0, **TORRE_TC12)


def mediana_ms(fili, volte=15, anno=un_anno):
    """Median wall and CPU time of a year, ms (the CPU time of every thread of the process)."""
    tbs, ur = meteo()
    torre.imposta_fili(fili)
    reale, cpu = [], []
    for _ in range(volte):
        inizio, inizio_cpu = time.perf_counter(), time.process_time()
        esito = anno(tbs, ur)
        reale.append((time.perf_counter() - inizio) * 1000)
        cpu.append((time.process_time() - inizio_cpu) * 1000)
    assert esito.riepilogo.ore == ORE
    torre.imposta_fili(0)
    return statistics.median(reale), statistics.median(cpu)


def cpp_ms(eseguibile):
    r = subprocess.run([eseguibile, "--benchmark_filter=anno_un_filo|anno_fisica|anno_setpoint",
                        "--benchmark_format=json", "--benchmark_repetitions=5",
                        "--benchmark_report_aggregates_only=true"],
                       capture_output=True, text=True, check=True)
    return {b["run_name"]: (b["real_time"], b["cpu_time"])
            for b in json.loads(r.stdout)["benchmarks"] if b.get("aggregate_name") == "median"}


def main():
    modulo = {}
    for tipo, anno in (("", un_anno), (" setpoint", un_anno_setpoint)):
        for fili, come in ((1, "un filo"), (0, "tutti i fili")):
            ms, ms_cpu = mediana_ms(fili, anno=anno)
            modulo[tipo, fili] = ms_cpu
            etichetta = f"modulo{tipo}, {come}:"
            print(f"{etichetta:31}{ms:8.2f} ms reale {ms_cpu:8.2f} ms CPU")
    if len(sys.argv) > 1:
        for nome, (ms, ms_cpu) in cpp_ms(sys.argv[1]).items():
            tipo = " setpoint" if nome == "anno_setpoint" else ""
            print(f"{'C++ ' + nome + ':':31}{ms:8.2f} ms reale {ms_cpu:8.2f} ms CPU   "
                  f"modulo{tipo} un filo / C++ (CPU) = {modulo[tipo, 1] / ms_cpu:.2f}")


if __name__ == "__main__":
    main()
