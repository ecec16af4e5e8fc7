#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The user guides show the pictures the end-to-end run takes: every picture the English guide
(docs/en/guida.md) links is one of its own folder that the run refreshes under an English
locale, and every one the run takes is shown; every picture the Italian guide links exists.
Usage: immagini_guida.py DOCS. Exit status 1, naming the faults, when there are some."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prova_e2e import IMMAGINI_GUIDA, IMMAGINI_GUIDA_INGLESE  # noqa: E402

IMMAGINE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)\)")


def collegate(guida):
    with open(guida, encoding="utf-8") as f:
        return IMMAGINE.findall(f.read())


def difetti(docs):
    errori = []
    inglese = os.path.join(docs, "en")
    cartella_inglese = os.path.realpath(os.path.join(inglese, "immagini"))
    nomi_inglesi = set()
    for percorso in collegate(os.path.join(inglese, "guida.md")):
        pieno = os.path.realpath(os.path.join(inglese, percorso))
        if os.path.dirname(pieno) != cartella_inglese:
            errori.append(f"la guida inglese mostra {percorso}, fuori da en/immagini")
        elif not os.path.isfile(pieno):
            errori.append(f"la guida inglese mostra {percorso}, che non esiste")
        nomi_inglesi.add(os.path.basename(pieno))
    prese = set(IMMAGINI_GUIDA_INGLESE.values())
    for nome in sorted(nomi_inglesi - prese):
        errori.append(f"la guida inglese mostra {nome}, che la prova in inglese non prende")
    for nome in sorted(prese - nomi_inglesi):
        errori.append(f"la prova in inglese prende {nome}, che la guida inglese non mostra")
    for percorso in collegate(os.path.join(docs, "guida.md")):
        if not os.path.isfile(os.path.join(docs, percorso)):
            errori.append(f"la guida italiana mostra {percorso}, che non esiste")
    italiane = {os.path.basename(p) for p in collegate(os.path.join(docs, "guida.md"))}
    for nome in sorted(set(IMMAGINI_GUIDA.values()) - italiane):
        errori.append(f"la prova prende {nome}, che la guida italiana non mostra")
    return errori


def main():
    errori = difetti(sys.argv[1])
    for e in errori:
        print(f"immagini_guida: {e}")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
