# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the module share: torre-cli run for its JSON, and the default tower."""
import json
import os
import pathlib
import subprocess

import pytest

CLI = os.environ.get("TORRE_CLI", "torre-cli")
SORGENTI = pathlib.Path(os.environ.get("TORRE_SORGENTI", pathlib.Path(__file__).parents[2]))
TORRE1 = SORGENTI / "dati" / "torre1.tor"


def cli(*argomenti, esito="ok"):
    """The JSON document of a torre-cli command; its outcome must be `esito`."""
    r = subprocess.run([CLI, *map(str, argomenti), "--formato", "json"], capture_output=True,
                       text=True, encoding="utf-8", env=dict(os.environ, LC_ALL="C.UTF-8"))
    documento = json.loads(r.stdout)
    assert documento["esito"] == esito, (argomenti, r.stderr)
    return documento


def cli_errore(*argomenti):
    """The message of a torre-cli command that fails, from its standard error."""
    r = subprocess.run([CLI, *map(str, argomenti)], capture_output=True, text=True,
                       encoding="utf-8", env=dict(os.environ, LC_ALL="C.UTF-8"))
    assert r.returncode == 1, (argomenti, r.stdout, r.stderr)
    return r.stderr.strip()


@pytest.fixture(scope="session")
def tc12():
    """The default tower as a rating takes it: C and m of its file, the L/G range of its
    points."""
    calcola = cli("calcola", "--torre", TORRE1)
    elabora = cli("elabora", TORRE1)
    return dict(c=calcola["torre"]["C"], m=calcola["torre"]["m"], lg_minimo=elabora["LG_minimo"],
                lg_massimo=elabora["LG_massimo"])
