#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the rule for text literals in the core (everything below the Qt binding and the
command line): a string literal that holds a character outside ASCII passes through
latino(), which turns it into Windows-1252 (where it is written, or, for the constant tables
of labels, where the table is used); an ASCII-only literal does not (it is the same in
both). Prints each offending literal with its place and exits 1 when there is one."""
import pathlib
import re
import sys

CARTELLE = ["numeric", "model", "piattaforma", "studi", "plot", "app", "archivio"]


def letterali(testo):
    """(start, end, text) of each string literal, skipping comments and char literals."""
    i, n = 0, len(testo)
    while i < n:
        if testo.startswith("//", i):
            i = testo.find("\n", i)
            i = n if i < 0 else i
        elif testo.startswith("/*", i):
            i = testo.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif testo[i] == "'":
            j = i + 1
            while j < n and testo[j] != "'":
                j += 2 if testo[j] == "\\" else 1
            i = j + 1
        elif testo[i] == '"':
            j = i + 1
            while j < n and testo[j] != '"':
                j += 2 if testo[j] == "\\" else 1
            yield i, j + 1, testo[i + 1:j]
            i = j + 1
        else:
            i += 1


def argomenti_latino(testo):
    """Spans of the arguments of every latino( ... ) call."""
    for m in re.finditer(r"\blatino\(", testo):
        profondita, j = 1, m.end()
        while j < len(testo) and profondita:
            profondita += {"(": 1, ")": -1}.get(testo[j], 0)
            j += 1
        yield m.end(), j - 1


def tabelle_costanti(testo):
    """Spans of the initializers of constexpr tables: their texts pass through latino()
    where they are used."""
    for m in re.finditer(r"\bconstexpr\b[^;=]*=\s*\{", testo):
        fine = testo.find("};", m.end())
        yield m.end(), len(testo) if fine < 0 else fine


def controlla(percorso):
    testo = percorso.read_text(encoding="utf-8")
    dentro = list(argomenti_latino(testo)) + list(tabelle_costanti(testo))
    errori = []
    for inizio, fine, contenuto in letterali(testo):
        ascii_puro = contenuto.isascii() and "\\x" not in contenuto
        in_latino = any(a <= inizio and fine <= b for a, b in dentro)
        riga = testo.count("\n", 0, inizio) + 1
        if not ascii_puro and not in_latino:
            errori.append(f"{percorso}:{riga}: testo non ASCII fuori da latino(): \"{contenuto}\"")
    for a, b in argomenti_latino(testo):
        argomento = testo[a:b]
        if re.fullmatch(r'\s*("([^"\\]|\\.)*"\s*)+', argomento) and argomento.isascii() \
                and "\\x" not in argomento:
            riga = testo.count("\n", 0, a) + 1
            errori.append(f"{percorso}:{riga}: latino() di un testo solo ASCII: {argomento.strip()}")
    return errori


def main():
    radice = pathlib.Path(__file__).resolve().parent.parent / "src"
    errori = []
    for cartella in CARTELLE:
        for f in sorted((radice / cartella).glob("*.[ch]*")):
            errori += controlla(f)
    for e in errori:
        print(e)
    print(f"testi: {len(errori)} letterali fuori regola")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
