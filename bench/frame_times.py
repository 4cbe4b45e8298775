#!/usr/bin/env python3
"""Times every frame of a whole cycle of the real game and reports the worst frame per screen.

A first launch goes by itself from the title through the loading screen into the tutorial run, dies
in it, and goes round again (whatever screens exist on that way are timed); --autoplay plays the
runs instead (the tutorial, the mode menu, endless runs, their relive boards and results, the next
run). The game runs in a
window under Xvfb with SDL's software renderer, pinned to two cores, paced by the real clock as a
player's would be; --headless times the frame logic alone instead (no drawing, no pacing).

Run: /usr/bin/python3 bench/frame_times.py [--steps N] [--headless] [--autoplay] [--keep FILE]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
BUDGET_MS = 4.0


def _command(args, data_dir, times_file):
    game = [
        args.binary,
        "--data-dir",
        data_dir,
        "--frames",
        str(args.steps),
        "--clock",
        "2026-12-25T12:00:00",
        "--frame-times",
        times_file,
        "--verbose",
    ]
    if args.autoplay:
        game.append("--autoplay")
    if args.headless:
        return game + ["--headless"]
    return ["xvfb-run", "-a", "-s", "-screen 0 1280x768x24"] + game


def _percentile(sorted_values, share):
    index = max(
        0, min(len(sorted_values) - 1, int(share * len(sorted_values) + 0.5) - 1)
    )
    return sorted_values[index]


def _screens(times_file):
    """Frames per screen in the order the screens first appear: {screen: [(tick, ms), ...]}."""
    screens = {}
    with open(times_file) as lines:
        for line in lines:
            tick, ms, screen = line.rstrip("\n").split("\t")
            screens.setdefault(screen, []).append((int(tick), float(ms)))
    return screens


def _report(screens):
    print(
        f"{'screen':<16} {'frames':>6} {'p50 ms':>7} {'p99 ms':>7} {'worst ms':>8}  at tick"
    )
    over = 0
    for screen, frames in screens.items():
        times = sorted(ms for _, ms in frames)
        worst_tick, worst = max(frames, key=lambda frame: frame[1])
        over += sum(1 for ms in times if ms > BUDGET_MS)
        print(
            f"{screen:<16} {len(times):>6} {_percentile(times, 0.5):>7.2f} "
            f"{_percentile(times, 0.99):>7.2f} {worst:>8.2f}  {worst_tick}"
        )
    print(f"frames over {BUDGET_MS:.0f} ms: {over}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--binary", default=os.path.join(REPO, "build", "flatmate-dash")
    )
    parser.add_argument(
        "--steps", type=int, default=2400, help="logic steps (60 a second)"
    )
    parser.add_argument("--headless", action="store_true", help="time the logic alone")
    parser.add_argument("--autoplay", action="store_true", help="the game plays its runs")
    parser.add_argument("--keep", help="copy the per-frame times here")
    args = parser.parse_args()
    if not args.headless and not shutil.which("xvfb-run"):
        sys.exit("frame_times: xvfb-run is missing (scripts/install-deps installs it)")

    cores = sorted(os.sched_getaffinity(0))[:2]
    os.sched_setaffinity(0, cores)  # the game and its X server inherit it
    env = dict(os.environ, SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory(prefix="frame-times-") as scratch:
        times_file = os.path.join(scratch, "frames.txt")
        run = subprocess.run(
            _command(args, os.path.join(scratch, "save"), times_file),
            env=env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            text=True,
        )
        if run.returncode != 0:
            sys.exit(f"frame_times: the game failed ({run.returncode}):\n{run.stderr}")
        mode = "headless" if args.headless else "window under Xvfb, software renderer"
        print(f"{args.steps} steps, {mode}, {len(cores)} cores")
        _report(_screens(times_file))
        # The game's own summary at exit (--verbose): pacing and hitches.
        summary = run.stderr[run.stderr.find("frame times:") :]
        print(summary.strip())
        if args.keep:
            shutil.copy(times_file, args.keep)


if __name__ == "__main__":
    main()
