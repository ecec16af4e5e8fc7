#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a program's manual page from its own --help and --version.

The help text is laid out by hand for a terminal: its usage lines become the synopsis, its
sections, paragraphs, commands and table rows those of the description, so that groff can
fill them to any width without splitting an entry or joining two. The date is the package changelog's latest,
so the same sources always give the same page.

    pagina_manuale.py PROGRAMMA NOME_BREVE CHANGELOG USCITA
"""
import email.utils
import os
import re
import subprocess
import sys


def esegui(programma, opzione):
    ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    uscita = subprocess.run([programma, opzione], env=ambiente, check=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return uscita.stdout.decode("utf-8")


def roff(riga):
    """A line of text for no-fill mode: backslashes and minus signs written out, and a line
    that starts with a control character kept as text."""
    riga = riga.rstrip().replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + riga if riga.startswith((".", "'")) else riga


def data_changelog(percorso):
    with open(percorso, encoding="utf-8") as f:
        for riga in f:
            if riga.startswith(" -- "):
                data = email.utils.parsedate_to_datetime(riga.split("  ", 1)[1].strip())
                return data.strftime("%B %Y")
    raise SystemExit(f"{percorso}: nessuna voce con la data")


def separa(aiuto):
    """(usage lines without their label, the rest) of a help text that opens with them and
    a blank line."""
    righe = aiuto.rstrip("\n").split("\n")
    etichetta = re.compile(r"^(uso|usage):\s*", re.IGNORECASE)
    if not righe or not etichetta.match(righe[0]):
        raise SystemExit("l'aiuto non comincia con \"uso:\"")
    fine = righe.index("") if "" in righe else len(righe)
    uso = [etichetta.sub("", r).strip() for r in righe[:fine]]
    return uso, righe[fine + 1:]


def rientro(riga):
    return len(riga) - len(riga.lstrip(" "))


def descrizione_roff(righe):
    """The help's body as a man page: a line at the margin that ends with ":" heads a
    section, other text at the margin is a paragraph, and an indented line starts an entry
    (a command with its text below it, or a table row whose text follows a gap of two
    spaces or more, aligned as the rows before it). The text is left to groff to fill."""
    uscita = []
    colonna = 0  # where the text of the current table's rows starts
    voce = None  # [head lines, body lines, body column, table row]

    def chiudi():
        nonlocal voce
        if voce:
            testa, corpo, _, tabella = voce
            # An option in brackets is never split across two lines.
            testa = re.sub(r"\[[^]]*\]", lambda m: m[0].replace(" ", "\0"), " ".join(testa))
            uscita.extend([".TP", "\\fB" + roff(testa).replace("\0", "\\ ") + "\\fR"])
            for r in corpo:
                uscita.append(roff(re.sub(r" {2,}", " ", r) if tabella else r))
        voce = None

    for i, riga in enumerate(righe):
        testo = riga.strip()
        if not testo:
            chiudi()
            uscita.append(".PP") if uscita and uscita[-1] not in (".PP", ".SS") else None
            continue
        n = rientro(riga)
        if n == 0:
            chiudi()
            seguente = righe[i + 1] if i + 1 < len(righe) else ""
            if testo.endswith(":") and (not seguente.strip() or rientro(seguente) > 0):
                colonna = 0
                if uscita and uscita[-1] == ".PP":
                    uscita.pop()
                uscita.extend([".SS", roff(testo[:-1])])
            else:
                uscita.append(roff(testo))
            continue
        if voce and not voce[1] and n > voce[2] + 4 and testo.startswith("["):
            voce[0].append(testo)  # a command's synopsis that goes on
            continue
        if voce and (voce[1] and n >= voce[2] or not voce[1] and n > voce[2]):
            voce[1].append(testo)  # more of the text under the entry
            continue
        chiudi()
        spazio = re.search(r"\S( {2,})\S", riga)
        if spazio:
            colonna = spazio.end(1)
        if colonna and len(riga) > colonna and riga[colonna - 1] == " " and riga[colonna] != " ":
            voce = [[riga[:colonna].strip()], [riga[colonna:].strip()], colonna, True]
        else:
            voce = [[testo], [], n, False]
    chiudi()
    while uscita and uscita[-1] == ".PP":
        uscita.pop()
    return uscita


def pagina(nome, breve, versione, data, aiuto):
    uso, descrizione = separa(aiuto)
    testo = [
        f'.TH {nome.upper()} 1 "{data}" "{versione}" "User Commands"',
        ".nh",
        ".ad l",
        ".SH NAME",
        f"{roff(nome)} \\- {roff(breve)}",
        ".SH SYNOPSIS",
        ".nf",
        *(roff(r) for r in uso),
        ".fi",
        ".SH DESCRIPTION",
        *descrizione_roff(descrizione),
    ]
    return "\n".join(testo) + "\n"


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    programma, breve, changelog, uscita = sys.argv[1:]
    nome = os.path.basename(programma)
    versione = esegui(programma, "--version").strip()
    testo = pagina(nome, breve, versione, data_changelog(changelog), esegui(programma, "--help"))
    with open(uscita, "w", encoding="utf-8") as f:
        f.write(testo)


if __name__ == "__main__":
    main()
