#!/usr/bin/env python3
"""Records what a build of Vandrelo shows and writes, to compare two builds.

For the projects of tests/data and a number of generated ones (seeded, so
both builds get the same files) it writes into OUTPUT:

  projecten/          the generated project files
  tekenlijsten/       tekenlijst_dump: per project and module the dialog,
                      its sketch, the report page's display list, messages
  bereken.txt         vandrelo --bereken of every project (stdout, stderr, status)
  groei.txt           vandrelo --groei, default range and a narrow one
  rapport/            vandrelo --rapport per module in every format, and the
                      whole annex, with stderr and status beside each file

    python3 bench/UitvoerVastleggen.py BUILD_FOLDER OUTPUT [--aantal N]

BUILD_FOLDER holds vandrelo and bench/tekenlijst_dump (a build with
-DVANDRELO_BUILD_BENCHMARKS=ON). Compare two outputs with diff -r.
"""

import argparse
import os
import pathlib
import random
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "data"
MODULES = ["Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid", "Groeigevoeligheid"]
FORMATS = ["wmf", "pdf", "svg", "png"]


def waarden(rnd: random.Random) -> dict:
    """One project's fields, drawn over the codes each control offers and a few it does not."""
    def inten(hoog):
        return str(rnd.choice([0, 0, rnd.randint(1, hoog), rnd.randint(1, 99), 999999999]))

    v = {
        "TypeKruispunt": rnd.choice(["Kruispunt", "T-kruispunt"]),
        "OpstelruimteAanwezig": rnd.choice(["0", "1"]),
        "Omschrijving": rnd.choice(["Kruispunt Kerkweg / Dorpsstraat", "Rotonde \xe9\xe9n", ""]),
        "Arm1": "Kerkweg oost", "Arm2": "Dorpsstraat", "Arm3": "Kerkweg west",
        "Arm4": rnd.choice(["Molenlaan", ""]),
        "NoordPijlNoorden": str(rnd.choice([0, 45, 90, 180, 270, 315])),
        "SlopRechtdoor1": rnd.choice(["1", "2"]), "SlopRechtdoor3": rnd.choice(["1", "2"]),
        "SlopOpstel2": rnd.choice(["1", "2"]), "SlopOpstel4": rnd.choice(["1", "2", "3"]),
        "SlopSnelheid": rnd.choice(["<=50", ">50"]),
        "Slop8eUur": rnd.choice(["6,3", "10", "0", "7,25"]),
        "SlopNeUur": str(rnd.randint(1, 24)),
        "HardersOpstelRuimteLengte": rnd.choice(["6", "12", "18", "24", "30", "7"]),
        "HardersSnelheid": rnd.choice(["50", "60", "70", "80", "90", "55"]),
        "HardersVoorrang": rnd.choice(["B6", "B7", "X"]),
        "HardersRechtdoorArm1": rnd.choice(["1", "2"]), "HardersRechtdoorArm3": rnd.choice(["1", "2"]),
        "AkcelikK": str(rnd.choice([0, 1800, 1900, 2100])), "AkcelikI": inten(2000),
        "AkcelikC": str(rnd.choice([0, 60, 90, 120])), "AkcelikGeff": str(rnd.choice([0, 15, 30, 80])),
        "AkcelikTf": str(rnd.choice([1, 2, 5])),
        "OverstMiddeneiland": rnd.choice(["0", "1"]),
        "OverstBreedteRijbaan": rnd.choice(["0", "7,5", "12", "3,25"]),
        "OverstBreedteParkeer": rnd.choice(["0", "2", "2,5"]),
        "OverstTypeOverstekers": str(rnd.randint(0, 9)),
        "OverstSnelheid": rnd.choice(["5,5", "1,2", "0,8"]),
        "OverstReactie": rnd.choice(["0", "1", "2,5"]),
        "OverstPoisson": rnd.choice(["0", "1"]),
        "OverstSnelheidRijbaan": str(rnd.randint(0, 2)),
        "OverstMvtIntRijbaan": inten(3000), "OverstFietsIntRijbaan": inten(1000),
        "BrilonRijstrokenRotonde": rnd.choice(["1", "2", "3"]),
    }
    for arm in range(1, 5):
        v[f"SlopIntenArm{arm}"] = inten(20000)
        v[f"HardersHellingArm{arm}"] = rnd.choice(["-4%", "-2%", "0%", "2%", "4%", "1%"])
        v[f"BrilonArm{arm}DoetMee"] = rnd.choice(["1", "1", "0"])
        v[f"BrilonRijstrokenArm{arm}"] = rnd.choice(["1", "2"])
    for s in [1, 2, 3, 4, 6, 7, 8, 9, 10, 12]:
        v[f"HardersDS{s}apart"] = rnd.choice(["0", "1"])
    for s in range(1, 13):
        v[f"HardersIntenDS{s}"] = inten(800)
        v[f"BrilonIntenR{s}"] = inten(900)
    return v


def project_schrijven(pad: pathlib.Path, v: dict):
    regels = []
    for regel in (DATA / "Standaard.vdl").read_bytes().decode("cp1252").split("\r\n"):
        sleutel = regel.split("=", 1)[0]
        regels.append(f"{sleutel}={v[sleutel]}" if "=" in regel and sleutel in v else regel)
    pad.write_bytes("\r\n".join(regels).encode("cp1252"))


def draai(opdracht, env):
    r = subprocess.run(opdracht, capture_output=True, env=env)
    return r.returncode, r.stdout, r.stderr


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build")
    p.add_argument("uit")
    p.add_argument("--aantal", type=int, default=8)
    a = p.parse_args()
    build = pathlib.Path(a.build).resolve()
    uit = pathlib.Path(a.uit).resolve()
    (uit / "projecten").mkdir(parents=True, exist_ok=True)

    rnd = random.Random(20)
    projecten = sorted(DATA.glob("*.vdl"))
    for i in range(a.aantal):
        pad = uit / "projecten" / f"Gemaakt{i + 1}.vdl"
        project_schrijven(pad, waarden(rnd))
        projecten.append(pad)

    instellingen = tempfile.TemporaryDirectory()
    env = dict(os.environ, XDG_CONFIG_HOME=instellingen.name, XDG_CACHE_HOME=instellingen.name,
               QT_QPA_PLATFORM="offscreen", LANG="nl_NL.UTF-8", LC_ALL="nl_NL.UTF-8")
    vandrelo = str(build / "vandrelo")

    status, _, fout = draai([str(build / "bench" / "tekenlijst_dump"), str(uit / "tekenlijsten")] +
                            [str(p) for p in projecten], env)
    if status != 0:
        sys.exit("tekenlijst_dump: " + fout.decode(errors="replace"))

    # Run in the output folder with names relative to it, so that two
    # records side by side name the same files.
    cwd = uit
    for soort, extra in [("bereken", []), ("groei", []), ("groei", ["--van", "0,9", "--tot", "1,2", "--stap", "0,05"])]:
        with open(uit / f"{soort}.txt", "ab") as f:
            for project in projecten:
                rel = os.path.relpath(project, cwd)
                r = subprocess.run([vandrelo, f"--{soort}", rel] + extra, capture_output=True, env=env, cwd=cwd)
                f.write(b"%s %s status=%d\n" % (soort.encode(), rel.encode(), r.returncode) + r.stdout +
                        b"stderr:\n" + r.stderr)

    rapport = uit / "rapport"
    rapport.mkdir(exist_ok=True)
    for project in projecten:
        naam = project.stem
        for module in MODULES:
            for formaat in FORMATS:
                bestand = rapport / f"{naam}.{module}.{formaat}"
                status, _, fout = draai([vandrelo, "--rapport", str(project), "--module", module,
                                         "--uit", str(bestand)], env)
                (rapport / f"{naam}.{module}.{formaat}.uitvoer").write_bytes(b"status=%d\n" % status + fout)
        bestand = rapport / f"{naam}.alle.pdf"
        status, _, fout = draai([vandrelo, "--rapport", str(project), "--module", "alle", "--uit", str(bestand)], env)
        (rapport / f"{naam}.alle.pdf.uitvoer").write_bytes(b"status=%d\n" % status + fout)
        bestand = rapport / f"{naam}.Harders.breed.png"
        status, _, fout = draai([vandrelo, "--rapport", str(project), "--module", "Harders", "--uit",
                                 str(bestand), "--breedte", "2480"], env)
        (rapport / f"{naam}.Harders.breed.png.uitvoer").write_bytes(b"status=%d\n" % status + fout)


if __name__ == "__main__":
    main()
