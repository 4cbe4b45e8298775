#!/usr/bin/env python3
"""Soak: the game plays itself (--autoplay) headless for a given stretch of game time and reports
the runs and deaths it went through, its peak memory and how fast memory grew, and its worst frame.

Run: make soak [SOAK_MINUTES=10] [SOAK_BUILD=build-asan], or
     /usr/bin/python3 bench/soak.py --minutes 60 --binary build/flatmate-dash
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
STEPS_PER_MINUTE = 60 * 60
SAMPLE_SECONDS = 0.05


def _resident_mb(pid):
    """The process's resident memory now, in MB (None once it has gone)."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        return None
    return None


def _slope(samples):
    """Least-squares growth of (minute, MB) samples in MB per game minute; 0 for too few."""
    if len(samples) < 2:
        return 0.0
    mean_x = sum(x for x, _ in samples) / len(samples)
    mean_y = sum(y for _, y in samples) / len(samples)
    spread = sum((x - mean_x) ** 2 for x, _ in samples)
    if spread == 0:
        return 0.0
    return sum((x - mean_x) * (y - mean_y) for x, y in samples) / spread


def _screens(times_file):
    """The screen of every frame, in order, and the worst frame: (screens, (ms, tick, screen))."""
    screens, worst = [], (0.0, 0, "")
    with open(times_file) as lines:
        for line in lines:
            tick, ms, screen = line.rstrip("\n").split("\t")
            screens.append(screen)
            worst = max(worst, (float(ms), int(tick), screen))
    return screens, worst


def _runs_and_deaths(screens):
    """Runs are entries into the run's scene; a run ends (a death or a give-up) when it is left."""
    runs = sum(1 for before, now in zip([""] + screens, screens) if now == "GameScene" != before)
    ended = sum(1 for before, now in zip(screens, screens[1:]) if before == "GameScene" != now)
    return runs, ended


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "flatmate-dash"))
    parser.add_argument("--minutes", type=float, default=10, help="game time to play")
    args = parser.parse_args()
    steps = int(args.minutes * STEPS_PER_MINUTE)

    with tempfile.TemporaryDirectory(prefix="soak-") as scratch:
        times_file = os.path.join(scratch, "frames.txt")
        state_file = os.path.join(scratch, "state.json")
        command = [
            args.binary,
            "--headless",
            "--autoplay",
            "--frames",
            str(steps),
            "--clock",
            "2026-12-25T12:00:00",
            "--data-dir",
            os.path.join(scratch, "save"),
            "--frame-times",
            times_file,
            "--dump-state",
            state_file,
        ]
        started = time.monotonic()
        game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        memory = []  # (seconds since start, MB)
        while game.poll() is None:
            resident = _resident_mb(game.pid)
            if resident is not None:
                memory.append((time.monotonic() - started, resident))
            time.sleep(SAMPLE_SECONDS)
        errors = game.stderr.read().decode(errors="replace")
        if game.returncode != 0:
            sys.exit(f"soak: the game failed ({game.returncode}):\n{errors}")
        wall = time.monotonic() - started
        screens, (worst_ms, worst_tick, worst_screen) = _screens(times_file)
        with open(state_file) as state:
            final = json.load(state)

    runs, ended = _runs_and_deaths(screens)
    # Wall seconds to game minutes: the samples are spread evenly over the frames played.
    per_minute = [(seconds / wall * args.minutes, mb) for seconds, mb in memory]
    # The first minute loads everything once; growth after it is what a leak looks like.
    settled = [(minute, mb) for minute, mb in per_minute if minute >= 1] or per_minute
    peak = max((mb for _, mb in memory), default=0)
    print(f"soak: {args.minutes:g} game minutes ({steps} steps) in {wall:.0f} s")
    print(f"  runs started {runs}, runs ended {ended}; at the end: {final.get('scene')}")
    print(
        f"  peak memory {peak:.0f} MB, growth after the first minute {_slope(settled):+.2f} MB/min"
    )
    print(f"  worst frame {worst_ms:.2f} ms (tick {worst_tick}, {worst_screen})")


if __name__ == "__main__":
    main()
