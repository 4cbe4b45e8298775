#!/usr/bin/env python3
"""Measures the asset bake on two cores: a full bake of assets/ into a scratch tree, then a re-bake
of the unchanged tree. Run: /usr/bin/python3 bench/bake_times.py"""
import os
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


def _timed(command):
    started = time.monotonic()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - started


def main():
    cores = sorted(os.sched_getaffinity(0))[:2]
    os.sched_setaffinity(0, cores)  # the bake's workers and tools inherit it
    with tempfile.TemporaryDirectory(prefix="bake-bench-") as scratch:
        command = [sys.executable, os.path.join(REPO, "tools", "bake", "bake.py"), "--src",
                   os.path.join(REPO, "assets"), "--out", os.path.join(scratch, "assets"), "-j", "2"]
        full = _timed(command)
        unchanged = min(_timed(command) for _ in range(3))
    sources = sum(len(files) for _, _, files in os.walk(os.path.join(REPO, "assets")))
    print(f"{sources} source files on {len(cores)} cores: full bake {full:.1f} s (target < 60 s), "
          f"unchanged tree {unchanged:.2f} s (target < 2 s)")


if __name__ == "__main__":
    main()
