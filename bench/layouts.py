#!/usr/bin/env python3
"""Runs every benchmark in each of its code layouts and reports each figure as the median over them.

    bench/layouts.py BENCH_DIR [--layouts K] [--parallel N] [--only NAME] [BENCHMARK FLAGS...]

BENCH_DIR is a build's bench folder configured with SCRIPTORION_BENCH_LAYOUTS=K: its layouts/ folder
holds NAME_layout1..K, the same objects linked with their sections in K different orders. Within one
layout a figure repeats to a percent or two from run to run, but between layouts it can move by more
than its target's margin (the same trampoline 1.08 in one layout and 1.30 in another), so one layout's
figure says as much about where the linker put the code as about the code. Each layout runs as its
own process (its summary is its repetitions' median); the figure reported is the median over the
layouts, with their range, and the target is judged on that median. --layouts K runs layouts 1..K only
(a folder configured for more layouts before keeps their executables).

--parallel N runs N layouts at once, each process on a core of its own (default 1: one at a time; they
share the machine's caches and memory when run together). Flags after the options go to every
benchmark executable (--benchmark_filter=..., --benchmark_repetitions=...).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# A summary line of bench/support: "NAME  FIGURE VALUE (MIN..MAX, rsd R %, n=N) [target <= T: met]".
SUMMARY_LINE = re.compile(r"^(?P<name>.*?)\s+(?P<figure>ratio|outside_pct|excess_ns_per_callback) "
                          r"(?P<value>-?[0-9.]+) \((?P<rest>.*)$")
TARGET = re.compile(r"target <= (?P<target>[0-9.eE+-]+):")


def layouts_of(folder: Path, count: int):
    """{benchmark name: [executables by layout number]}, layouts 1..count (every one when count is 0)."""
    found = {}
    for path in folder.glob("*_bench_layout*"):
        name, _, number = path.name.rpartition("_layout")
        if number.isdigit() and (count == 0 or int(number) <= count) and os.access(path, os.X_OK):
            found.setdefault(name, []).append((int(number), path))
    return {name: [path for _, path in sorted(paths)] for name, paths in sorted(found.items())}


def summary_of(output: str):
    """{figure name: (figure, value, target or None)} from one run's summary."""
    if "== Summary" not in output:
        return None
    figures = {}
    for line in output.split("== Summary", 1)[1].splitlines()[1:]:
        match = SUMMARY_LINE.match(line)
        if not match:
            continue
        target = TARGET.search(match["rest"])
        figures[match["name"].strip()] = (match["figure"], float(match["value"]),
                                          float(target["target"]) if target else None)
    return figures


def run_one(path: Path, flags, core):
    def pin():
        if core is not None:
            os.sched_setaffinity(0, {core})
    done = subprocess.run([str(path), *flags], capture_output=True, text=True, preexec_fn=pin)
    figures = summary_of(done.stdout)
    if done.returncode != 0 or figures is None:
        sys.stderr.write(f"{path.name}: exit {done.returncode}, no summary\n{done.stderr[-2000:]}")
        return path, None
    return path, figures


def main():
    parser = argparse.ArgumentParser(add_help=True, description=__doc__.split("\n\n")[0])
    parser.add_argument("bench_dir", type=Path)
    parser.add_argument("--layouts", type=int, default=0, help="layouts 1..K only (default: every one built)")
    parser.add_argument("--parallel", type=int, default=1)
    parser.add_argument("--only", action="append", default=[], help="this benchmark executable only (repeatable)")
    options, flags = parser.parse_known_args()
    by_bench = layouts_of(options.bench_dir / "layouts", options.layouts)
    if options.only:
        by_bench = {name: paths for name, paths in by_bench.items() if name in options.only}
    if not by_bench:
        sys.exit(f"no layouts in {options.bench_dir / 'layouts'}: configure with -DSCRIPTORION_BENCH_LAYOUTS=K")
    cores = sorted(os.sched_getaffinity(0))
    parallel = max(1, min(options.parallel, len(cores)))
    failed = False
    for name, paths in by_bench.items():
        with ThreadPoolExecutor(max_workers=parallel) as pool:
            jobs = [pool.submit(run_one, path, flags, cores[i % parallel] if parallel > 1 else None)
                    for i, path in enumerate(paths)]
            results = [job.result() for job in jobs]
        runs = [figures for _, figures in results if figures is not None]
        failed |= len(runs) != len(results)
        print(f"== {name}: median over {len(runs)} code layouts (each a process's median over its repetitions), "
              f"range over the layouts, then each layout's figure ==")
        names = []
        for figures in runs:
            names += [figure for figure in figures if figure not in names]
        for figure in names:
            seen = [figures[figure] for figures in runs if figure in figures]
            kind, target = seen[0][0], seen[0][2]
            values = [value for _, value, _ in seen]
            middle = statistics.median(values)
            verdict = f" target <= {target:g}: {'met' if middle <= target else 'MISSED'}" if target is not None else ""
            print(f"{figure:<56s} {kind} {middle:.3f} ({min(values):.3f}..{max(values):.3f}, "
                  f"n={len(values)}){verdict}  [{' '.join(f'{v:.3f}' for v in values)}]")
        print(flush=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
