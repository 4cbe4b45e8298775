#!/usr/bin/python3
"""Fails when an #include goes up a floor of the code.

The floors, from the bottom: the engine (engine/); the game's ground (src/app, src/presentation,
src/texts); the run (src/run and src/run_ui, which call each other); the menus (src/menus); the host
(host/), which ties everything together. A file may include its own floor and those below it, never
one above. Every violation is printed as "file:line: what goes where" and the exit status is 1.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')

# Floor numbers: higher floors may include lower ones.
ENGINE, GROUND, RUN, MENUS, HOST = range(5)
FLOOR_NAMES = {ENGINE: "engine", GROUND: "ground", RUN: "run", MENUS: "menus", HOST: "host"}
GAME_FOLDERS = {
    "app": GROUND,
    "presentation": GROUND,
    "texts": GROUND,
    "run": RUN,
    "run_ui": RUN,
    "menus": MENUS,
}
# Folders whose files are checked, relative to the repository root.
CHECKED_ROOTS = ("engine", "src", "host")


def floor_of_file(rel):
    """The floor of a repository file ("src/run/Player.cpp"), or None when it has none."""
    parts = rel.replace(os.sep, "/").split("/")
    if parts[0] == "engine":
        return ENGINE
    if parts[0] == "host":
        return HOST
    if parts[0] == "src" and len(parts) > 2:
        return GAME_FOLDERS.get(parts[1])
    return None


def resolve(including_rel, target, exists):
    """The repository path an include names, or None for a system or library header.

    Quoted paths are looked up beside the including file first, as the compiler does; then
    "engine/…" and "host/…" from the root and the game's folders from src/.
    """
    here = os.path.dirname(including_rel)
    beside = os.path.normpath(os.path.join(here, target)).replace(os.sep, "/")
    if not beside.startswith("..") and exists(beside):
        return beside
    first = target.split("/")[0]
    if first in ("engine", "host", "src", "tools", "tests"):
        return os.path.normpath(target).replace(os.sep, "/")
    if first in GAME_FOLDERS:
        return "src/" + os.path.normpath(target).replace(os.sep, "/")
    return None


def violation(including_rel, included_rel):
    """Why including `included_rel` from `including_rel` goes up a floor, or None when it does not."""
    mine = floor_of_file(including_rel)
    if mine is None:
        return None
    theirs = floor_of_file(included_rel)
    if theirs is None:
        top = included_rel.split("/")[0]
        if top in ("tools", "tests"):
            return f"{FLOOR_NAMES[mine]} code includes {top}/ code ({included_rel})"
        return None
    if theirs > mine:
        return (
            f"{FLOOR_NAMES[mine]} floor includes the {FLOOR_NAMES[theirs]} floor ({included_rel})"
        )
    return None


def check_text(rel, text, exists):
    """Every violation of one file's text, as (line number, message)."""
    found = []
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        included = resolve(rel, match.group(1), exists)
        if included is None:
            continue
        why = violation(rel, included)
        if why:
            found.append((number, why))
    return found


def check_tree(root):
    """Every violation under the checked folders of `root`, as "file:line: message" lines."""

    def exists(rel):
        return os.path.isfile(os.path.join(root, rel))

    lines = []
    for top in CHECKED_ROOTS:
        for folder, _, files in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for number, why in check_text(rel, text, exists):
                    lines.append(f"{rel}:{number}: {why}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    args = parser.parse_args(argv)
    problems = check_tree(os.path.abspath(args.root))
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} include(s) go up a floor", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
