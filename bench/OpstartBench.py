#!/usr/bin/env python3
"""Start-up benchmark of Vandrelo against a bare Qt Widgets window.

Times each program from process start until its main window is first
painted and the processor time it used up to then (less disturbed by other
work on the machine than the clock; the program writes both into the file
named by VANDRELO_OPSTART_MERK), and its resident memory after it has been
idle for a while. Runs under its own Xvfb with openbox. Vandrelo runs with the
daily update check off, and on against a local server that accepts the
connection and never answers: the request must not delay the first window.

    python3 bench/OpstartBench.py [BUILD_FOLDER] [--runs N] [--idle S]

BUILD_FOLDER holds vandrelo and bench/kaal_venster (default build/bench).
The standing budget: the main window within 1.15x the bare window's time,
the idle program within 1.2x its memory.
"""

import argparse
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TIJD_BUDGET = 1.15
GEHEUGEN_BUDGET = 1.2


class ZwijgendeServer:
    """Accepts connections on 127.0.0.1 and never says a word."""

    def __init__(self):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(16)
        self.verbindingen = []
        threading.Thread(target=self._aannemen, daemon=True).start()

    def _aannemen(self):
        while True:
            try:
                verbinding, _ = self.sock.accept()
            except OSError:
                return
            self.verbindingen.append(verbinding)

    @property
    def adres(self):
        return "http://127.0.0.1:%d/upd/vdl/" % self.sock.getsockname()[1]


def vrij_beeldscherm():
    for nummer in range(90, 200):
        if not os.path.exists("/tmp/.X%d-lock" % nummer):
            return ":%d" % nummer
    raise SystemExit("geen vrij X-beeldscherm")


def start_x(beeld):
    if not shutil.which("Xvfb"):
        raise SystemExit("Xvfb ontbreekt (scripts/setup installeert het)")
    processen = [subprocess.Popen(["Xvfb", beeld, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    socket_pad = "/tmp/.X11-unix/X" + beeld[1:]
    for _ in range(200):
        if os.path.exists(socket_pad):
            break
        time.sleep(0.025)
    if shutil.which("openbox"):
        env = dict(os.environ, DISPLAY=beeld)
        processen.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        time.sleep(1.0)
    else:
        print("openbox ontbreekt: gemeten zonder window manager", file=sys.stderr)
    return processen


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for regel in status:
            if regel.startswith("VmRSS:"):
                return int(regel.split()[1]) / 1024.0
    return float("nan")


def meting(programma, env_extra, instellingen, beeld, rust):
    with tempfile.TemporaryDirectory() as map:
        merk = os.path.join(map, "merk")
        if instellingen is not None:
            os.makedirs(os.path.join(map, "Vandrelo"))
            with open(os.path.join(map, "Vandrelo", "Vandrelo.ini"), "w", newline="") as ini:
                ini.write("[Vandrelo settings]\r\n\r\n[**General variables**]\r\n" + instellingen)
        env = dict(os.environ, DISPLAY=beeld, XDG_CONFIG_HOME=map, XDG_CACHE_HOME=map, TMPDIR=map,
                   VANDRELO_OPSTART_MERK=merk, LANG="nl_NL.UTF-8", QT_QPA_PLATFORM="xcb")
        env.pop("VANDRELO_UPDATE_URL", None)
        env.update(env_extra)
        begin = time.monotonic_ns()
        proces = subprocess.Popen([programma], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            tot = time.monotonic() + 30
            while time.monotonic() < tot:
                if os.path.exists(merk) and os.path.getsize(merk) > 0:
                    break
                if proces.poll() is not None:
                    raise SystemExit("%s stopte voortijdig" % programma)
                time.sleep(0.001)
            else:
                raise SystemExit("%s liet geen venster zien" % programma)
            with open(merk) as bestand:
                getoond, processor = (int(getal) for getal in bestand.read().split())
            time.sleep(rust)
            return (getoond - begin) / 1e6, processor / 1e6, resident_mib(proces.pid)
        finally:
            proces.send_signal(signal.SIGTERM)
            try:
                proces.wait(5)
            except subprocess.TimeoutExpired:
                proces.kill()
                proces.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build/bench")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--idle", type=float, default=4.0, help="seconden rust voor het geheugen")
    parser.add_argument("--alles", action="store_true", help="ook elke gemeten tijd")
    args = parser.parse_args()

    vandrelo = os.path.join(args.build, "vandrelo")
    kaal = os.path.join(args.build, "bench", "kaal_venster")
    for programma in (vandrelo, kaal):
        if not os.access(programma, os.X_OK):
            raise SystemExit("%s ontbreekt; bouw de doelen vandrelo en kaal_venster" % programma)

    server = ZwijgendeServer()
    varianten = [
        ("kaal Qt-venster", kaal, {}, None),
        ("Vandrelo, updatecontrole uit", vandrelo, {}, "CheckForUpdates=0\r\n"),
        ("Vandrelo, updatecontrole aan", vandrelo, {"VANDRELO_UPDATE_URL": server.adres},
         "CheckForUpdates=1\r\nCheckForUpdatesDate=\r\n"),
    ]
    beeld = vrij_beeldscherm()
    x = start_x(beeld)
    uitkomsten = {naam: ([], [], []) for naam, *_ in varianten}
    try:
        for ronde in range(args.runs + 1):
            for naam, programma, env_extra, instellingen in varianten:
                gemeten = meting(programma, env_extra, instellingen, beeld, args.idle)
                if ronde > 0:  # the first round only warms the caches
                    for reeks, waarde in zip(uitkomsten[naam], gemeten):
                        reeks.append(waarde)
    finally:
        for proces in reversed(x):
            proces.terminate()
            proces.wait()

    def mediaan(naam, reeks):
        return statistics.median(uitkomsten[naam][reeks])

    basis = varianten[0][0]
    print("%d metingen per regel, mediaan; rust %.1f s voor het geheugen" % (args.runs, args.idle))
    print("%-30s %13s %7s %14s %7s %15s %7s" % ("", "venster (ms)", "x kaal", "processor (ms)", "x kaal",
                                                "geheugen (MiB)", "x kaal"))
    binnen = True
    for naam, *_ in varianten:
        verhoudingen = [mediaan(naam, reeks) / mediaan(basis, reeks) for reeks in range(3)]
        print("%-30s %13.1f %7.2f %14.1f %7.2f %15.1f %7.2f" % (
            naam, mediaan(naam, 0), verhoudingen[0], mediaan(naam, 1), verhoudingen[1], mediaan(naam, 2),
            verhoudingen[2]))
        if args.alles:
            print("    venster ms: " + " ".join("%.1f" % t for t in uitkomsten[naam][0]))
        binnen &= verhoudingen[0] <= TIJD_BUDGET and verhoudingen[2] <= GEHEUGEN_BUDGET
    verzoeken = len(server.verbindingen)
    print("updateverzoeken ontvangen: %d (verwacht %d)" % (verzoeken, args.runs + 1))
    budget = "het budget van %.2fx de tijd en %.2fx het geheugen" % (TIJD_BUDGET, GEHEUGEN_BUDGET)
    print(("binnen " if binnen else "BOVEN ") + budget)


if __name__ == "__main__":
    main()
