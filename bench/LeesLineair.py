#!/usr/bin/env python3
"""Reading stays linear in the file size: instructions counted with callgrind.

Writes project files of several hostile shapes at 1, 2, 4 and 8 MB, and
settings files at 8, 16, 32 and 64 KB (its reader takes no more), has
lees_bestand read each once under callgrind, and counts the instructions of
the reader alone. For a linear reader every added byte costs the same: the
script prints the instructions per added byte over each doubling, and their
spread (largest over smallest) per shape.

    python3 bench/LeesLineair.py [BUILD_FOLDER]

BUILD_FOLDER holds bench/lees_bestand (default build/bench); valgrind must
be installed (scripts/setup).
"""

import os
import random
import re
import subprocess
import sys
import tempfile

MB = 1024 * 1024
KB = 1024
KOP = b"[Databestand voor Vandrelo]\r\n\r\n[**Algemeen**]\r\nBestandsversie=100\r\n"
INSTELLINGEN_KOP = b"[Vandrelo settings]\r\n\r\n[**General variables**]\r\n"


def herhaald(begin, stuk, grootte):
    """`begin`, then `stuk` as often as fits in `grootte` bytes."""
    return begin + stuk * max(0, (grootte - len(begin)) // len(stuk))


def rommel(grootte):
    return random.Random(grootte).randbytes(grootte)


PROJECT_VORMEN = {
    "een lange tekstregel": lambda n: herhaald(KOP + b"Omschrijving=", b"x", n),
    "korte regels": lambda n: herhaald(KOP + b"[**Slop**]\r\n", b"SlopIntenArm1=5\r\n", n),
    "alleen CR als regeleinde": lambda n: herhaald(KOP.replace(b"\r\n", b"\r") + b"[**Slop**]\r",
                                                   b"SlopIntenArm1=5\r", n),
    "sectiekoppen": lambda n: herhaald(KOP, b"[**Slop**]\r\n", n),
    "onbekende sleutels": lambda n: herhaald(KOP + b"[**Slop**]\r\n", b"OnbekendeSleutel=12345\r\n", n),
    "een lange sleutel": lambda n: herhaald(KOP + b"[**Slop**]\r\n", b"S", n) + b"=1\r\n",
    "NUL-bytes in een tekst": lambda n: herhaald(KOP + b"Omschrijving=", b"\0", n),
    "lang ongeldig geheel getal": lambda n: herhaald(KOP + b"[**Slop**]\r\nSlopIntenArm1=", b"7", n) + b"x",
    "lang reeel getal": lambda n: herhaald(KOP + b"[**Slop**]\r\nSlop8eUur=1", b"0", n - 20) + b"E-999999",
    "binaire rommel": rommel,
}

INSTELLINGEN_VORMEN = {
    "korte regels": lambda n: herhaald(INSTELLINGEN_KOP, b"FontSize=12\r\n", n),
    "een lange tekstregel": lambda n: herhaald(INSTELLINGEN_KOP + b"FontName=", b"x", n),
    "binaire rommel": rommel,
}


def instructies(programma, soort, pad, functie):
    uitvoer = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
         "--toggle-collect=*" + functie + "*", programma, soort, pad],
        capture_output=True, text=True, check=True)
    gevonden = re.search(r"Collected : (\d+)", uitvoer.stderr)
    if not gevonden:
        sys.exit("geen telling van callgrind:\n" + uitvoer.stderr)
    return int(gevonden.group(1))


def meet(programma, soort, vormen, groottes, functie, schrijf):
    eenheid = "MB" if groottes[0] >= MB else "KB"
    deler = MB if eenheid == "MB" else KB
    kop = "".join(f"{g // deler:>8} {eenheid}" for g in groottes)
    print(f"\n{soort}: instructies van {functie}\n{'vorm':<28}{kop}   per bijgekomen byte   spreiding")
    for naam, maak in vormen.items():
        tellingen = []
        lengtes = []
        for grootte in groottes:
            inhoud = maak(grootte)
            pad = schrijf(inhoud)
            lengtes.append(len(inhoud))
            tellingen.append(instructies(programma, soort, pad, functie))
        per_byte = [(tellingen[i + 1] - tellingen[i]) / (lengtes[i + 1] - lengtes[i])
                    for i in range(len(groottes) - 1)]
        spreiding = max(per_byte) / min(per_byte) if min(per_byte) > 0 else float("inf")
        getallen = "".join(f"{t:>11}" for t in tellingen)
        print(f"{naam:<28}{getallen}   {' '.join(f'{p:.1f}' for p in per_byte):<21} {spreiding:.2f}")


def main():
    bouw = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    programma = os.path.join(bouw, "bench", "lees_bestand")
    with tempfile.TemporaryDirectory() as map:
        project = os.path.join(map, "project.vdl")

        def schrijf_project(inhoud):
            with open(project, "wb") as f:
                f.write(inhoud)
            return project

        meet(programma, "project", PROJECT_VORMEN, [MB, 2 * MB, 4 * MB, 8 * MB], "DataBestandOpenen",
             schrijf_project)

        os.makedirs(os.path.join(map, "Vandrelo"))

        def schrijf_instellingen(inhoud):
            with open(os.path.join(map, "Vandrelo", "Vandrelo.ini"), "wb") as f:
                f.write(inhoud)
            return map

        meet(programma, "instellingen", INSTELLINGEN_VORMEN, [8 * KB, 16 * KB, 32 * KB, 64 * KB],
             "InstellingenLezen", schrijf_instellingen)


if __name__ == "__main__":
    main()
