"""Process start to the title's first frame: the median of ten launches of the game.

Each launch is headless with a fresh data directory and stops after its first frame (--frames 1),
so the figure is an upper bound: it also holds the exit. Run after `make build`:
    /usr/bin/python3 bench/launch_time.py [--game build/flatmate-dash] [--launches 10]
"""

import argparse
import statistics
import subprocess
import tempfile
import time


def launch_seconds(game):
    with tempfile.TemporaryDirectory(prefix="fd-launch-") as data:
        start = time.perf_counter()
        subprocess.run(
            [game, "--headless", "--frames", "1", "--data-dir", data],
            check=True,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/flatmate-dash")
    parser.add_argument("--launches", type=int, default=10)
    args = parser.parse_args()
    launch_seconds(args.game)  # the first launch warms the file cache
    times = [launch_seconds(args.game) for _ in range(args.launches)]
    print(
        f"launch to first frame: median {statistics.median(times) * 1000:.1f} ms, "
        f"min {min(times) * 1000:.1f} ms, max {max(times) * 1000:.1f} ms "
        f"over {len(times)} launches"
    )


if __name__ == "__main__":
    main()
