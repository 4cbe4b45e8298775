#!/usr/bin/env python3
"""Replays a long autoplayed first launch and compares its state every 300 frames with the
committed hashes, so that a change that makes the game play differently cannot slip in unseen.

The game runs headless at a fixed step on a fixed clock with a fresh save, and plays itself
(--autoplay): the tutorial, the menus, endless runs, their deaths and results. Every 300 frames the
host logs its state dump (--state-log); each section of it (the run's runner and HUD apart) is
hashed on its own, so a failure names what went different first. Paths of this machine and the
layout checker's findings are no part of the game's play and are left out.

Check:      /usr/bin/python3 tools/determinism/state_hashes.py --game build/flatmate-dash
Regenerate: make determinism-hashes  (after a change meant to alter the play; commit the file)
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HASHES = os.path.join(REPO, "tests", "determinism", "autoplay.hashes")
FRAMES = 36000  # ten minutes of play
EVERY = 300
CLOCK = "2026-12-25T12:00:00"
REGENERATE = "make determinism-hashes"
# Sections that differ between machines or builds without the play differing.
NOT_PLAY = {"assetRoot", "missingWidgets"}
# Sections hashed by their parts, to say which part went different.
SPLIT = {"run": ("player", "hud")}


def section_hashes(state):
    """{section name: short hash} of one state dump's play sections."""
    sections = {}
    for name, value in state.items():
        if name in NOT_PLAY:
            continue
        if name in SPLIT and isinstance(value, dict):
            value = dict(value)
            for part in SPLIT[name]:
                sections[f"{name}.{part}"] = value.pop(part, None)
        sections[name] = value
    return {name: _short_hash(value) for name, value in sorted(sections.items())}


def _short_hash(value):
    text = json.dumps(value, sort_keys=True, separators=(",", ":"))
    return hashlib.sha256(text.encode()).hexdigest()[:10]


def format_line(tick, hashes):
    return " ".join([str(tick)] + [f"{name}={digest}" for name, digest in hashes.items()])


def parse_line(line):
    """(tick, {section: hash}) of one line of the hashes file."""
    tick, *pairs = line.split()
    return int(tick), dict(pair.split("=", 1) for pair in pairs)


def read_hashes(path):
    with open(path) as lines:
        return [parse_line(line) for line in lines if line.strip() and not line.startswith("#")]


def play(game, frames):
    """Runs the game and returns its state dumps, one per EVERY frames."""
    with tempfile.TemporaryDirectory(prefix="determinism-") as scratch:
        log = os.path.join(scratch, "state.jsonl")
        command = [game, "--headless", "--fixed-step", "--autoplay", "--clock", CLOCK]
        command += ["--data-dir", os.path.join(scratch, "save"), "--frames", str(frames)]
        command += ["--state-log", f"{EVERY}:{log}"]
        run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit(f"state_hashes: the game failed ({run.returncode}):\n{run.stderr}")
        with open(log) as lines:
            return [json.loads(line) for line in lines]


def first_difference(expected, states):
    """A report of the first logged frame whose play differs from the expected hashes, or None."""
    for (tick, want), state in zip(expected, states):
        got = section_hashes(state)
        if state["ticks"] != tick or got != want:
            differing = sorted(
                name for name in set(want) | set(got) if want.get(name) != got.get(name)
            )
            shown = {name: state.get(name) for name in {name.split(".")[0] for name in differing}}
            where = f"frame {state['ticks']}" + ("" if state["ticks"] == tick else f" (not {tick})")
            return (
                f"{where}: {', '.join(differing)} differ.\n"
                f"The game's state there: {json.dumps(shown, sort_keys=True)}"
            )
    if len(states) != len(expected):
        return f"{len(states)} states logged, {len(expected)} expected"
    return None


def write_hashes(path, states, game):
    header = [
        f"# The play of a first launch autoplayed for {FRAMES} frames at a fixed step, clock {CLOCK},",
        f"# hashed every {EVERY} frames by tools/determinism/state_hashes.py. Regenerate them only",
        f"# for a change meant to alter the play: {REGENERATE} (commit them with that change).",
    ]
    with open(path, "w") as out:
        out.write("\n".join(header) + "\n")
        for state in states:
            out.write(format_line(state["ticks"], section_hashes(state)) + "\n")
    print(f"state_hashes: wrote {len(states)} states of {game} to {os.path.relpath(path, REPO)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(REPO, "build", "flatmate-dash"))
    parser.add_argument("--hashes", default=HASHES)
    parser.add_argument("--write", action="store_true", help="regenerate the hashes file")
    args = parser.parse_args()
    states = play(args.game, FRAMES)
    if args.write:
        write_hashes(args.hashes, states, args.game)
        return
    difference = first_difference(read_hashes(args.hashes), states)
    if difference:
        sys.exit(
            f"state_hashes: the game plays differently from {os.path.relpath(args.hashes, REPO)}"
            f" at {difference}\n"
            f"If a change of the game's rules or of the autoplay meant this, regenerate the hashes"
            f" with `{REGENERATE}` and commit them with the change; otherwise the play is no longer"
            f" repeatable (a random draw, a time or an address reaching the play?)."
        )
    print(f"state_hashes: {len(states)} states over {FRAMES} frames play as committed")


if __name__ == "__main__":
    main()
