#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A year of 8760 hours through the Python module, beside the C++ benchmark of the year.

    PYTHONPATH=build/python python3 bench/anno_python.py [build/bench/torre_bench]

The hours are those of bench_anno.cpp (a temperate site's dry bulb and humidity), rated as
torre-cli anno rates them: the wet bulb from dry bulb and humidity, then torre.anno with the
main grid's inlet water and flows and the tower TC-12. Times are the median of the runs, in
ms: on one thread (torre.imposta_fili(1)) and on every core; and, with the path of
torre_bench, its anno_un_filo (the whole command on one thread: CSV read and written) and
anno_fisica (the same physics alone, in C++), with the module's ratio to each.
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


def mediana_ms(fili, volte=15):
    """Median wall and CPU time of a year, ms (the CPU time of every thread of the process)."""
    tbs, ur = meteo()
    torre.imposta_fili(fili)
    reale, cpu = [], []
    for _ in range(volte):
        inizio, inizio_cpu = time.perf_counter(), time.process_time()
        esito = un_anno(tbs, ur)
        reale.append((time.perf_counter() - inizio) * 1000)
        cpu.append((time.process_time() - inizio_cpu) * 1000)
    assert esito.riepilogo.ore == ORE
    torre.imposta_fili(0)
    return statistics.median(reale), statistics.median(cpu)


def cpp_ms(eseguibile):
    r = subprocess.run([eseguibile, "--benchmark_filter=anno_un_filo|anno_fisica",
                        "--benchmark_format=json", "--benchmark_repetitions=5",
                        "--benchmark_report_aggregates_only=true"],
                       capture_output=True, text=True, check=True)
    return {b["run_name"]: (b["real_time"], b["cpu_time"])
            for b in json.loads(r.stdout)["benchmarks"] if b.get("aggregate_name") == "median"}


def main():
    (un_filo, un_filo_cpu), (tutti, tutti_cpu) = mediana_ms(1), mediana_ms(0)
    print(f"modulo, un filo:      {un_filo:8.2f} ms reale {un_filo_cpu:8.2f} ms CPU")
    print(f"modulo, tutti i fili: {tutti:8.2f} ms reale {tutti_cpu:8.2f} ms CPU")
    if len(sys.argv) > 1:
        for nome, (ms, ms_cpu) in cpp_ms(sys.argv[1]).items():
            print(f"C++ {nome + ':':18}{ms:8.2f} ms reale {ms_cpu:8.2f} ms CPU   "
                  f"modulo un filo / C++ (CPU) = {un_filo_cpu / ms_cpu:.2f}")


if __name__ == "__main__":
    main()
