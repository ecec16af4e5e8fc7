# SPDX-License-Identifier: GPL-3.0-or-later
"""The module installed as the package installs it: into Debian's Python path, importable
there by a Python that knows no build folder."""
import os
import subprocess
import sys

import pytest

import torre


@pytest.mark.skipif("TORRE_BUILD" not in os.environ, reason="needs the build folder")
def test_installato_si_importa(tmp_path):
    subprocess.run([os.environ["TORRE_CMAKE"], "--install", os.environ["TORRE_BUILD"],
                    "--prefix", tmp_path], check=True, capture_output=True)
    cartella = tmp_path / os.environ["TORRE_CARTELLA_PYTHON"]
    assert os.environ["TORRE_CARTELLA_PYTHON"] == "lib/python3/dist-packages"
    assert [f.name.split(".")[0] for f in cartella.iterdir()] == ["torre"]
    r = subprocess.run([sys.executable, "-c", "import torre; print(torre.__file__); "
                        "print(torre.rating(24, 35, 7000, 4950, c=1.1991, m=-0.6468).thu)"],
                       capture_output=True, text=True, cwd=tmp_path,
                       env={"PATH": "/usr/bin:/bin", "PYTHONPATH": str(cartella)})
    assert r.returncode == 0, r.stderr
    percorso, thu = r.stdout.split()
    assert percorso.startswith(str(cartella))
    assert float(thu) == torre.rating(24, 35, 7000, 4950, c=1.1991, m=-0.6468).thu
