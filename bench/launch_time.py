"""Process start to the title's first frame: the median of ten launches of the game.

Each launch is headless and stops after its first frame (--frames 1). With --verbose the host
says "first frame done" on stderr as that frame ends; the time from starting the process to that
line is the launch time. A headless frame waits for the pictures asked for before it (so that runs
repeat), so the title's first frame here is the one that has its background and its title
pictures in, as a player sees it. The time to the process's exit is shown beside it.

Two kinds of launch, ten of each: a returning player's (one save, made by a launch before the
timed ones) and a first launch (a fresh data directory every time, so the save is created).
--window opens the game's window instead, on an X server of its own (Xvfb, started once; no GPU),
with the caller's environment: unset SDL_RENDER_DRIVER to time the renderer the game picks
itself. Run after `make build`:
    /usr/bin/python3 bench/launch_time.py [--game build/flatmate-dash] [--launches 10] [--window]
"""

import argparse
import contextlib
import os
import statistics
import subprocess
import tempfile
import time

FIRST_FRAME_LINE = "first frame done"


@contextlib.contextmanager
def x_server():
    """An Xvfb display for the launches to open their windows on: its name, e.g. ":5"."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    try:
        if not number:
            raise SystemExit("launch_time: Xvfb did not start")
        yield ":" + number
    finally:
        server.terminate()
        server.wait()


def launch(game, data, display=None):
    """Seconds from the start to the first frame's end, and to the exit."""
    command = [game, "--frames", "1", "--verbose", "--data-dir", data]
    env = dict(os.environ, DISPLAY=display) if display else None
    start = time.perf_counter()
    process = subprocess.Popen(
        command if display else command + ["--headless"],
        env=env,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
        text=True,
    )
    first_frame = None
    for line in process.stderr:
        if first_frame is None and line.strip().endswith(FIRST_FRAME_LINE):
            first_frame = time.perf_counter() - start
    if process.wait() != 0 or first_frame is None:
        raise SystemExit(f"launch_time: {game} did not end its first frame cleanly")
    return first_frame, time.perf_counter() - start


def report(label, times):
    frames = [t[0] * 1000 for t in times]
    exits = [t[1] * 1000 for t in times]
    print(
        f"{label}: first frame median {statistics.median(frames):.1f} ms "
        f"(min {min(frames):.1f}, max {max(frames):.1f}); "
        f"exit median {statistics.median(exits):.1f} ms over {len(times)} launches"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/flatmate-dash")
    parser.add_argument("--launches", type=int, default=10)
    parser.add_argument("--window", action="store_true", help="in a window under Xvfb")
    args = parser.parse_args()
    with x_server() if args.window else contextlib.nullcontext() as display:
        with tempfile.TemporaryDirectory(prefix="fd-launch-") as save:
            launch(args.game, save, display)  # makes the save and warms the file cache
            returning = [launch(args.game, save, display) for _ in range(args.launches)]
        first = []
        for _ in range(args.launches):
            with tempfile.TemporaryDirectory(prefix="fd-launch-") as fresh:
                first.append(launch(args.game, fresh, display))
    report("returning player", returning)
    report("first launch", first)


if __name__ == "__main__":
    main()
