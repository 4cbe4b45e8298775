#!/usr/bin/env python3
"""Times every frame of a whole cycle of the real game and reports the worst frame per screen.

A first launch goes by itself from the title through the loading screen into the tutorial run, dies
in it, and goes round again (whatever screens exist on that way are timed); --autoplay plays the
runs instead (the tutorial, the mode menu, endless runs, their relive boards and results, the next
run), and --cycle is that whole cycle, short: each life is left to itself after a few seconds, so
that in about 90 s the game goes title → loading → tutorial → mode menu → ready screen → endless
run → relive boards → results → the next run. The game runs in a window under Xvfb with SDL's
software renderer, pinned to two cores, paced by the real clock as a player's would be; --headless
times the frame logic alone instead (no drawing, no pacing).

The report has a line per screen and per board open over it ("GameScene / ReliveBoard"), in the
order they first show, with each one's worst frame and the worst of its first frames (a screen's
first frame builds it, a board's opens it).

Run: /usr/bin/python3 bench/frame_times.py [--cycle] [--steps N] [--headless] [--autoplay]
     [--life S] [--keep FILE]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
BUDGET_MS = 4.0
CYCLE_STEPS = 5000  # an autoplayed cycle with five-second lives reaches the second run by ~4400
CYCLE_LIFE_SECONDS = 5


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
    if args.life:
        game += ["--autoplay-life", str(args.life)]
    if args.headless:
        return game + ["--headless"]
    return ["xvfb-run", "-a", "-s", "-screen 0 1280x768x24"] + game


def _percentile(sorted_values, share):
    index = max(0, min(len(sorted_values) - 1, int(share * len(sorted_values) + 0.5) - 1))
    return sorted_values[index]


def read_frames(times_file):
    """[(tick, ms, name)] of a --frame-times file; name is "screen" or "screen / board"."""
    frames = []
    with open(times_file) as lines:
        for line in lines:
            tick, ms, screen, board = line.rstrip("\n").split("\t")[:4]
            name = screen if board == "-" else f"{screen} / {board}"
            frames.append((int(tick), float(ms), name))
    return frames


def visits(frames):
    """The names in the order shown, one entry per visit: [(name, first tick)]."""
    shown = []
    for tick, _, name in frames:
        if not shown or shown[-1][0] != name:
            shown.append((name, tick))
    return shown


def by_name(frames):
    """{name: {"frames": [(tick, ms)], "firsts": [(tick, ms)]}} in the order first shown."""
    names = {}
    previous = None
    for tick, ms, name in frames:
        entry = names.setdefault(name, {"frames": [], "firsts": []})
        entry["frames"].append((tick, ms))
        if name != previous:
            entry["firsts"].append((tick, ms))
        previous = name
    return names


def report(frames):
    width = max([len(name) for _, _, name in frames] + [16])
    print(
        f"{'screen / board':<{width}} {'visits':>6} {'frames':>6} {'p50 ms':>7} {'p99 ms':>7} "
        f"{'worst ms':>8} {'at tick':>7} {'worst 1st':>9} {'at tick':>7}"
    )
    for name, entry in by_name(frames).items():
        times = sorted(ms for _, ms in entry["frames"])
        worst_tick, worst = max(entry["frames"], key=lambda frame: frame[1])
        first_tick, first = max(entry["firsts"], key=lambda frame: frame[1])
        print(
            f"{name:<{width}} {len(entry['firsts']):>6} {len(times):>6} "
            f"{_percentile(times, 0.5):>7.2f} {_percentile(times, 0.99):>7.2f} "
            f"{worst:>8.2f} {worst_tick:>7} {first:>9.2f} {first_tick:>7}"
        )
    over = [(tick, ms, name) for tick, ms, name in frames if ms > BUDGET_MS]
    print(f"frames over {BUDGET_MS:.0f} ms: {len(over)} of {len(frames)}")
    print("cycle: " + " → ".join(name for name, _ in visits(frames)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "flatmate-dash"))
    parser.add_argument("--cycle", action="store_true", help="the whole cycle, autoplayed, short")
    parser.add_argument("--steps", type=int, help="logic steps (60 a second; default 2400)")
    parser.add_argument("--headless", action="store_true", help="time the logic alone")
    parser.add_argument("--autoplay", action="store_true", help="the game plays its runs")
    parser.add_argument(
        "--life", type=int, help="with --autoplay, each life is left to itself after S seconds"
    )
    parser.add_argument("--keep", help="copy the per-frame times here")
    args = parser.parse_args()
    if args.cycle:
        args.autoplay = True
        args.life = args.life or CYCLE_LIFE_SECONDS
        args.steps = args.steps or CYCLE_STEPS
    args.steps = args.steps or 2400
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
        report(read_frames(times_file))
        # The game's own summary at exit (--verbose): pacing and hitches.
        summary = run.stderr[run.stderr.find("frame times:") :]
        print(summary.strip())
        if args.keep:
            shutil.copy(times_file, args.keep)


if __name__ == "__main__":
    main()
