#!/usr/bin/env python3
"""`make tour`: plays the replays tools/tour/N-*.txt, in order, as launches of the game on one save
(the first launch starts with a fresh save; each later one finds what the earlier ones left, as a
returning player would), all headless at the fixed step with a fixed clock, and writes the pictures
they ask for (`screenshot` lines) into the tour folder with index.html.

A launch N-name.txt may come with N-name.save.json, {"key": int, ...}: those saved keys are
written into the save just before that launch, standing in for progress the tour cannot play
yet (the tutorial's end, for the hub's launch).

A launch may also name options of its own for the game in a comment line of its script,
`# launch options: --autoplay`: they are added to that launch's command line (the autoplayer
plays the runs a replay cannot, such as one long enough to set a record).

Fails (exit 1) when a launch fails (a replay line naming its problem), when a screen asked for a
widget its layout lacks (the state dump's missingWidgets), or when a picture is missing or blank.
"""
import argparse
import glob
import html
import json
import os
import re
import shlex
import sqlite3
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
CLOCK = "2026-12-25T12:00:00"
SHOT = re.compile(r"^\s*\d+\s+screenshot\s+(\S+)\s*$")
OPTIONS = re.compile(r"^\s*#\s*launch options:(.*)$")


def launches(folder=HERE):
    """The launch scripts, in the order of their leading number."""
    found = glob.glob(os.path.join(folder, "[0-9]*-*.txt"))
    return sorted(found, key=lambda p: int(os.path.basename(p).split("-", 1)[0]))


def pictures_named(script):
    with open(script, encoding="utf-8") as f:
        return [m.group(1) for m in map(SHOT.match, f) if m]


def launch_options(script):
    """The game options the script's `# launch options:` lines ask for."""
    with open(script, encoding="utf-8") as f:
        return [word for m in map(OPTIONS.match, f) if m for word in shlex.split(m.group(1))]


def blank(path):
    """A picture that is mostly one colour shows nothing of a screen."""
    colours = Image.open(path).convert("RGB").getcolors(1280 * 768)
    return max(count for count, _ in colours) > 0.9 * 1280 * 768


def write_index(out, names):
    items = "\n".join(
        f'<figure><a href="{html.escape(n)}"><img src="{html.escape(n)}" width="640"></a>'
        f"<figcaption>{html.escape(n[:-4])}</figcaption></figure>"
        for n in names
    )
    page = (
        '<!doctype html><meta charset="utf-8"><title>Flatmate Dash: the tour</title>\n'
        "<style>body{font-family:sans-serif;background:#2b2118;color:#fff1d6}"
        "figure{display:inline-block;margin:8px}</style>\n"
        f"<h1>Flatmate Dash: every screen</h1>\n{items}\n"
    )
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)


def write_saved_keys(script, save):
    """Writes the keys of the launch's .save.json, if it has one, into the save."""
    keys_file = script[: -len(".txt")] + ".save.json"
    if not os.path.exists(keys_file):
        return
    with open(keys_file, encoding="utf-8") as f:
        values = json.load(f)
    with sqlite3.connect(os.path.join(save, "save.sqlite")) as db:
        db.execute(
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
        )
        for key, value in values.items():
            db.execute(
                "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                (key, int(value)),
            )


def play(game, script, save, out):
    """One launch; returns its problems."""
    write_saved_keys(script, save)
    name = os.path.basename(script)
    state = os.path.join(save, "state.json")
    if os.path.exists(state):
        os.remove(state)
    command = [
        game,
        "--headless",
        "--fixed-step",
        "--clock",
        CLOCK,
        "--data-dir",
        save,
        "--replay",
        script,
        "--dump-state",
        state,
        "--verbose",
        *launch_options(script),
    ]
    run = subprocess.run(command, cwd=out, capture_output=True, text=True)
    problems = [f"{name}: {line}" for line in run.stderr.splitlines() if line.startswith("error")]
    if run.returncode != 0:
        problems.append(f"{name}: the game stopped with exit code {run.returncode}")
    if os.path.exists(state):
        with open(state, encoding="utf-8") as f:
            missing = json.load(f).get("missingWidgets", [])
        problems += [f"{name}: a screen asked for a widget its layout lacks: {m}" for m in missing]
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/flatmate-dash")
    parser.add_argument("--scripts", default=HERE, help="the folder of the launch scripts")
    parser.add_argument("--out", default="build/tour")
    args = parser.parse_args(argv)
    game = os.path.abspath(args.game)
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.endswith(".png"):
            os.remove(os.path.join(args.out, old))
    scripts = launches(args.scripts)
    names = [n for script in scripts for n in pictures_named(script)]
    problems = [] if scripts else [f"no launch scripts in {args.scripts}"]
    with tempfile.TemporaryDirectory(prefix="tour-save-") as save:
        for script in scripts:
            problems += play(game, os.path.abspath(script), save, args.out)
    for name in names:
        path = os.path.join(args.out, name)
        if not os.path.exists(path):
            problems.append(f"no picture {name}")
        elif blank(path):
            problems.append(f"{name} is blank")
    write_index(args.out, [n for n in names if os.path.exists(os.path.join(args.out, n))])
    for problem in problems:
        print(f"tour: {problem}", file=sys.stderr)
    print(f"tour: {len(names)} screens from {len(scripts)} launches in {args.out}/index.html")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
