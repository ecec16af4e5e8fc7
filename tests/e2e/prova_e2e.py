#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the desktop program torre in a real X server.

The built program runs in an Xvfb of its own (1024x768x24) and is driven as a user drives it:
clicks at the laid-out button positions, file names typed into the dialogs, message boxes
dismissed. What the windows then hold is checked through the files the program writes (DXF,
PDF, RTF, tower file), compared with what torre-cli writes for the same commands, and through
screenshots checked for simple properties (size, not blank, ink where a diagram or a table
must be). No pixel baselines.

Standard library only; the tools are Xvfb, xdotool, ImageMagick (import, convert, compare),
unrtf, pdfinfo and pdftotext, and the system Python with ezdxf. The screenshots stay in the
folder named by --catture when a check fails (and with --conserva also when all pass).
"""

import argparse
import ctypes
import json
import math
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

LARGHEZZA, ALTEZZA = 1024, 768
# ezdxf is a package of the system's Python: a python3 found first on PATH may lack it.
PYTHON_SISTEMA = "/usr/bin/python3"
STRUMENTI = ["Xvfb", "xdotool", "import", "convert", "compare", "identify", "unrtf", "pdfinfo",
             "pdftotext"]

NOME_NUOVA_TORRE = "Torre prova E2E"
INDIRIZZO_AUTORE = "https://www.brumaro.it/"
# The header of a Merkel step table, once per rating in the main window's report.
TESTATA_MERKEL = "tw.....hW.....ha.....TBU....parz...tot...."
# The screens the user guide (docs/guida.md) shows, by capture name.
IMMAGINI_GUIDA = {
    "principale_avvio": "finestra_principale.png",
    "grafico_ntu": "diagramma_entalpico.png",
    "principale_calcolo": "rapporto_calcolo.png",
    "grafico_serie_1": "diagramma_serie.png",
    "elaborazione_serie_3": "tabelle_serie.png",
    "archivio_letto": "database_torri.png",
    "archivio_elaborazione": "elaborazione_torre.png",
    "principale_selezione": "torre_selezionata.png",
    "collaudo_curva_caratteristica": "collaudo_curva_caratteristica.png",
    "grafico_collaudo_curva_caratteristica": "grafico_collaudo_curva_caratteristica.png",
    "collaudo_curve_prestazione": "collaudo_curve_prestazione.png",
    "grafico_collaudo_curve_prestazione": "grafico_collaudo_curve_prestazione.png",
}
# The screens the English guide (docs/en/guida.md) shows, taken in the English run.
IMMAGINI_GUIDA_INGLESE = {
    "en_principale_avvio": "finestra_principale.png",
    "en_grafico_ntu": "diagramma_entalpico.png",
    "en_principale_calcolo": "rapporto_calcolo.png",
    "en_archivio_letto": "database_torri.png",
    "en_archivio_elaborazione": "elaborazione_torre.png",
    "en_grafico_psicrometrico": "diagramma_psicrometrico.png",
    "en_principale_selezione": "torre_selezionata.png",
    "en_grafico_serie_1": "diagramma_serie.png",
    "en_elaborazione_serie_3": "tabelle_serie.png",
    "en_collaudo_curva_caratteristica": "collaudo_curva_caratteristica.png",
    "en_grafico_collaudo_curva_caratteristica": "grafico_collaudo_curva_caratteristica.png",
    "en_collaudo_curve_prestazione": "collaudo_curve_prestazione.png",
    "en_grafico_collaudo_curve_prestazione": "grafico_collaudo_curve_prestazione.png",
    "en_anno_dialogo": "anno_dialogo.png",
    "en_anno_ore": "anno_ore.png",
    "en_anno_durata": "anno_durata.png",
    "en_anno_ventilatori": "anno_ventilatori.png",
    "en_anno_reintegro": "anno_reintegro.png",
    "en_anno_riepilogo": "anno_riepilogo.png",
}
# The guide's two acceptance tests (docs/esempi/): the Collaudo file the window opens, and
# the torre-cli arguments of the same inputs.
PROVA_COLLAUDO = ["--progetto", "100000,38,29,24,30,75,101.325",
                  "--prova", "95000,36.3,27.9,23.1,28.5,78,100.2",
                  "--lg-progetto", "1.3", "--tolleranza", "3"]
COLLAUDI = [("curva_caratteristica", ["--m", "-0.6"]),
            ("curve_prestazione", ["--curve", "{esempi}/curve_prestazione.csv"])]
# The guide's year as the plant runs it: the dialog's values and torre-cli's options for them.
IMPIANTO_ANNO = ["--carico", "40", "--setpoint", "22", "--potenza-ventilatori", "12"]


class Fallito(Exception):
    pass


def verifica(condizione, messaggio):
    if not condizione:
        raise Fallito(messaggio)


def parte_intera(x):
    return int(x)  # the windows lay out with the integer part of each product


# --- Where the windows put their controls on a W x H screen (the windows' own formulas) ---

def rettangolo(left, top, width, height):
    return (left, top, width, height)


def centro(r):
    return (r[0] + r[2] // 2, r[1] + r[3] // 2)


def pulsanti_principale(W, H):
    """Main window: eight buttons in a row, 2 pixels apart."""
    w = parte_intera(0.1 * W)
    larghezze = [w, w, w, parte_intera(1.1 * w), parte_intera(1.7 * w), w, w, 2 * w]
    nomi = ["archivio", "calcola", "uscita", "stampa", "seleziona", "grafici", "file_rtf", "web"]
    top, altezza = parte_intera(0.8 * H), parte_intera(0.08 * H)
    pulsanti, left = {}, 2
    for nome, larghezza in zip(nomi, larghezze):
        pulsanti[nome] = rettangolo(left, top, larghezza, altezza)
        left += larghezza + 2
    return pulsanti


def regioni_principale(W, H):
    altezza_riga = parte_intera(0.045 * H)
    altezza_griglia = parte_intera(altezza_riga * 1.04 * 6)
    top_area = altezza_griglia + 5
    altezza_area = parte_intera(0.4 * H)
    larghezza_area = parte_intera(0.95 * W)
    area = rettangolo(0, top_area, larghezza_area, altezza_area)
    # The tower label: below the report area, as high as the buttons; it grows to its text.
    etichetta = rettangolo(0, top_area + altezza_area + 5, larghezza_area, parte_intera(0.08 * H))
    return area, etichetta


def pulsanti_grafico(W, H):
    """Graph window: its buttons keep their design lefts and widths, 53 pixels from the bottom."""
    top = H - 53
    return {"dxf": rettangolo(96, top, 81, 25), "continua": rettangolo(208, top, 145, 25),
            "stampa": rettangolo(392, top, 129, 25)}


def pulsanti_collaudo(W, H):
    """Collaudo window (the whole screen): six buttons in a row under the report."""
    top, altezza, w = parte_intera(0.8 * H), parte_intera(0.08 * H), parte_intera(0.12 * W)
    nomi = ["calcola", "grafico", "stampa", "apri", "salva", "esci"]
    return {nome: rettangolo(2 + i * (w + 2), top, w, altezza) for i, nome in enumerate(nomi)}


def regione_rapporto_collaudo(W, H):
    """The Collaudo report: under the grid of nine rows and its header, as wide as the grid."""
    altezza_riga = parte_intera(0.04 * H)
    sotto = parte_intera(altezza_riga * 1.04 * 10) + 5
    larghezza = parte_intera(0.4 * W) + 2 * parte_intera(0.15 * W)
    return rettangolo(0, sotto, larghezza, parte_intera(0.8 * H) - 5 - sotto)


def regione_diagramma(W, H):
    # Inside the axes: right of the value axes and above the x axis (the drawing ends 80
    # pixels above the bottom, the x axis and its labels take the rows above that).
    left = parte_intera(0.12 * W)
    return rettangolo(left, 20, W - 24 - left, H - 140)


def pulsanti_risultati(W, H):
    top, altezza, w = parte_intera(0.8 * H), parte_intera(0.08 * H), parte_intera(0.2 * W)
    return {"esci": rettangolo(2, top, w, altezza),
            "stampa": rettangolo(2 + w + 5, top, w, altezza),
            "su_file": rettangolo(2 + 2 * (w + 5), top, w, altezza)}


def disposizione_archivio(W, H):
    top, altezza = parte_intera(0.8 * H), parte_intera(0.08 * H)
    w1, w2 = parte_intera(0.18 * W), parte_intera(0.25 * W)
    pulsanti, left = {}, 2
    for nome, larghezza in [("uscita", w1), ("elabora_salva", w2), ("leggi", w1),
                            ("cancella", w1), ("elabora", w1)]:
        pulsanti[nome] = rettangolo(left, top, larghezza, altezza)
        left += larghezza
    altezza_riga = parte_intera(0.035 * H)
    altezza_tabella = parte_intera(altezza_riga * 1.04 * 18)
    colonna0 = parte_intera(0.07 * W)
    larghezza_dati = 3 * parte_intera(0.13 * W) + parte_intera(0.2 * W)
    # The data cells of the visible rows, columns 1 to 4, inside their grid lines.
    dati = rettangolo(colonna0 + 2, altezza_riga + 2, larghezza_dati - 4,
                      altezza_tabella - altezza_riga - 4)
    top_etichetta, altezza_etichetta = altezza_tabella + 15, parte_intera(0.05 * H)
    # The name box, inside its frame.
    nome = rettangolo(2 + parte_intera(0.19 * W) + 1 + 4, top_etichetta + 4,
                      parte_intera(0.33 * W) - 8, parte_intera(1.2 * altezza_etichetta) - 8)
    return pulsanti, dati, nome


# --- Processes ---------------------------------------------------------------------------

def _muori_con_il_padre():
    # If the driver is killed (a ctest timeout sends SIGKILL), Xvfb and torre go with it.
    try:
        ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except OSError:
        pass


def termina(processo, attesa=5):
    if processo is None or processo.poll() is not None:
        return
    processo.terminate()
    try:
        processo.wait(attesa)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.wait(attesa)


def avvia_xvfb(registro):
    lettura, scrittura = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(scrittura), "-screen", "0", f"{LARGHEZZA}x{ALTEZZA}x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(scrittura,), stdout=registro, stderr=subprocess.STDOUT,
        preexec_fn=_muori_con_il_padre)
    os.close(scrittura)
    testo, scadenza = b"", time.monotonic() + 30
    try:
        while not testo.endswith(b"\n"):
            resto = scadenza - time.monotonic()
            verifica(resto > 0 and xvfb.poll() is None, "Xvfb non si e' avviato")
            pronti, _, _ = select.select([lettura], [], [], resto)
            if pronti:
                pezzo = os.read(lettura, 64)
                verifica(pezzo, "Xvfb non ha comunicato il numero del display")
                testo += pezzo
    except BaseException:
        termina(xvfb)
        raise
    finally:
        os.close(lettura)
    return xvfb, ":" + testo.decode().strip()


class Programma:
    """One run of the desktop program, its output kept in a log file."""

    def __init__(self, eseguibile, ambiente, registro, nome):
        self.nome = nome
        self.registro = registro
        with open(registro, "wb") as r:
            self.processo = subprocess.Popen([eseguibile], env=ambiente, stdout=r,
                                             stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                             cwd=os.path.dirname(eseguibile),
                                             preexec_fn=_muori_con_il_padre)

    def vivo(self):
        return self.processo.poll() is None

    def verifica_vivo(self):
        verifica(self.vivo(), f"{self.nome}: il programma e' terminato inatteso con stato "
                              f"{self.processo.returncode}")

    def aspetta_fine(self, timeout):
        try:
            return self.processo.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Fallito(f"{self.nome}: il programma non e' terminato entro {timeout} s")

    def chiudi(self):
        termina(self.processo)

    def uscita(self):
        try:
            with open(self.registro, encoding="utf-8", errors="replace") as r:
                return r.read()
        except OSError:
            return ""


# --- The X server: windows, mouse, keyboard, pictures --------------------------------------

class Schermo:
    def __init__(self, display, cartella_catture, scadenza, guida=None):
        self.guida = guida  # folder of the user guide's pictures, or None
        self.display = display
        self.catture = cartella_catture
        self.scadenza = scadenza  # monotonic time by which the whole test must be over
        self.ambiente = dict(os.environ, DISPLAY=display)
        self.programma = None  # the run that the waits watch
        self.ritagli = {}  # capture name -> the part of the screen the guide shows

    def resta(self, timeout):
        resto = self.scadenza - time.monotonic()
        verifica(resto > 0, "tempo massimo della prova superato")
        return min(timeout, resto)

    def esegui(self, comando, timeout=10):
        try:
            return subprocess.run(comando, env=self.ambiente, capture_output=True,
                                  timeout=self.resta(timeout))
        except subprocess.TimeoutExpired:
            raise Fallito(f"comando bloccato: {' '.join(comando)}")

    def xdotool(self, *argomenti, timeout=10):
        esito = self.esegui(["xdotool", *argomenti], timeout)
        if esito.returncode != 0:
            self._controlla_programma()  # a window gone with its program: say so
        verifica(esito.returncode == 0,
                 f"xdotool {' '.join(argomenti)}: {esito.stderr.decode(errors='replace')}")
        return esito.stdout.decode()

    def cerca(self, nome):
        """The visible windows whose title is exactly `nome`."""
        esito = self.esegui(["xdotool", "search", "--onlyvisible", "--name", f"^{nome}$"])
        return esito.stdout.decode().split()

    def finestre(self):
        esito = self.esegui(["xdotool", "search", "--onlyvisible", "--name", ""])
        elenco = []
        for w in esito.stdout.decode().split():
            nome = self.esegui(["xdotool", "getwindowname", w]).stdout.decode().strip()
            elenco.append(f"{w} {nome!r}")
        return elenco

    def _controlla_programma(self):
        if self.programma is not None:
            self.programma.verifica_vivo()

    def aspetta(self, nome, timeout=20):
        """Waits for a visible window titled `nome` and returns its id."""
        fine = time.monotonic() + timeout
        while True:
            self._controlla_programma()
            resto = fine - time.monotonic()
            verifica(resto > 0, f"la finestra {nome!r} non compare entro {timeout} s "
                                f"(finestre visibili: {self.finestre()})")
            # --sync waits inside xdotool; the short slices let a dead program end the wait.
            try:
                esito = subprocess.run(
                    ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{nome}$"],
                    env=self.ambiente, capture_output=True, timeout=self.resta(min(1.0, resto)))
            except subprocess.TimeoutExpired:
                continue
            trovate = esito.stdout.decode().split()
            if trovate:
                return trovate[0]

    def aspetta_chiusura(self, nome, timeout=20):
        fine = time.monotonic() + timeout
        while self.cerca(nome):
            self._controlla_programma()
            verifica(time.monotonic() < fine,
                     f"la finestra {nome!r} non si chiude entro {timeout} s")
            time.sleep(0.1)

    def assente(self, nome, durata):
        """Checks that no window titled `nome` shows up during `durata` seconds."""
        fine = time.monotonic() + durata
        while time.monotonic() < fine:
            verifica(not self.cerca(nome), f"e' comparsa la finestra inattesa {nome!r}")
            time.sleep(0.1)

    def larghezza_finestra(self, finestra):
        return self.geometria_finestra(finestra)[2]

    def geometria_finestra(self, finestra):
        """Left, top, width and height of a window on the screen."""
        testo = self.xdotool("getwindowgeometry", "--shell", finestra)
        return tuple(int(re.search(rf"{chiave}=(-?\d+)", testo).group(1))
                     for chiave in ("X", "Y", "WIDTH", "HEIGHT"))

    def cattura(self, nome):
        percorso = os.path.join(self.catture, nome + ".png")
        esito = self.esegui(["import", "-window", "root", percorso], timeout=20)
        verifica(esito.returncode == 0 and os.path.exists(percorso),
                 f"cattura dello schermo non riuscita: {esito.stderr.decode(errors='replace')}")
        return percorso

    def aspetta_immagine(self, nome, condizione, timeout=15):
        """Captures the screen until `condizione`(png) gives None (fine) or the time is over;
        then the last failing reason is the failure."""
        fine = time.monotonic() + timeout
        while True:
            self._controlla_programma()
            png = self.cattura(nome)
            motivo = condizione(png)
            if motivo is None:
                self.per_la_guida(nome, png)
                return png
            verifica(time.monotonic() < fine, f"{nome}.png: {motivo}")
            time.sleep(0.2)

    def per_la_guida(self, nome, png):
        """The user guide shows the screens this run checks: each is copied there, without
        the capture's time stamps, so that an unchanged screen gives the same file."""
        # A dialog is shown alone: the part of the screen it covers.
        ritaglio = _ritaglio(self.ritagli.get(nome))
        if self.guida and nome in IMMAGINI_GUIDA:
            _im(["convert", png, *ritaglio, "-strip", "-define", "png:exclude-chunks=date,time",
                 os.path.join(self.guida, IMMAGINI_GUIDA[nome])])
        if self.guida and nome in IMMAGINI_GUIDA_INGLESE:
            # docs/immagini -> docs/en/immagini
            inglese = os.path.join(os.path.dirname(self.guida), "en", "immagini")
            os.makedirs(inglese, exist_ok=True)
            _im(["convert", png, *ritaglio, "-strip", "-define", "png:exclude-chunks=date,time",
                 os.path.join(inglese, IMMAGINI_GUIDA_INGLESE[nome])])

    def clic(self, pulsante, nome_finestra=None):
        """Clicks at the centre of a button once it is drawn there."""
        if nome_finestra is not None:
            self.aspetta(nome_finestra)
        self.aspetta_immagine("_pulsante", lambda png: disegnato(png, pulsante), timeout=10)
        x, y = centro(pulsante)
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def focalizza(self, finestra):
        self.xdotool("windowfocus", "--sync", finestra, timeout=5)

    def scrivi_nel_dialogo(self, titolo, testo):
        """Types a file name into the dialog titled `titolo` and confirms it with Return."""
        finestra = self.aspetta(titolo)
        time.sleep(0.2)  # the dialog gives its name box the focus once it is shown
        self.focalizza(finestra)
        self.xdotool("key", "ctrl+a")
        self.xdotool("type", "--delay", "15", testo)
        # Return may first close the name box's completion list: then it takes another.
        verifica(self.invio_finche_chiusa(finestra, titolo),
                 f"il dialogo {titolo!r} non accetta il nome {testo!r}")

    def invio_finche_chiusa(self, finestra, titolo, tentativi=3):
        """Presses Return in a dialog until it closes; False if it stays open."""
        for _ in range(tentativi):
            if not self.cerca(titolo):
                return True
            try:
                self.focalizza(finestra)
            except Fallito:
                # Gone between the search and the focusing: closed by the last Return.
                self._controlla_programma()
                return not self.cerca(titolo)
            self.xdotool("key", "Return")
            fine = time.monotonic() + 5
            while time.monotonic() < fine:
                if not self.cerca(titolo):
                    return True
                time.sleep(0.1)
        return not self.cerca(titolo)

    def conferma_messaggio(self, nome_cattura):
        """Captures the message box shown now (title "torre"), presses OK with Return and
        returns the width of the box."""
        finestra = self.aspetta("torre")
        larghezza = self.larghezza_finestra(finestra)
        self.aspetta_immagine(nome_cattura, non_vuota)
        verifica(self.invio_finche_chiusa(finestra, "torre"), "il messaggio non si chiude con OK")
        return larghezza


# --- Picture properties (ImageMagick) ------------------------------------------------------

def _im(comando):
    esito = subprocess.run(comando, capture_output=True, timeout=30)
    verifica(esito.returncode == 0,
             f"{' '.join(comando)}: {esito.stderr.decode(errors='replace')}")
    return esito.stdout.decode()


def _ritaglio(r):
    return ["-crop", f"{r[2]}x{r[3]}+{r[0]}+{r[1]}", "+repage"] if r else []


def dimensioni(png):
    w, h = _im(["identify", "-format", "%w %h", png]).split()
    return int(w), int(h)


def grigio(png, regione=None):
    """Mean and standard deviation of the grey levels (0 black .. 1 white)."""
    testo = _im(["convert", png, *_ritaglio(regione), "-colorspace", "gray", "-format",
                 "%[fx:mean] %[fx:standard_deviation]", "info:"])
    media, deviazione = testo.split()
    return float(media), float(deviazione)


def inchiostro(png, regione):
    """The fraction of dark pixels (darker than 60 % grey) in a region."""
    testo = _im(["convert", png, *_ritaglio(regione), "-colorspace", "gray", "-threshold", "60%",
                 "-format", "%[fx:1-mean]", "info:"])
    return float(testo)


def estensione_inchiostro(png, regione):
    """Width and left offset of what stands out from the background in a region (0 when the
    region is uniform)."""
    _, deviazione = grigio(png, regione)
    if deviazione < 0.01:
        return 0, 0
    testo = _im(["convert", png, *_ritaglio(regione), "-fuzz", "10%", "-trim", "-format",
                 "%w %X", "info:"])
    larghezza, scostamento = testo.split()
    return int(larghezza), int(scostamento)


def pixel_diversi(png_a, png_b, regione):
    """How many pixels of a region differ between two pictures (10 % tolerance)."""
    with tempfile.TemporaryDirectory() as t:
        a, b = os.path.join(t, "a.png"), os.path.join(t, "b.png")
        _im(["convert", png_a, *_ritaglio(regione), a])
        _im(["convert", png_b, *_ritaglio(regione), b])
        esito = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", a, b, "null:"],
                               capture_output=True, timeout=30)
        verifica(esito.returncode in (0, 1), f"compare: {esito.stderr.decode(errors='replace')}")
        return int(float(esito.stderr.decode().split()[0]))


def non_vuota(png):
    if dimensioni(png) != (LARGHEZZA, ALTEZZA):
        return f"dimensioni {dimensioni(png)} invece di {LARGHEZZA}x{ALTEZZA}"
    _, deviazione = grigio(png)
    if deviazione < 0.05:
        return f"schermo quasi uniforme (deviazione {deviazione:.3f})"
    return None


def disegnato(png, pulsante):
    _, deviazione = grigio(png, pulsante)
    return None if deviazione > 0.05 else "il pulsante non e' ancora disegnato"


def con_diagramma(png):
    motivo = non_vuota(png)
    if motivo:
        return motivo
    regione = regione_diagramma(LARGHEZZA, ALTEZZA)
    media, _ = grigio(png, regione)
    scuro = inchiostro(png, regione)
    # A white window with the curves, markers and numbers of a diagram in its plot area.
    if not (0.9 < media < 0.995 and scuro > 0.005):
        return f"nessun diagramma nell'area del grafico (media {media:.4f}, inchiostro {scuro:.4f})"
    return None


def rosso(png, regione):
    """The fraction of red pixels in a region (a set point's line)."""
    testo = _im(["convert", png, *_ritaglio(regione), "-fuzz", "25%", "-fill", "white",
                 "+opaque", "red", "-fill", "black", "-opaque", "red", "-colorspace", "gray",
                 "-format", "%[fx:1-mean]", "info:"])
    return float(testo)


def con_setpoint(png):
    """A diagram of the year's outlet water with the set point across it in red; the hours'
    curve may be dense enough to darken much of the plot area."""
    motivo = non_vuota(png)
    if motivo:
        return motivo
    regione = regione_diagramma(LARGHEZZA, ALTEZZA)
    media, _ = grigio(png, regione)
    scuro, linea = inchiostro(png, regione), rosso(png, regione)
    if not (0.5 < media < 0.995 and scuro > 0.005):
        return f"nessun diagramma nell'area del grafico (media {media:.4f}, inchiostro {scuro:.4f})"
    return None if linea > 0.002 else f"il setpoint non e' tracciato in rosso ({linea:.4f})"


# --- Files ------------------------------------------------------------------------------

def testo_anno_meteo():
    """A year of hours (8760 rows of wet and dry bulb): a winter below freezing, a summer
    that the set point cannot hold at full air, a day's swing in every season."""
    righe = ["tbu,tbs"]
    for ora in range(8760):
        stagione = -math.cos(2 * math.pi * (ora - 480) / 8760)
        giorno = math.sin(2 * math.pi * (ora % 24 - 9) / 24)
        tbu = 9 + 13 * stagione + 2.5 * giorno
        righe.append(f"{tbu:.1f},{tbu + 4 + 3 * (1 + giorno):.1f}")
    return "\n".join(righe) + "\n"


def file_anno_meteo(lavoro):
    """The year's weather file, under the same name at every run (the summary the guide shows
    names it): in a folder of the system's temporary one, replaced whole, so that runs side by
    side read the same text; in the run's folder if that one cannot be written."""
    testo = testo_anno_meteo()
    for cartella in (os.path.join(tempfile.gettempdir(), "torre_e2e"), lavoro):
        percorso = os.path.join(cartella, "weather_year.csv")
        temporaneo = f"{percorso}.{os.getpid()}"
        try:
            os.makedirs(cartella, exist_ok=True)
            with open(temporaneo, "w", encoding="ascii") as f:
                f.write(testo)
            os.replace(temporaneo, percorso)
            return percorso
        except OSError:
            continue
    raise Fallito(f"impossibile scrivere il file meteo in {lavoro}")


NUMERO = re.compile(r"-?\d+(?:\.\d+)?")


def numeri_come(testo, valori, descrizione):
    """Checks that the numbers of a report line are the values given, each to the half unit
    of its last digit printed."""
    numeri = NUMERO.findall(testo)
    verifica(len(numeri) == len(valori),
             f"{descrizione}: {len(numeri)} numeri invece di {len(valori)} in {testo!r}")
    for scritto, valore in zip(numeri, valori):
        decimali = len(scritto.split(".")[1]) if "." in scritto else 0
        verifica(abs(float(scritto) - valore) <= 0.5 * 10 ** -decimali + 1e-9,
                 f"{descrizione}: {scritto} invece di {valore} in {testo!r}")


def risposta_in_vista(png, area):
    """After Calcola the report shows its answer, under the step table: the scroll bar's
    thumb (lighter than its track) is at the bottom of the bar, not at the top."""
    l, t, w, h = area
    alto, _ = grigio(png, rettangolo(l + w - 14, t + 24, 10, 50))
    basso, _ = grigio(png, rettangolo(l + w - 14, t + h - 74, 10, 50))
    verifica(basso > alto + 0.03,
             "dopo Calcola il rapporto non mostra la risposta (barra di scorrimento "
             f"in alto: {alto:.3f} in alto, {basso:.3f} in basso)")


def aspetta_file(percorso, timeout=20, programma=None):
    """Waits for a file to appear and stop growing."""
    fine, dimensione = time.monotonic() + timeout, -1
    while True:
        if programma is not None:
            programma.verifica_vivo()
        if os.path.exists(percorso):
            attuale = os.path.getsize(percorso)
            if attuale > 0 and attuale == dimensione:
                return
            dimensione = attuale
        verifica(time.monotonic() < fine, f"il file {percorso} non e' stato scritto")
        time.sleep(0.25)


def righe_ripiegate(righe):
    """Lines with runs of blanks folded to one, and no empty lines: unrtf folds blanks."""
    return [" ".join(r.split()) for r in righe if r.strip()]


def righe_rtf(percorso):
    esito = subprocess.run(["unrtf", "--text", percorso], capture_output=True, timeout=30)
    verifica(esito.returncode == 0, f"unrtf {percorso}: {esito.stderr.decode(errors='replace')}")
    righe = esito.stdout.decode("latin-1").splitlines()  # unrtf writes Latin-1
    righe = [r for r in righe if not r.startswith("###")]
    # unrtf puts a line of 17 dashes before the text.
    for i, r in enumerate(righe[:5]):
        if r.strip() == "-" * 17:
            righe = righe[i + 1:]
            break
    return righe_ripiegate(righe)


def pagine_pdf(percorso):
    esito = subprocess.run(["pdfinfo", percorso], capture_output=True, timeout=30)
    verifica(esito.returncode == 0, f"pdfinfo {percorso}: {esito.stderr.decode(errors='replace')}")
    return int(re.search(r"^Pages:\s+(\d+)", esito.stdout.decode(), re.M).group(1))


def testo_pdf(percorso):
    esito = subprocess.run(["pdftotext", "-layout", percorso, "-"], capture_output=True,
                           timeout=30)
    verifica(esito.returncode == 0, f"pdftotext {percorso}: {esito.stderr.decode()}")
    return esito.stdout.decode("utf-8", errors="replace")


CONTROLLO_DXF = r"""
import json, sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
verifica = doc.audit()
msp = doc.modelspace()
tipi = {}
for e in msp:
    tipi[e.dxftype()] = tipi.get(e.dxftype(), 0) + 1
punti = []
for e in msp.query("LINE"):
    punti += [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
print(json.dumps({"errori": [str(x.message) for x in verifica.errors], "tipi": tipi,
                  "testi": [e.dxf.text for e in msp.query("TEXT")], "punti": punti}))
"""


def leggi_dxf(percorso):
    esito = subprocess.run([PYTHON_SISTEMA, "-c", CONTROLLO_DXF, percorso], capture_output=True,
                           timeout=60)
    verifica(esito.returncode == 0,
             f"ezdxf non legge {percorso}: {esito.stderr.decode(errors='replace')}")
    return json.loads(esito.stdout)


def cli(eseguibile, *argomenti):
    esito = subprocess.run([eseguibile, *argomenti], capture_output=True, timeout=120,
                           env=dict(os.environ, LC_ALL="C.UTF-8"))
    verifica(esito.returncode == 0,
             f"torre-cli {' '.join(argomenti)}: {esito.stderr.decode(errors='replace')}")
    return esito.stdout.decode("utf-8").splitlines()


# --- The flows ----------------------------------------------------------------------------

class Prova:
    def __init__(self, argomenti, lavoro, schermo):
        self.a = argomenti
        self.lavoro = lavoro
        self.s = schermo
        self.uscite = os.path.join(lavoro, "uscite")
        os.makedirs(os.path.join(self.uscite, "archivio"))
        self.pdf = os.path.join(lavoro, "stampa.pdf")
        self.registro_web = os.path.join(lavoro, "xdg-open.txt")
        self.principale = pulsanti_principale(LARGHEZZA, ALTEZZA)
        self.area, self.etichetta = regioni_principale(LARGHEZZA, ALTEZZA)
        self.grafico = pulsanti_grafico(LARGHEZZA, ALTEZZA)
        self.risultati = pulsanti_risultati(LARGHEZZA, ALTEZZA)
        self.collaudo = pulsanti_collaudo(LARGHEZZA, ALTEZZA)
        self.rapporto_collaudo = regione_rapporto_collaudo(LARGHEZZA, ALTEZZA)
        self.esempi = os.path.join(os.path.dirname(os.path.dirname(argomenti.dati)), "docs",
                                   "esempi")
        self.pulsanti_archivio, self.dati_archivio, self.casella_nome = disposizione_archivio(
            LARGHEZZA, ALTEZZA)
        self.etichetta_vuota = None  # picture of the label "Torre selezionata:" alone
        with open(argomenti.dati, "rb") as f:  # the default tower's name: its first line
            self.nome_torre = f.readline().rstrip(b"\r\n").decode("latin-1")
        self.larghezza_vuota = 0

        # A fake xdg-open first on PATH: the web command's browser only records its address.
        cartella_bin = os.path.join(lavoro, "bin")
        os.makedirs(cartella_bin)
        finto = os.path.join(cartella_bin, "xdg-open")
        with open(finto, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >> '{self.registro_web}'\n")
        os.chmod(finto, 0o755)
        casa = os.path.join(lavoro, "home")
        runtime = os.path.join(lavoro, "runtime")
        os.makedirs(casa)
        os.makedirs(runtime, mode=0o700)
        self.ambiente = {
            "PATH": cartella_bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": casa, "XDG_RUNTIME_DIR": runtime, "DISPLAY": schermo.display,
            "QT_QPA_PLATFORM": "xcb", "TORRE_STAMPA_PDF": self.pdf,
            # An Italian user: numbers must keep "." in the files all the same.
            "LANG": argomenti.locale, "LC_ALL": argomenti.locale,
        }

    def avvia(self, eseguibile, nome):
        p = Programma(eseguibile, self.ambiente, os.path.join(self.s.catture, nome + ".log"),
                      nome)
        self.s.programma = p
        return p

    def stampa_attesa(self, descrizione):
        """Waits for the PDF that the print just started writes; returns its page count."""
        aspetta_file(self.pdf, programma=self.s.programma)
        fine = time.monotonic() + 10
        while True:  # the file may be complete only once the printing ends
            esito = subprocess.run(["pdfinfo", self.pdf], capture_output=True, timeout=30)
            if esito.returncode == 0:
                break
            verifica(time.monotonic() < fine, f"{descrizione}: PDF non valido")
            time.sleep(0.25)
        return pagine_pdf(self.pdf)

    def togli_pdf(self):
        if os.path.exists(self.pdf):
            os.remove(self.pdf)

    # 1. Start-up without the default tower file.
    # 8. The same program under an English locale: English captions and titles, and the
    # English guide's pictures.
    def inglese(self):
        ambiente_italiano = self.ambiente
        self.ambiente = dict(self.ambiente, LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
        try:
            programma = self.avvia(self.a.torre, "torre_inglese")
        finally:
            self.ambiente = ambiente_italiano
        principale = "Brumaro  June 2011"
        self.s.aspetta(principale)
        self.s.assente("Brumaro  giugno 2011", 0.2)
        self.s.aspetta_immagine("en_principale_avvio", non_vuota)

        self.s.clic(self.principale["calcola"], principale)
        self.s.aspetta("NTU")
        self.s.aspetta_immagine("en_grafico_ntu", con_diagramma)
        self.s.clic(self.grafico["continua"], "NTU")
        self.s.aspetta_chiusura("NTU")
        self.s.aspetta_immagine(
            "en_principale_calcolo",
            lambda png: None if inchiostro(png, self.area) > 0.005 else "il rapporto e' vuoto")

        self.poppe_inglese(principale)
        self.serie_inglese(principale)
        self.s.clic(self.principale["archivio"], principale)
        self.s.aspetta("Tower database")
        self.s.assente("Database Torri", 0.2)
        vuota = inchiostro(self.s.cattura("en_archivio_aperto"), self.dati_archivio)
        self.s.clic(self.pulsanti_archivio["leggi"], "Tower database")
        self.s.scrivi_nel_dialogo("Open", self.a.dati)
        # The dialog gone, the window under it is painted again before the picture.
        self.s.aspetta_chiusura("Open")
        time.sleep(0.5)
        self.s.aspetta_immagine(
            "en_archivio_letto",
            lambda png: None if inchiostro(png, self.dati_archivio) > vuota + 0.01
            else "la tabella non mostra i punti letti")
        self.s.clic(self.pulsanti_archivio["elabora"], "Tower database")
        self.s.aspetta("Processing", timeout=30)
        self.s.aspetta_immagine(
            "en_archivio_elaborazione",
            lambda png: non_vuota(png) or (None if inchiostro(png, self.area) > 0.02
                                           else "il rapporto dell'elaborazione non si vede"),
            timeout=30)
        self.s.clic(self.risultati["esci"], "Processing")
        self.s.aspetta_chiusura("Processing", timeout=30)
        self.s.clic(self.pulsanti_archivio["uscita"], "Tower database")
        self.s.aspetta_chiusura("Tower database")

        self.collaudi_inglese(principale)
        self.anno_inglese(principale)
        self.seleziona_inglese(principale)
        self.s.clic(self.principale["uscita"], principale)
        verifica(programma.aspetta_fine(20) == 0, "in inglese: stato di uscita diverso da 0")
        self.s.programma = None

    def seleziona_inglese(self, principale):
        """"Select tower" (Alt+E) and "1": the first recent tower, its name after "Selected
        tower:" under the report."""
        self.s.focalizza(self.s.aspetta(principale))
        self.s.xdotool("key", "alt+e")
        menu = self.pulsante_menu()
        aperto = self.s.aspetta_immagine("en_menu_recenti", lambda png: non_vuota(png) or (
            None if inchiostro(png, menu) > 0.02 else "il menu delle torri recenti non si vede"),
            timeout=30)
        self.s.xdotool("key", "1")
        self.s.assente("Open", 1.0)

        b = self.principale["seleziona"]
        # Where the menu was: the strip above and below the button, without the button.
        sopra, sotto = (rettangolo(b[0], menu[1], menu[2], b[1] - menu[1]),
                        rettangolo(b[0], b[1] + b[3], menu[2], menu[1] + menu[3] - b[1] - b[3]))

        def selezionata(png):
            motivo = non_vuota(png)
            if motivo:
                return motivo
            if max(inchiostro(aperto, r) - inchiostro(png, r) for r in (sopra, sotto)) < 0.01:
                return "il menu delle torri recenti e' ancora aperto"
            if estensione_inchiostro(png, self.etichetta)[0] < 200:
                return "l'etichetta non mostra la torre selezionata"
            return None

        self.s.aspetta_immagine("en_principale_selezione", selezionata, timeout=30)

    def poppe_inglese(self, principale):
        """"Method" to Poppe and "Calculate": after the enthalpy diagram the psychrometric
        chart of the air's path, for the English guide; then back to Merkel."""
        self.s.focalizza(self.s.aspetta(principale))
        self.s.xdotool("key", "alt+m")
        self.s.clic(self.principale["calcola"], principale)
        self.s.aspetta("NTU", timeout=30)
        self.s.clic(self.grafico["continua"], "NTU")
        self.s.aspetta("Psychrometric", timeout=30)
        self.s.assente("Psicrometrico", 0.2)
        self.s.aspetta_immagine("en_grafico_psicrometrico", con_diagramma, timeout=30)
        # Esc, as "continue": the pointer still rests where that button was clicked in the
        # enthalpy diagram, and a move there would never end.
        self.s.focalizza(self.s.aspetta("Psychrometric"))
        self.s.xdotool("key", "Escape")
        self.s.aspetta_chiusura("Psychrometric", timeout=30)
        self.s.focalizza(self.s.aspetta(principale))
        self.s.xdotool("key", "alt+m")

    def serie_inglese(self, principale):
        """"Charts" in English: the first series' diagram and the three tables, for the
        English guide's pictures."""
        self.s.clic(self.principale["grafici"], principale)
        for serie in (1, 2, 3):
            self.s.aspetta("Tout", timeout=30)
            self.s.aspetta_immagine(f"en_grafico_serie_{serie}", con_diagramma, timeout=30)
            self.s.clic(self.grafico["continua"], "Tout")
            self.s.aspetta_chiusura("Tout", timeout=30)
            self.s.aspetta("Processing", timeout=30)
            self.s.aspetta_immagine(
                f"en_elaborazione_serie_{serie}",
                lambda png: non_vuota(png) or (
                    None if inchiostro(png, rettangolo(0, 5, 400, 380)) > 0.02
                    else "la tabella della serie non si vede"),
                timeout=30)
            self.s.clic(self.risultati["esci"], "Processing")
            self.s.aspetta_chiusura("Processing", timeout=30)
        self.s.aspetta(principale)
        self.s.assente("Tout", 0.5)

    def con_rapporto_collaudo(self, png):
        motivo = non_vuota(png)
        if motivo:
            return motivo
        scuro = inchiostro(png, self.rapporto_collaudo)
        return None if scuro > 0.02 else "il rapporto del collaudo non si vede"

    def aspetta_finestre(self, nome, quante, timeout=30):
        """Waits until exactly `quante` visible windows are titled `nome` (the Collaudo
        window and its graph take the same title)."""
        fine = time.monotonic() + timeout
        while len(self.s.cerca(nome)) != quante:
            self.s._controlla_programma()
            verifica(time.monotonic() < fine,
                     f"{quante} finestre {nome!r} non compaiono entro {timeout} s")
            time.sleep(0.1)

    def collaudi_inglese(self, principale):
        """The guide's two acceptance tests again, for the English guide's pictures: the
        English window's report and diagram, each method's file opened and calculated."""
        titolo = "Acceptance test"
        self.s.focalizza(self.s.aspetta(principale))
        self.s.xdotool("key", "alt+t")
        self.s.aspetta(titolo, timeout=30)
        self.s.assente("Collaudo", 0.2)
        for metodo, _ in COLLAUDI:
            self.s.clic(self.collaudo["apri"], titolo)
            self.s.scrivi_nel_dialogo("Open",
                                      os.path.join(self.esempi, f"collaudo_{metodo}.col"))
            self.s.aspetta_chiusura("Open")
            time.sleep(0.5)  # the window under the dialog is painted again
            prima = self.s.cattura(f"en_collaudo_{metodo}_prima")
            self.s.clic(self.collaudo["calcola"], titolo)

            def nuovo_rapporto(png):
                # The report of this method, not the one left by the method before.
                motivo = self.con_rapporto_collaudo(png)
                if motivo:
                    return motivo
                cambiati = pixel_diversi(png, prima, self.rapporto_collaudo)
                return None if cambiati > 200 else "il rapporto del collaudo non cambia"

            self.s.aspetta_immagine(f"en_collaudo_{metodo}", nuovo_rapporto, timeout=30)
            self.s.clic(self.collaudo["grafico"], titolo)
            self.aspetta_finestre(titolo, 2)
            self.s.aspetta_immagine(f"en_grafico_collaudo_{metodo}", con_diagramma,
                                    timeout=30)
            self.s.clic(self.grafico["continua"])
            self.aspetta_finestre(titolo, 1)
        self.s.clic(self.collaudo["esci"], titolo)
        self.s.aspetta_chiusura(titolo, timeout=30)
        self.s.aspetta(principale)

    def anno_inglese(self, principale):
        """"Weather year" (Ctrl+Y) in English, for the English guide's pictures: the plant's
        dialog set as the guide tells (heat load 40 kW, set point 22 °C, fans of 12 kW), the
        year's four diagrams and the results window; the summary and its months, saved "TO
        FILE", are English and hold torre-cli's numbers for the same year."""
        meteo = file_anno_meteo(self.lavoro)
        titolo = "Weather year: how the plant runs the tower"
        self.s.focalizza(self.s.aspetta(principale))
        self.s.xdotool("key", "ctrl+y")
        dialogo = self.s.aspetta(titolo, timeout=30)
        self.s.assente("Anno meteo: esercizio della torre", 0.2)
        regione = self.s.geometria_finestra(dialogo)
        iniziale = self.s.aspetta_immagine(
            "en_anno_dialogo_aperto",
            lambda png: None if inchiostro(png, regione) > 0.01
            else "il dialogo dell'esercizio non si vede", timeout=30)
        self.s.focalizza(dialogo)
        # The focus starts on the mode; Tab goes through the fields in the order they are
        # made: fan control, load, set point, fan power, minimum air, air with the fans off,
        # freeze guard (where the picture is taken: no text cursor blinks there).
        self.s.xdotool("key", "End", "Tab", "Tab", "ctrl+a")
        for valore in ("40", "22", "12"):
            if valore != "40":
                self.s.xdotool("key", "Tab", "ctrl+a")
            self.s.xdotool("type", "--delay", "15", valore)
        self.s.xdotool("key", "Tab", "Tab", "Tab")
        precedente = os.path.join(self.s.catture, "_dialogo_precedente.png")
        shutil.copy(iniziale, precedente)

        def scritto(png):
            # The fields of the mode chosen enabled and the values typed drawn: the dialog
            # differs from the one first shown, and two pictures running are the same.
            fermo = pixel_diversi(png, precedente, regione) == 0
            shutil.copy(png, precedente)
            if pixel_diversi(png, iniziale, regione) < 1000:
                return "il dialogo dell'esercizio non mostra il modo e i valori scelti"
            return None if fermo else "il dialogo dell'esercizio si sta ancora disegnando"

        self.s.ritagli["en_anno_dialogo"] = regione
        self.s.aspetta_immagine("en_anno_dialogo", scritto, timeout=30)
        verifica(self.s.invio_finche_chiusa(dialogo, titolo),
                 "il dialogo dell'esercizio non si chiude con OK")
        self.s.scrivi_nel_dialogo("Hourly weather file", meteo)

        for caption, nome, condizione in [("THo year", "ore", con_setpoint),
                                          ("duration", "durata", con_setpoint),
                                          ("fans", "ventilatori", con_diagramma),
                                          ("make-up", "reintegro", con_diagramma)]:
            finestra = self.s.aspetta(caption, timeout=60)
            self.s.aspetta_immagine(f"en_anno_{nome}", condizione, timeout=30)
            self.s.focalizza(finestra)
            self.s.xdotool("key", "Escape")  # "continue"
            self.s.aspetta_chiusura(caption, timeout=30)

        self.s.aspetta("Processing", timeout=30)
        self.s.aspetta_immagine(
            "en_anno_riepilogo",
            lambda png: non_vuota(png) or (
                None if inchiostro(png, rettangolo(0, 5, 850, 410)) > 0.03
                else "il riepilogo dell'anno non si vede"),
            timeout=30)
        self.s.clic(self.risultati["su_file"], "Processing")
        rtf = os.path.join(self.uscite, "anno.rtf")
        self.s.scrivi_nel_dialogo("Save as", rtf)
        aspetta_file(rtf, programma=self.s.programma)
        self.controlla_riepilogo_anno(righe_rtf(rtf), meteo)
        self.s.clic(self.risultati["esci"], "Processing")
        self.s.aspetta_chiusura("Processing", timeout=30)
        self.s.aspetta(principale)
        # The pointer to the main window's empty corner: no button under it stays lit in the
        # pictures that follow.
        self.s.xdotool("mousemove", "--sync", str(LARGHEZZA - 10), str(ALTEZZA - 10))

    def controlla_riepilogo_anno(self, righe, meteo):
        """The English summary of the year against torre-cli's JSON for the same file."""
        uscita = json.loads("\n".join(cli(self.a.cli, "anno", meteo, *IMPIANTO_ANNO,
                                           "--formato", "json")))
        r = uscita["riepilogo"]
        verifica(r["ore"] == 8760, f"torre-cli valuta {r['ore']} ore del file meteo")
        italiane = {"ore", "mese", "acqua", "esercizio", "scartate", "valutate", "pressione",
                    "smaltito", "reintegro", "ventilatori", "carico", "evaporata", "spurgo"}
        for riga in righe:
            parole = set(re.findall(r"[a-z]+", riga.lower())) & italiane
            verifica(not parole, f"riga del riepilogo in italiano ({parole}): {riga!r}")
        for attesa in [f"weather file: {meteo}",
                       "operation: heat load 40 kW, set point 22.0 °C, variable-speed fans "
                       "(minimum air 20 %), fan power 12 kW",
                       "month hrs THo min THo mean THo max heat MWh fans MWh make-up m³ "
                       "hrs above sp"]:
            verifica(attesa in righe, f"il riepilogo dell'anno non ha la riga {attesa!r}:\n"
                     + "\n".join(righe))
        for inizio, valori in [
                ("Weather year: rated hrs =", [r["ore"], r["righe_scartate"]]),
                ("outlet water temperature[°C] min=",
                 [r["t_uscita_acqua_minima_C"], r["t_uscita_acqua_media_C"],
                  r["t_uscita_acqua_massima_C"]]),
                ("hours above setpt =", [r["ore_sopra_setpoint"], r["ore_gelo"]]),
                ("heat rejected[MWh] =", [r["energia_MWh"], r["energia_ventilatori_MWh"]]),
                ("water[m³] evap. =",
                 [r["evaporazione_m3"], r["deriva_m3"], r["spurgo_m3"], r["reintegro_m3"]]),
                ("make-up per MWh rejected[m³/MWh] =", [r["reintegro_m3_MWh"]])]:
            trovate = [riga for riga in righe if riga.startswith(inizio)]
            verifica(len(trovate) == 1, f"il riepilogo dell'anno non ha una riga {inizio!r}")
            numeri_come(trovate[0][len(inizio):], valori, "riepilogo dell'anno")
        testata = righe.index("month hrs THo min THo mean THo max heat MWh fans MWh make-up m³ "
                              "hrs above sp")
        mesi = righe[testata + 1:testata + 13]
        verifica(len(mesi) == 12 and len(uscita["mesi"]) == 12,
                 f"la tabella dei mesi ha {len(mesi)} righe")
        for riga, m in zip(mesi, uscita["mesi"]):
            numeri_come(riga, [m["mese"], m["ore"], m["t_uscita_acqua_minima_C"],
                               m["t_uscita_acqua_media_C"], m["t_uscita_acqua_massima_C"],
                               m["energia_MWh"], m["energia_ventilatori_MWh"],
                               m["reintegro_m3"], m["ore_sopra_setpoint"]],
                        f"mese {m['mese']}")

    def avvio_senza_torre(self):
        cartella = os.path.join(self.lavoro, "programma_senza_file_della_torre")
        os.makedirs(cartella)
        eseguibile = os.path.join(cartella, "torre")
        shutil.copy2(self.a.torre, eseguibile)
        p = self.avvia(eseguibile, "senza_torre")

        # "il file :<folder>/torre1.tor non esiste!" over the main window.
        larghezza_avviso = self.s.conferma_messaggio("senza_torre_messaggio")
        self.s.aspetta("Brumaro  giugno 2011")
        png = self.s.aspetta_immagine("senza_torre_principale", non_vuota)
        self.larghezza_vuota, scostamento = estensione_inchiostro(png, self.etichetta)
        verifica(self.larghezza_vuota > 50 and scostamento < 5,
                 "senza torre l'etichetta non mostra \"Torre selezionata:\"")
        self.etichetta_vuota = png

        # "G&rafici" without a tower: "nessuna torre in memoria!", and no diagram.
        self.s.clic(self.principale["grafici"], "Brumaro  giugno 2011")
        larghezza_nessuna = self.s.conferma_messaggio("senza_torre_grafici")
        verifica(larghezza_nessuna < larghezza_avviso,
                 f"il messaggio di G&rafici ({larghezza_nessuna} px) non e' piu' corto di quello "
                 f"del file mancante ({larghezza_avviso} px) che ne nomina il percorso")
        self.s.assente("Tusc", 1.0)
        self.s.assente("Elaborazione", 0.1)

        self.s.clic(self.principale["uscita"], "Brumaro  giugno 2011")
        verifica(p.aspetta_fine(20) == 0, "senza torre: stato di uscita diverso da 0")

    # 1. Start-up with "torre1.tor" in the program's folder.
    def avvio_con_torre(self):
        self.avvia(self.a.torre, "torre")
        self.s.aspetta("Brumaro  giugno 2011")
        self.s.assente("torre", 1.5)  # no message: the default tower was read

        def con_nome(png):
            motivo = non_vuota(png)
            if motivo:
                return motivo
            larghezza, _ = estensione_inchiostro(png, self.etichetta)
            return None if larghezza > 50 else "l'etichetta della torre e' vuota"

        png = self.s.aspetta_immagine("principale_avvio", con_nome)
        # The label shows the tower's name alone, not "Torre selezionata:".
        larghezza = self.larghezza_vuota
        diversi = pixel_diversi(png, self.etichetta_vuota,
                                rettangolo(0, self.etichetta[1], larghezza, self.etichetta[3]))
        verifica(diversi > 50, "all'avvio con torre1.tor l'etichetta dice \"Torre selezionata:\"")
        _, deviazione = grigio(png, self.area)
        verifica(deviazione < 0.05, "l'area dei risultati non e' vuota all'avvio")
        self.cursore_all_avvio(png)

    def cursore_all_avvio(self, png_avvio):
        # The cursor starts in the first value cell: a digit typed at once replaces the wet
        # bulb's "24", and typing "24" again gives back the starting picture.
        cella = rettangolo(parte_intera(0.45 * LARGHEZZA) + 3, 3,
                           parte_intera(0.25 * LARGHEZZA) - 6, parte_intera(0.045 * ALTEZZA) - 6)
        self.s.xdotool("type", "--delay", "15", "7")
        self.s.xdotool("key", "Return")
        self.s.aspetta_immagine(
            "avvio_cifra_digitata",
            lambda png: None if pixel_diversi(png, png_avvio, cella) > 20
            else "la cifra digitata all'avvio non e' nella prima cella dei valori")
        # Back to "24": the cell is chosen again with the mouse (through the cell below it,
        # so that the click does not open an editor of its own).
        for riga in (1, 0):
            x, y = centro(rettangolo(cella[0], cella[1] + riga * parte_intera(0.045 * ALTEZZA),
                                     cella[2], cella[3]))
            self.s.xdotool("mousemove", "--sync", str(x), str(y))
            self.s.xdotool("click", "1")
        self.s.xdotool("type", "--delay", "15", "24")
        self.s.xdotool("key", "Return")  # goes to the row below: Up comes back
        self.s.xdotool("key", "Up")
        self.s.aspetta_immagine(
            "avvio_cella_ripristinata",
            lambda png: None if pixel_diversi(png, png_avvio, cella) < 5
            else "la prima cella dei valori non torna a 24")

    # 2. "&Calcola": the enthalpy diagram, its DXF and print; then "&File rtf".
    def calcola(self):
        self.s.clic(self.principale["calcola"], "Brumaro  giugno 2011")
        self.s.aspetta("NTU")
        self.s.aspetta_immagine("grafico_ntu", con_diagramma)

        # "dxf": a name without extension gets ".DXF".
        self.s.clic(self.grafico["dxf"], "NTU")
        base = os.path.join(self.uscite, "entalpia")
        self.s.scrivi_nel_dialogo("salva come dxf", base)
        aspetta_file(base + ".DXF", programma=self.s.programma)
        verifica(not os.path.exists(base), "scritto un DXF senza estensione")
        dxf = leggi_dxf(base + ".DXF")
        verifica(not dxf["errori"], f"ezdxf trova errori nel DXF: {dxf['errori']}")
        verifica(dxf["tipi"].get("LINE", 0) > 20 and dxf["tipi"].get("CIRCLE", 0) >= 22,
                 f"il DXF non ha gli assi e i 22 punti del diagramma: {dxf['tipi']}")
        testi = [t.strip() for t in dxf["testi"]]
        for atteso in ["entalpia in funzione t acqua", "HA", "HW", "T [°C]", "h [kJ/kg]"]:
            verifica(atteso in testi, f"manca il testo {atteso!r} nel DXF")
        fuori = [p for p in dxf["punti"] if not (0 <= p[0] <= 500 and 0 <= p[1] <= 300)]
        verifica(not fuori, f"linee fuori dall'area 500 x 300 del DXF: {fuori[:5]}")
        cli_dxf = os.path.join(self.lavoro, "cli_entalpia")
        cli(self.a.cli, "calcola", "--dxf", cli_dxf)
        with open(base + ".DXF", "rb") as a, open(cli_dxf + ".DXF", "rb") as b:
            verifica(a.read() == b.read(), "il DXF del programma differisce da quello di torre-cli")

        # "STAMPA": one page.
        self.togli_pdf()
        self.s.clic(self.grafico["stampa"], "NTU")
        pagine = self.stampa_attesa("stampa del diagramma")
        verifica(pagine == 1, f"il diagramma stampato ha {pagine} pagine invece di 1")
        # The screen keeps its drawing after printing and exporting.
        self.s.aspetta_immagine("grafico_ntu_dopo_stampa", con_diagramma)

        # Esc is "continua".
        self.s.focalizza(self.s.aspetta("NTU"))
        self.s.xdotool("key", "Escape")
        self.s.aspetta_chiusura("NTU")
        self.s.aspetta("Brumaro  giugno 2011")

        def con_rapporto(png):
            motivo = non_vuota(png)
            if motivo:
                return motivo
            scuro = inchiostro(png, self.area)
            return None if scuro > 0.02 else "il rapporto non e' nell'area dei risultati"

        png = self.s.aspetta_immagine("principale_calcolo", con_rapporto)
        risposta_in_vista(png, self.area)

        # "&File rtf": the report, as torre-cli gives it for the same inputs.
        self.s.clic(self.principale["file_rtf"], "Brumaro  giugno 2011")
        rtf = os.path.join(self.uscite, "relazione.rtf")
        self.s.scrivi_nel_dialogo("Salva con nome", rtf)
        aspetta_file(rtf, programma=self.s.programma)
        righe = righe_rtf(rtf)
        attese = righe_ripiegate(cli(self.a.cli, "calcola"))
        verifica(righe and righe[0] == "modello:" + self.nome_torre,
                 f"il rapporto RTF non inizia con il modello della torre: {righe[:1]}")
        for inizio in ["L/G =", "NTU =", "Potenzialità torre[kW] ="]:
            verifica(any(r.startswith(inizio) for r in righe), f"manca {inizio!r} nel rapporto")
        verifica(righe == attese, "il rapporto RTF differisce da quello di torre-cli calcola:\n"
                 + "\n".join(righe) + "\n--- atteso ---\n" + "\n".join(attese))

    # 2. From the keyboard alone, with no window manager to give the focus: "25 Return 7100
    # Return" fills two rows, Alt+C rates, Esc leaves the diagram, Alt+F saves the report.
    def tastiera(self):
        self.s.aspetta("Brumaro  giugno 2011")
        cella = rettangolo(parte_intera(0.45 * LARGHEZZA) + 3, 3,
                           parte_intera(0.25 * LARGHEZZA) - 6, parte_intera(0.045 * ALTEZZA) - 6)
        x, y = centro(cella)
        passo = 0.045 * ALTEZZA * 1.04  # the grid's rows, one under the other
        sotto = (cella[0], cella[1] + parte_intera(4 * passo), cella[2], cella[3])  # dry bulb

        def selezionata(png):
            # The current cell is drawn in the selection colour, far darker than a plain one.
            if grigio(png, cella)[0] > 0.8:
                return "la prima cella della griglia non e' la cella corrente"
            if grigio(png, sotto)[0] < 0.8:
                return "la cella corrente e' ancora un'altra"
            return None

        time.sleep(0.5)  # the window settles after the last dialog closed
        self.s.xdotool("mousemove", "--sync", str(x), str(y))
        # Under a loaded machine a click can be lost: typing must not start in another cell.
        for tentativo in range(3):
            self.s.xdotool("click", "1")
            time.sleep(0.3)
            self.s.xdotool("key", "Escape")  # a click may open an editor: typing starts anew
            try:
                self.s.aspetta_immagine("tastiera_cella", selezionata, timeout=5)
                break
            except Fallito:
                if tentativo == 2:
                    raise
        time.sleep(0.2)
        self.s.xdotool("type", "--delay", "15", "25")
        self.s.xdotool("key", "Return")
        self.s.xdotool("type", "--delay", "15", "7100")
        self.s.xdotool("key", "Return")
        self.s.xdotool("key", "alt+c")
        self.s.aspetta("NTU")
        self.s.aspetta_immagine("tastiera_grafico", con_diagramma)
        self.s.xdotool("key", "Escape")
        self.s.aspetta_chiusura("NTU")
        self.s.aspetta("Brumaro  giugno 2011")
        self.s.xdotool("key", "alt+f")
        self.s.aspetta("Salva con nome")
        rtf = os.path.join(self.uscite, "tastiera.rtf")
        time.sleep(0.3)
        self.s.xdotool("key", "ctrl+a")
        self.s.xdotool("type", "--delay", "15", rtf)
        self.s.xdotool("key", "Return")
        aspetta_file(rtf, programma=self.s.programma)
        self.s.aspetta_chiusura("Salva con nome")
        attese = righe_ripiegate(cli(self.a.cli, "calcola", "--tbu", "25", "--acqua", "7100"))
        righe = righe_rtf(rtf)
        verifica(righe == attese, "digitando \"25 Invio 7100 Invio\" il rapporto differisce da "
                 "torre-cli calcola --tbu 25 --acqua 7100:\n" + "\n".join(righe))
        # The two rows back to their defaults, for the phases that follow.
        time.sleep(0.5)
        # The pointer is still there from before: it moves to the cell's other half.
        self.s.xdotool("mousemove", "--sync", str(x + 20), str(y))
        self.s.xdotool("click", "1")
        time.sleep(0.3)
        self.s.xdotool("key", "Escape")
        self.s.xdotool("type", "--delay", "15", "24")
        self.s.xdotool("key", "Return")
        self.s.xdotool("type", "--delay", "15", "7000")
        self.s.xdotool("key", "Return")

    # 3. "G&rafici": three series, each a diagram and then the results window.
    def grafici(self):
        self.s.clic(self.principale["grafici"], "Brumaro  giugno 2011")
        for serie in (1, 2, 3):
            self.s.aspetta("Tusc")
            self.s.aspetta_immagine(f"grafico_serie_{serie}", con_diagramma)
            self.s.clic(self.grafico["continua"], "Tusc")
            self.s.aspetta_chiusura("Tusc")
            self.s.aspetta("Elaborazione")

            def con_tabella(png):
                motivo = non_vuota(png)
                if motivo:
                    return motivo
                scuro = inchiostro(png, rettangolo(0, 5, 400, 380))
                return None if scuro > 0.02 else "la tabella della serie non si vede"

            self.s.aspetta_immagine(f"elaborazione_serie_{serie}", con_tabella)
            if serie == 3:
                self.tabelle_serie()
            self.s.clic(self.risultati["esci"], "Elaborazione")
            self.s.aspetta_chiusura("Elaborazione")
        self.s.aspetta("Brumaro  giugno 2011")
        self.s.assente("Tusc", 0.5)

    def tabelle_serie(self):
        # "SU FILE": the three tables (63 lines and the notes on points outside the tower's
        # points), as torre-cli serie lists them.
        self.s.clic(self.risultati["su_file"], "Elaborazione")
        rtf = os.path.join(self.uscite, "serie.rtf")
        self.s.scrivi_nel_dialogo("Salva con nome", rtf)
        aspetta_file(rtf, programma=self.s.programma)
        righe = righe_rtf(rtf)
        attese = righe_ripiegate(cli(self.a.cli, "serie"))
        verifica(len(righe) >= 63 and len(righe) == len(attese),
                 f"le tabelle delle serie hanno {len(righe)} righe invece di {len(attese)}")
        verifica(righe == attese, "le tabelle delle serie differiscono da torre-cli serie")
        # "&Stampa" of the results window.
        self.togli_pdf()
        self.s.clic(self.risultati["stampa"], "Elaborazione")
        verifica(self.stampa_attesa("stampa delle serie") >= 1, "stampa delle serie vuota")
        testo = testo_pdf(self.pdf)
        for testata in ["TINGR..W[kW].....THu", "TBU....W[kW].....THu", "L/G....W[kW].....THu"]:
            verifica(testata in testo, f"manca {testata!r} nella stampa delle serie")

    def serie_interrotta(self):
        # Esc in the first diagram: the results window then holds the first table only, and
        # no further diagram follows it.
        self.s.clic(self.principale["grafici"], "Brumaro  giugno 2011")
        self.s.aspetta_immagine("grafico_serie_esc", con_diagramma)
        self.s.focalizza(self.s.aspetta("Tusc"))
        self.s.xdotool("key", "Escape")
        self.s.aspetta_chiusura("Tusc")
        self.s.aspetta("Elaborazione")
        self.s.clic(self.risultati["su_file"], "Elaborazione")
        rtf = os.path.join(self.uscite, "serie_esc.rtf")
        self.s.scrivi_nel_dialogo("Salva con nome", rtf)
        aspetta_file(rtf, programma=self.s.programma)
        righe = righe_rtf(rtf)
        attese = righe_ripiegate(cli(self.a.cli, "serie"))[:21]
        verifica(righe == attese,
                 f"dopo Esc la finestra dei risultati ha {len(righe)} righe invece della "
                 "prima tabella (21 righe)")
        self.s.clic(self.risultati["esci"], "Elaborazione")
        self.s.aspetta_chiusura("Elaborazione")
        self.s.aspetta("Brumaro  giugno 2011")
        self.s.assente("Tusc", 1.0)

    # 4. "&Archivio": read, process, process and save, clear, exit.
    def archivio(self):
        # A copy of the shipped tower file whose C and m are not those of its points, so
        # that the saved file shows that processing fitted them again.
        with open(self.a.dati, "rb") as f:
            righe = f.read().split(b"\r\n")
        verifica(len(righe) >= 204, "torre1.tor non ha 204 righe CR LF")
        righe[2], righe[3] = b"    2.0000", b"   -0.1000"
        copia = os.path.join(self.lavoro, "dati", "torre1.tor")
        os.makedirs(os.path.dirname(copia))
        with open(copia, "wb") as f:
            f.write(b"\r\n".join(righe))

        self.s.clic(self.principale["archivio"], "Brumaro  giugno 2011")
        self.s.aspetta("Database Torri")
        png = self.s.aspetta_immagine("archivio_aperto", non_vuota)
        vuota = inchiostro(png, self.dati_archivio)

        self.s.clic(self.pulsanti_archivio["leggi"], "Database Torri")
        self.s.scrivi_nel_dialogo("Apri", copia)
        # The dialog gone, the window under it is painted again before the picture: a
        # picture taken at once may still show the dialog over the table.
        self.s.aspetta_chiusura("Apri")
        time.sleep(0.5)

        def letta(png):
            motivo = non_vuota(png)
            if motivo:
                return motivo
            if inchiostro(png, self.dati_archivio) < vuota + 0.005:
                return "la tabella non mostra i punti letti"
            if estensione_inchiostro(png, self.casella_nome)[0] < 50:
                return "la casella DENOMINAZIONE e' vuota"
            return None

        png = self.s.aspetta_immagine("archivio_letto", letta)
        piena = inchiostro(png, self.dati_archivio)

        # "&Elabora i dati": the fit's report in the results window.
        self.s.clic(self.pulsanti_archivio["elabora"], "Database Torri")
        self.s.aspetta("Elaborazione")
        self.s.aspetta_immagine(
            "archivio_elaborazione",
            lambda png: non_vuota(png) or (None if inchiostro(png, self.area) > 0.02
                                           else "il rapporto dell'elaborazione non si vede"))
        self.s.clic(self.risultati["esci"], "Elaborazione")
        self.s.aspetta_chiusura("Elaborazione")

        # A new name in the name box, then "E&Labora e salva i dati".
        finestra = self.s.aspetta("Database Torri")
        self.s.focalizza(finestra)
        x, y = centro(self.casella_nome)
        self.s.xdotool("mousemove", "--sync", str(x), str(y))
        self.s.xdotool("click", "1")
        self.s.xdotool("key", "ctrl+a")
        self.s.xdotool("type", "--delay", "15", NOME_NUOVA_TORRE)
        self.s.clic(self.pulsanti_archivio["elabora_salva"], "Database Torri")
        self.s.aspetta("Elaborazione")
        self.s.clic(self.risultati["esci"], "Elaborazione")
        self.s.aspetta_chiusura("Elaborazione")
        base = os.path.join(self.uscite, "archivio", "nuova")
        self.s.scrivi_nel_dialogo("Salva con nome", base)  # ".tor" added by the dialog
        self.nuova = base + ".tor"
        aspetta_file(self.nuova, programma=self.s.programma)
        self.controlla_file_torre(copia)

        # "&Cancella  i dati": the table and the boxes are empty again.
        self.s.clic(self.pulsanti_archivio["cancella"], "Database Torri")

        def cancellata(png):
            motivo = non_vuota(png)
            if motivo:
                return motivo
            scuro = inchiostro(png, self.dati_archivio)
            if scuro > vuota + 0.002 or scuro > piena - 0.005:
                return f"la tabella non e' stata svuotata (inchiostro {scuro:.4f})"
            if estensione_inchiostro(png, self.casella_nome)[0] > 5:
                return "la casella DENOMINAZIONE non e' stata svuotata"
            return None

        self.s.aspetta_immagine("archivio_cancellato", cancellata)
        self.punti_digitati()

        self.s.clic(self.pulsanti_archivio["uscita"], "Database Torri")
        self.s.aspetta_chiusura("Database Torri")
        self.s.aspetta("Brumaro  giugno 2011")

    def punti_digitati(self):
        # Three points typed into the emptied table (one with a decimal comma) and the air
        # flow, then "&Elabora i dati": the fit's report lists the typed points.
        W, H = LARGHEZZA, ALTEZZA
        riga, col0 = parte_intera(0.035 * H), parte_intera(0.07 * W)
        larghezze = [parte_intera(0.13 * W)] * 3 + [parte_intera(0.2 * W)]
        punti = [("35", "25", "20", "10"), ("35", "26", "20", "8"), ("35", "24", "20", "12,5")]
        finestra = self.s.aspetta("Database Torri")
        for r, punto in enumerate(punti, start=1):
            for c, valore in enumerate(punto):
                x = col0 + sum(larghezze[:c]) + larghezze[c] // 2
                y = r * riga + riga // 2
                self.s.focalizza(finestra)
                self.s.xdotool("mousemove", "--sync", str(x), str(y))
                self.s.xdotool("click", "1")
                self.s.xdotool("type", "--delay", "15", valore)
                self.s.xdotool("key", "Return")
        x_aria = (2 + parte_intera(0.19 * W) + 1 + parte_intera(0.33 * W) + 15
                  + parte_intera(0.12 * W) + 1 + parte_intera(0.06 * W))
        y_aria = parte_intera(riga * 1.04 * 18) + 15 + parte_intera(0.05 * H) // 2
        self.s.xdotool("mousemove", "--sync", str(x_aria), str(y_aria))
        self.s.xdotool("click", "1")
        self.s.xdotool("key", "ctrl+a")
        self.s.xdotool("type", "--delay", "15", "10")
        self.s.aspetta_immagine("archivio_digitato", non_vuota)

        self.s.clic(self.pulsanti_archivio["elabora"], "Database Torri")
        self.s.aspetta("Elaborazione")
        self.s.clic(self.risultati["su_file"], "Elaborazione")
        rtf = os.path.join(self.uscite, "punti_digitati.rtf")
        self.s.scrivi_nel_dialogo("Salva con nome", rtf)
        aspetta_file(rtf, programma=self.s.programma)
        righe = righe_rtf(rtf)
        for attesa in ["      1  57.18  1.000   0.48  99.04  29.92  10.00    418.6  35.00  20.00",
                       "      2  57.18  0.800   0.32  87.32  27.56   9.00    301.4  35.00  20.00",
                       "      3  57.18  1.250   0.96 114.74  32.76  11.00    575.6  35.00  20.00",
                       "C=     0.526 m=     2.474"]:
            verifica(righe_ripiegate([attesa])[0] in righe,
                     f"il rapporto dei punti digitati non ha {attesa!r}")
        self.s.clic(self.risultati["esci"], "Elaborazione")
        self.s.aspetta_chiusura("Elaborazione")

    def controlla_file_torre(self, copia):
        with open(self.nuova, "rb") as f:
            contenuto = f.read()
        verifica(contenuto.endswith(b"\r\n"), "il file della torre non termina con CR LF")
        righe = contenuto[:-2].split(b"\r\n")
        verifica(len(righe) == 204, f"il file della torre ha {len(righe)} righe invece di 204")
        verifica(b"\n" not in b"".join(righe) and b"\r" not in b"".join(righe),
                 "righe del file della torre non terminate da CR LF")
        verifica(righe[0].decode("latin-1") == NOME_NUOVA_TORRE,
                 f"nome salvato {righe[0]!r} invece di {NOME_NUOVA_TORRE!r}")
        verifica(righe[1].strip() == b"10", f"portata aria salvata {righe[1]!r}")
        numero = re.compile(rb"^ *-?\d+\.\d{4}$")
        verifica(numero.match(righe[2]) and numero.match(righe[3]),
                 f"righe di C e m non numeriche: {righe[2]!r} {righe[3]!r}")
        c, m = float(righe[2]), float(righe[3])
        verifica((c, m) != (2.0, -0.1), "C e m salvati sono quelli letti: nessuna elaborazione")
        verifica(0 < c < 10 and -2 < m < 0, f"C = {c} e m = {m} fuori misura")
        # The table as it was read, and the whole file as torre-cli elabora writes it.
        with open(copia, "rb") as f:
            letti = f.read().split(b"\r\n")
        verifica(righe[4:] == letti[4:204], "la tabella salvata differisce da quella letta")
        uscita_cli = os.path.join(self.lavoro, "cli_nuova")
        cli(self.a.cli, "elabora", copia, "--nome", NOME_NUOVA_TORRE, "--salva", uscita_cli)
        with open(uscita_cli + ".tor", "rb") as f:
            verifica(f.read() == contenuto, "il file salvato differisce da torre-cli elabora")

    # 5. "S&eleziona torre": the towers read and saved are now in its menu of recent ones;
    # "1" picks the last, the tower just saved.
    def seleziona(self):
        # From the keyboard: Alt+E opens the menu, "1" loads the tower and opens nothing else.
        self.s.aspetta("Brumaro  giugno 2011")
        self.s.xdotool("key", "alt+e")
        menu = self.pulsante_menu()
        self.s.aspetta_immagine("menu_recenti", lambda png: non_vuota(png) or (
            None if inchiostro(png, menu) > 0.02 else "il menu delle torri recenti non si vede"))
        self.s.xdotool("key", "1")
        self.s.assente("Apri", 1.5)
        larghezza = self.larghezza_vuota
        prefisso = rettangolo(0, self.etichetta[1], larghezza, self.etichetta[3])

        def selezionata(png):
            motivo = non_vuota(png)
            if motivo:
                return motivo
            # "Torre selezionata:" followed by the new name.
            if pixel_diversi(png, self.etichetta_vuota, prefisso) > 20:
                return "l'etichetta non inizia con \"Torre selezionata:\""
            if estensione_inchiostro(png, self.etichetta)[0] < larghezza + 60:
                return "l'etichetta non mostra il nome della torre dopo \"Torre selezionata:\""
            return None

        self.s.aspetta_immagine("principale_selezione", selezionata)

    def pulsante_menu(self):
        """Where the menu of "S&eleziona torre" opens: under the button, or above it."""
        b = self.principale["seleziona"]
        return rettangolo(b[0], max(0, b[1] - 200), 360, 200 + b[3] + 200)

    # 6. "&Stampa" of the report, the web page, "&Uscita".
    # 6. Collaudo (Alt+O): the guide's acceptance test by each method, from its file. The
    # report printed and the diagram's DXF are torre-cli's for the same inputs.
    def collaudi(self):
        self.s.focalizza(self.s.aspetta("Brumaro  giugno 2011"))
        self.s.xdotool("key", "alt+o")
        self.s.aspetta("Collaudo")
        for metodo, opzioni in COLLAUDI:
            argomenti = ["collaudo", *PROVA_COLLAUDO,
                         *(o.format(esempi=self.esempi) for o in opzioni)]
            self.s.clic(self.collaudo["apri"], "Collaudo")
            self.s.scrivi_nel_dialogo("Apri",
                                      os.path.join(self.esempi, f"collaudo_{metodo}.col"))
            self.s.clic(self.collaudo["calcola"], "Collaudo")

            def con_rapporto(png):
                motivo = non_vuota(png)
                if motivo:
                    return motivo
                scuro = inchiostro(png, self.rapporto_collaudo)
                return None if scuro > 0.02 else "il rapporto del collaudo non si vede"

            self.s.aspetta_immagine(f"collaudo_{metodo}", con_rapporto)
            self.togli_pdf()
            self.s.clic(self.collaudo["stampa"], "Collaudo")
            self.stampa_attesa(f"stampa del collaudo ({metodo})")
            stampato = testo_pdf(self.pdf)
            attese = cli(self.a.cli, *argomenti)
            for riga in attese[-2:]:  # the capability and the verdict
                verifica(riga.split() and " ".join(riga.split()) in " ".join(stampato.split()),
                         f"la stampa del collaudo ({metodo}) non ha la riga {riga!r}")

            self.s.clic(self.collaudo["grafico"], "Collaudo")
            fine = time.monotonic() + 20
            while len(self.s.cerca("Collaudo")) < 2:  # the graph window takes the same title
                verifica(time.monotonic() < fine, "il grafico del collaudo non si apre")
                time.sleep(0.1)
            self.s.aspetta_immagine(f"grafico_collaudo_{metodo}", con_diagramma)
            self.s.clic(self.grafico["dxf"])
            base = os.path.join(self.uscite, f"collaudo_{metodo}")
            self.s.scrivi_nel_dialogo("salva come dxf", base)
            aspetta_file(base + ".DXF", programma=self.s.programma)
            dxf = leggi_dxf(base + ".DXF")
            verifica(not dxf["errori"], f"ezdxf trova errori nel DXF: {dxf['errori']}")
            fuori = [p for p in dxf["punti"] if not (0 <= p[0] <= 500 and 0 <= p[1] <= 300)]
            verifica(not fuori, f"linee fuori dall'area 500 x 300 del DXF: {fuori[:5]}")
            cli_dxf = os.path.join(self.lavoro, f"cli_collaudo_{metodo}")
            cli(self.a.cli, *argomenti, "--dxf", cli_dxf)
            with open(base + ".DXF", "rb") as a, open(cli_dxf + ".DXF", "rb") as b:
                verifica(a.read() == b.read(),
                         f"il DXF del collaudo ({metodo}) differisce da quello di torre-cli")
            self.s.clic(self.grafico["continua"])
            fine = time.monotonic() + 20
            while len(self.s.cerca("Collaudo")) > 1:
                verifica(time.monotonic() < fine, "il grafico del collaudo non si chiude")
                time.sleep(0.1)
        self.s.clic(self.collaudo["esci"], "Collaudo")
        self.s.aspetta_chiusura("Collaudo")
        self.s.aspetta("Brumaro  giugno 2011")

    def stampa_web_uscita(self):
        programma = self.s.programma
        self.togli_pdf()
        self.s.clic(self.principale["stampa"], "Brumaro  giugno 2011")
        pagine = self.stampa_attesa("stampa del rapporto")
        testo = testo_pdf(self.pdf)
        verifica("modello:" + self.nome_torre in testo,
                 "la stampa del rapporto non ha il modello della torre")
        # One step table for the rating, one for each of the 60 ratings of the three series
        # and for the 20 of the series stopped with Esc after the first.
        tabelle = testo.count(TESTATA_MERKEL)
        verifica(tabelle == 81, f"la stampa ha {tabelle} tabelle di Merkel invece di 81")
        verifica(pagine >= 2, f"la stampa del rapporto ha {pagine} pagine")

        self.s.clic(self.principale["web"], "Brumaro  giugno 2011")
        fine = time.monotonic() + 15
        while True:  # the fake xdg-open writes one line per argument
            registrato = ""
            if os.path.exists(self.registro_web):
                with open(self.registro_web) as f:
                    registrato = f.read()
            if registrato.endswith("\n"):
                break
            programma.verifica_vivo()
            verifica(time.monotonic() < fine, "il browser (xdg-open) non e' stato chiamato")
            time.sleep(0.1)
        indirizzi = registrato.split()
        verifica(indirizzi == [INDIRIZZO_AUTORE], f"xdg-open ha ricevuto {indirizzi}")

        # F1: the user guide, through the desktop's handler.
        self.s.xdotool("key", "F1")
        fine = time.monotonic() + 15
        while True:
            with open(self.registro_web) as f:
                indirizzi = f.read().split()
            if len(indirizzi) > 1:
                break
            programma.verifica_vivo()
            verifica(time.monotonic() < fine, "F1 non ha aperto la guida (xdg-open non chiamato)")
            time.sleep(0.1)
        guida = indirizzi[1]
        verifica(guida.endswith("/guida.md") and os.path.isfile(guida.replace("file://", "")),
                 f"F1 ha aperto {guida!r} invece della guida")

        self.s.cattura("principale_fine")
        self.s.clic(self.principale["uscita"], "Brumaro  giugno 2011")
        stato = programma.aspetta_fine(20)
        verifica(stato == 0, f"stato di uscita {stato} invece di 0")
        self.s.programma = None
        self.s.assente("Brumaro  giugno 2011", 0.2)


def locale_italiano():
    try:
        elenco = subprocess.run(["locale", "-a"], capture_output=True, timeout=10).stdout.decode()
    except (OSError, subprocess.TimeoutExpired):
        return "C.UTF-8"
    for riga in elenco.split():
        if re.fullmatch(r"it_IT\.utf-?8", riga, re.I):
            return riga
    return "C.UTF-8"


def principale():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--torre", required=True, help="the built desktop program")
    parser.add_argument("--cli", required=True, help="the built torre-cli")
    parser.add_argument("--dati", required=True, help="the shipped torre1.tor")
    parser.add_argument("--catture", default="e2e-catture",
                        help="folder of the screenshots and logs (kept on failure)")
    parser.add_argument("--conserva", action="store_true", help="keep them also on success")
    parser.add_argument("--tempo-massimo", type=float, default=240, help="seconds")
    parser.add_argument("--guida", help="folder where the user guide's pictures are refreshed")
    a = parser.parse_args()
    a.locale = locale_italiano()
    a.torre, a.cli, a.dati = (os.path.abspath(p) for p in (a.torre, a.cli, a.dati))

    mancanti = [s for s in STRUMENTI if shutil.which(s) is None]
    if not os.access(PYTHON_SISTEMA, os.X_OK):
        mancanti.append(PYTHON_SISTEMA)
    if mancanti:
        print(f"e2e: mancano {', '.join(mancanti)} (scripts/prepara.sh li installa)")
        return 1
    cartella_programma = os.path.dirname(a.torre)
    if not os.path.exists(os.path.join(cartella_programma, "torre1.tor")):
        print(f"e2e: manca torre1.tor accanto a {a.torre}")
        return 1

    catture = os.path.abspath(a.catture)
    shutil.rmtree(catture, ignore_errors=True)
    os.makedirs(catture)
    inizio = time.monotonic()
    scadenza = inizio + a.tempo_massimo
    # A SIGTERM (a test runner's timeout) ends the test as a failure, cleaning up.
    def interrotta(*_):
        raise Fallito("prova interrotta da SIGTERM")

    signal.signal(signal.SIGTERM, interrotta)

    xvfb = schermo = None
    esito, fase = 1, "avvio di Xvfb"
    lavoro = tempfile.mkdtemp(prefix="torre_e2e_")
    try:
        with open(os.path.join(catture, "xvfb.log"), "wb") as registro:
            xvfb, display = avvia_xvfb(registro)
        guida = os.path.abspath(a.guida) if a.guida else None
        if guida:
            os.makedirs(guida, exist_ok=True)
        schermo = Schermo(display, catture, scadenza, guida)
        prova = Prova(a, lavoro, schermo)
        print(f"e2e: display {display}, locale {a.locale}", flush=True)

        fasi = [
            ("1. avvio senza torre1.tor", prova.avvio_senza_torre),
            # From here on one run of the program, from its build folder.
            ("1. avvio con torre1.tor", prova.avvio_con_torre),
            ("2. Calcola, dxf, STAMPA, continua, File rtf", prova.calcola),
            ("2. Da tastiera: 25 Invio 7100 Invio, Alt+C, Esc, Alt+F", prova.tastiera),
            ("3. Grafici: tre serie", prova.grafici),
            ("3. Grafici: Esc ferma le serie", prova.serie_interrotta),
            ("4. Archivio", prova.archivio),
            ("5. Seleziona torre", prova.seleziona),
            ("6. Collaudo: i due metodi", prova.collaudi),
            ("7. Stampa, sito web, Uscita", prova.stampa_web_uscita),
            ("8. In inglese: avvio, Calculate, Poppe, Charts, Archive, Acceptance test, "
             "Weather year",
             prova.inglese),
        ]
        for fase, azione in fasi:
            t = time.monotonic()
            azione()
            print(f"e2e: ok  {fase} ({time.monotonic() - t:.1f} s)", flush=True)
        esito = 0
    except Exception as e:  # noqa: BLE001 - every failure gets the diagnosis
        if not isinstance(e, Fallito):
            traceback.print_exc()
        print(f"e2e: FALLITA in \"{fase}\": {e}", flush=True)
        if schermo is not None:
            schermo.scadenza = time.monotonic() + 30  # time for the diagnosis
            try:
                print(f"e2e: finestre visibili: {schermo.finestre()}")
                schermo.cattura("fallimento")
            except (Fallito, subprocess.SubprocessError, OSError):
                pass  # the diagnosis must not hide the failure
            if schermo.programma is not None:
                print(f"e2e: uscita del programma:\n{schermo.programma.uscita()}")
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        if schermo is not None and schermo.programma is not None:
            schermo.programma.chiudi()
        termina(xvfb)
        shutil.rmtree(lavoro, ignore_errors=True)

    durata = time.monotonic() - inizio
    if esito == 0:
        if not a.conserva:
            shutil.rmtree(catture, ignore_errors=True)
        print(f"e2e: superata in {durata:.1f} s")
    else:
        print(f"e2e: catture e registri in {catture}")
        print(f"e2e: fallita dopo {durata:.1f} s")
    return esito


if __name__ == "__main__":
    sys.exit(principale())
