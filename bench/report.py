#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The class report's benchmark rows: a school's year (500 pupils, 1,000,000 lines in 25
records of 20 pupils each, a shared account's with the alumno column) for --summary, against
Python's csv module merely reading the same files; then the cost of a pupil's page. Each run is
held to one core (taskset) and timed from its start to its end; peak memory is the child's.

    bench/report.py build/bin/repartix [--lines 1000000] [--runs 3] [--keep FOLDER]
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

HEADER = ("fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,cifras_mal,segundos,"
          "imagen,cociente_grande,cociente_pequeno,cero_olvidado,al_restar,al_bajar,sin_cifra,"
          "ayudas,pasos_resueltos,estado,multiplicacion,metodo,fecha,hora,alumno,practica\r\n")


def write_school(folder, lines, pupils, files):
    """Records of a school year: September to June, each pupil's divisions spread over it."""
    rng = random.Random(2026)
    per_file = lines // files
    paths = []
    for f in range(files):
        path = os.path.join(folder, "registro-%02d.csv" % f)
        names = ["Alumno %03d" % (f * (pupils // files) + p) for p in range(pupils // files)]
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(HEADER)
            chunk = []
            for i in range(per_file):
                day = i * 280 // per_file  # in order through the year, as a record grows
                month = 9 + day // 28
                year = 2025 + (month > 12)
                month = (month - 1) % 12 + 1
                date = "%04d-%02d-%02d" % (year, month, day % 28 + 1)
                hour = "%02d:%02d:%02d" % (9 + i % 5, i % 60, (i * 7) % 60)
                wrong = rng.choice((0, 0, 0, 1, 2))
                kinds = [0] * 6
                kinds[rng.randrange(6)] = wrong
                left = "dejada" if rng.random() < 0.05 else "terminada"
                chunk.append("%sT%s+01:00,%d,%d,,,12,%d,%d,%d.bmp,%s,1,0,%s,0,abreviado,%s,%s,%s,\r\n"
                             % (date, hour, rng.randrange(1000, 99999), rng.randrange(2, 99),
                                wrong, rng.randrange(20, 400), i % 300,
                                ",".join(map(str, kinds)), left, date, hour,
                                names[i % len(names)]))
                if len(chunk) == 10000:
                    out.write("".join(chunk))
                    chunk = []
            out.write("".join(chunk))
        paths.append(path)
    return paths


def measure(command, runs, output=None):
    """Median wall seconds and peak MiB of runs, each timed by a child of its own, so that one
    run's peak memory is never hidden by an earlier, larger one. output is removed before each."""
    probe = [sys.executable, "-c",
             "import resource,subprocess,sys,time;s=time.monotonic();"
             "p=subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,stderr=subprocess.PIPE);"
             "t=time.monotonic()-s;"
             "sys.exit(p.stderr.decode(errors='replace')) if p.returncode else "
             "print(t,resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss/1024)"]
    times, peaks = [], []
    for _ in range(runs):
        if output and os.path.exists(output):
            os.remove(output)
        out = subprocess.run(probe + ["taskset", "-c", "0"] + command, capture_output=True,
                             text=True)
        if out.returncode != 0:
            sys.exit("failed: %s\n%s" % (" ".join(command), out.stderr))
        seconds, peak = out.stdout.split()
        times.append(float(seconds))
        peaks.append(float(peak))
    return statistics.median(times), max(peaks)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--pupils", type=int, default=500)
    parser.add_argument("--files", type=int, default=25)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--keep", help="a folder to write the records in and keep them")
    args = parser.parse_args()

    folder = args.keep or tempfile.mkdtemp(prefix="repartix-report-bench-")
    os.makedirs(folder, exist_ok=True)
    try:
        paths = write_school(folder, args.lines, args.pupils, args.files)
        size = sum(os.path.getsize(p) for p in paths) / 2**20
        print("records: %d files, %d lines, %d pupils, %.0f MiB"
              % (len(paths), args.lines, args.pupils, size))
        reader = ("import csv,sys\nfor p in sys.argv[1:]:\n"
                  " with open(p,newline='',encoding='utf-8') as f:\n"
                  "  for row in csv.reader(f): pass\n")
        python_s, python_mb = measure([sys.executable, "-c", reader] + paths, args.runs)

        out = os.path.join(folder, "informe.pdf")
        summary_s, summary_mb = measure([args.program, "--report", out, "--summary"] + paths,
                                        args.runs, out)
        print("| measure | time | peak memory |")
        print("|---|---|---|")
        print("| Python's csv module reads the files | %.2f s | %.1f MiB |" % (python_s, python_mb))
        print("| `--summary` report of the same files | %.2f s (%.2f x Python) | %.1f MiB |"
              % (summary_s, summary_s / python_s, summary_mb))
        # A pupil's page: the whole report of one record's pupils against its summary.
        few = paths[:1]
        pupils = args.pupils // args.files
        whole_s, _ = measure([args.program, "--report", out] + few, args.runs, out)
        alone_s, _ = measure([args.program, "--report", out, "--summary"] + few, args.runs, out)
        print("| a pupil's page (%d pages, less the summary of the same record) | %.1f ms | |"
              % (pupils, (whole_s - alone_s) * 1000 / pupils))
        os.remove(out)
    finally:
        if not args.keep:
            shutil.rmtree(folder)


if __name__ == "__main__":
    main()
