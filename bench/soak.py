#!/usr/bin/env python3
"""Soak: the game plays itself (--autoplay) headless for a given stretch of game time and reports
every run it went through (its deaths, bonus stages, how it ended, the most objects its lists held),
its peak memory and how fast memory grew, and its worst frame.

Run: make soak [SOAK_MINUTES=10] [SOAK_BUILD=build-asan], or
     /usr/bin/python3 bench/soak.py --minutes 60 --binary build/flatmate-dash [--runs]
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
# The state is logged every quarter of a second: a death (the relive board waits for a tap) and a
# bonus stage last longer than that.
LOG_EVERY = 15
OBJECT_LISTS = ("enemyList", "chaserList", "trapList", "fireList", "itemsOnStage")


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


class StateFollower:
    """Reads the state log while the game writes it: the states so far and the last tick."""

    def __init__(self, path):
        self.path, self.states, self._file, self._partial = path, [], None, ""

    def read(self):
        if self._file is None:
            if not os.path.exists(self.path):
                return
            self._file = open(self.path)
        text = self._partial + self._file.read()
        *lines, self._partial = text.split("\n")
        self.states += [json.loads(line) for line in lines if line]

    def last_tick(self):
        return self.states[-1]["ticks"] if self.states else 0

    def close(self):
        if self._file:
            self.read()
            self._file.close()


OUTCOMES = {0: "died", 1: "level won", 2: "level lost"}  # the results' OverLayer_type


class Run:
    """One run: from the frame the run's scene is seen until it is left."""

    def __init__(self, tick, mode):
        self.start, self.last, self.end, self.mode = tick, tick, None, mode
        self.relives = self.bonus_stages = 0
        self.distance = self.score = 0
        self.outcome = None  # from the results that follow the run
        self.most = dict.fromkeys(OBJECT_LISTS, 0)
        self._reliving = False

    def see(self, tick, run):
        """Takes in the run's part of one state dump."""
        player, hud = run.get("player") or {}, run.get("hud") or {}
        # A death is over within a frame or two (the autoplay relives at once), but the relive's
        # rush lasts a second: each one is a death the run came back from.
        reliving = bool(player.get("isReliving"))
        self.relives += reliving and not self._reliving
        self._reliving = reliving
        self.last = tick
        self.bonus_stages = max(self.bonus_stages, hud.get("bonusCount", 0))
        self.distance = max(self.distance, hud.get("distance", 0))
        self.score = max(self.score, hud.get("score", 0))
        for name in OBJECT_LISTS:
            self.most[name] = max(self.most[name], run.get(name) or 0)

    def deaths(self):
        return self.relives + (self.outcome in ("died", "level lost"))


def runs_of(states):
    """The runs the states went through, in order."""
    runs, current = [], None
    for state in states:
        in_run = state.get("scene") == "GameScene"
        if in_run and current is None:
            known = state.get("global") or {}
            mode = known.get("gameMode") if known.get("isTeached", True) else "tutorial"
            current = Run(state["ticks"], mode)
            runs.append(current)
        if not in_run and current is not None:
            current.end, current = state["ticks"], None
        if current is not None and state.get("run"):
            current.see(state["ticks"], state["run"])
        results = state.get("results")
        if current is None and runs and results and runs[-1].outcome is None:
            runs[-1].outcome = OUTCOMES.get(results.get("OverLayer_type"), "?")
    return runs


def worst_frame(times_file):
    """(ms, tick, screen) of the slowest frame of the --frame-times file."""
    worst = (0.0, 0, "")
    with open(times_file) as lines:
        for line in lines:
            tick, ms, screen = line.rstrip("\n").split("\t")
            worst = max(worst, (float(ms), int(tick), screen))
    return worst


def play(binary, steps, scratch):
    """Runs the game, sampling its memory; returns (states, [(game minute, MB)], wall seconds)."""
    times_file = os.path.join(scratch, "frames.txt")
    follower = StateFollower(os.path.join(scratch, "state.jsonl"))
    command = [binary, "--headless", "--autoplay", "--frames", str(steps)]
    command += ["--clock", "2026-12-25T12:00:00", "--data-dir", os.path.join(scratch, "save")]
    command += ["--frame-times", times_file, "--state-log", f"{LOG_EVERY}:{follower.path}"]
    started = time.monotonic()
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    memory = []
    while game.poll() is None:
        resident = _resident_mb(game.pid)
        follower.read()
        if resident is not None:
            memory.append((follower.last_tick() / STEPS_PER_MINUTE, resident))
        time.sleep(SAMPLE_SECONDS)
    errors = game.stderr.read().decode(errors="replace")
    follower.close()
    if game.returncode != 0:
        sys.exit(f"soak: the game failed ({game.returncode}):\n{errors}")
    return follower.states, memory, time.monotonic() - started, worst_frame(times_file)


def _run_line(number, run):
    length = ((run.end or run.last) - run.start) / 60
    mode = {1: "level", 2: "endless"}.get(run.mode, str(run.mode))  # or "tutorial"
    most = ", ".join(f"{name} {count}" for name, count in run.most.items())
    ended = (run.outcome or "over without results") if run.end else "still running"
    return (
        f"  run {number:>2} {mode:<7} {length:6.1f} s, distance {run.distance:>5}, "
        f"score {run.score:>6.0f}, deaths {run.deaths()}, bonus stages {run.bonus_stages}, {ended}; most: {most}"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "flatmate-dash"))
    parser.add_argument("--minutes", type=float, default=10, help="game time to play")
    parser.add_argument("--runs", action="store_true", help="one line per run")
    args = parser.parse_args()
    steps = int(args.minutes * STEPS_PER_MINUTE)

    with tempfile.TemporaryDirectory(prefix="soak-") as scratch:
        states, memory, wall, (worst_ms, worst_tick, worst_screen) = play(
            args.binary, steps, scratch
        )
    runs = runs_of(states)
    ended = [run for run in runs if run.end]
    # The first minute loads everything once; growth after it is what a leak looks like.
    settled = [(minute, mb) for minute, mb in memory if minute >= 1] or memory
    peak = max((mb for _, mb in memory), default=0)
    most = {name: max((run.most[name] for run in runs), default=0) for name in OBJECT_LISTS}
    print(f"soak: {args.minutes:g} game minutes ({steps} steps) in {wall:.0f} s")
    print(
        f"  runs started {len(runs)}, runs ended {len(ended)}, "
        f"deaths {sum(run.deaths() for run in runs)}, "
        f"bonus stages {sum(run.bonus_stages for run in runs)}; at the end: {states[-1]['scene']}"
    )
    print(
        f"  peak memory {peak:.0f} MB, growth after the first minute {_slope(settled):+.2f} MB/min"
    )
    marks = sorted({1, args.minutes / 4, args.minutes / 2, args.minutes})
    at = [(m, next((mb for minute, mb in memory if minute >= m), memory[-1][1])) for m in marks]
    print("  memory by game minute: " + ", ".join(f"{m:g}: {mb:.0f} MB" for m, mb in at))
    print("  most objects in one run: " + ", ".join(f"{k} {v}" for k, v in most.items()))
    print(f"  worst frame {worst_ms:.2f} ms (tick {worst_tick}, {worst_screen})")
    if args.runs:
        for number, run in enumerate(runs, 1):
            print(_run_line(number, run))


if __name__ == "__main__":
    main()
