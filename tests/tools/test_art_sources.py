"""The committed art sources under assets/ are what the generators in tools/art write today.

Every generator (a script of tools/art that runs without arguments) is run on a scratch copy of
tools/art and assets/; the copy's asset tree must then equal the committed one, file for file. A
picture edited by hand, a generator changed without its output committed, or a file the generators
no longer write all show up here, by path.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(REPO, "tools", "art")


def generators(folder):
    """The scripts of `folder` that write sources: they have a main block and take no arguments."""
    found = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        if '__name__ == "__main__"' in text and "sys.argv" not in text and "argparse" not in text:
            found.append(name)
    return found


def files_under(root):
    """Every file below `root`, by path relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def tree_differences(committed, written):
    """(what, relative path) for every file that differs between the two trees, by content."""
    ours, theirs = files_under(committed), files_under(written)
    differences = [("no longer written", rel) for rel in ours - theirs]
    differences += [("written but not committed", rel) for rel in theirs - ours]
    for rel in ours & theirs:
        with open(os.path.join(committed, rel), "rb") as a, open(
            os.path.join(written, rel), "rb"
        ) as b:
            if a.read() != b.read():
                differences.append(("changed", rel))
    return sorted(differences, key=lambda d: d[1])


class ArtSourcesAreRegenerated(unittest.TestCase):
    def test_committed_sources_equal_what_the_generators_write(self):
        scripts = generators(ART)
        self.assertTrue(scripts, "no generator found in tools/art")
        with tempfile.TemporaryDirectory(prefix="art-regenerate-") as scratch:
            shutil.copytree(ART, os.path.join(scratch, "tools", "art"))
            shutil.copytree(os.path.join(REPO, "assets"), os.path.join(scratch, "assets"))
            for script in scripts:
                run = subprocess.run(
                    [sys.executable, os.path.join(scratch, "tools", "art", script)],
                    capture_output=True,
                    text=True,
                    env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"),
                )
                self.assertEqual(run.returncode, 0, f"{script} failed:\n{run.stderr}")
            differences = tree_differences(
                os.path.join(REPO, "assets"), os.path.join(scratch, "assets")
            )
        report = "\n".join(f"  assets/{path}: {what}" for what, path in differences)
        self.assertEqual(
            differences,
            [],
            "the committed sources are not what tools/art writes (run the generators and commit "
            f"their output):\n{report}",
        )


class TreeComparison(unittest.TestCase):
    def test_differences_table(self):
        # (committed files, written files, expected differences)
        cases = [
            ({"a.svg": "x"}, {"a.svg": "x"}, []),
            ({"a.svg": "x"}, {"a.svg": "y"}, [("changed", "a.svg")]),
            ({"d/a.svg": "xy"}, {"d/a.svg": "yx"}, [("changed", "d/a.svg")]),
            ({"a.svg": "x", "old.svg": "x"}, {"a.svg": "x"}, [("no longer written", "old.svg")]),
            (
                {"a.svg": "x"},
                {"a.svg": "x", "d/new.svg": "x"},
                [("written but not committed", "d/new.svg")],
            ),
        ]
        for committed, written, expected in cases:
            with self.subTest(committed=committed, written=written):
                with tempfile.TemporaryDirectory() as root:
                    for side, files in (("c", committed), ("w", written)):
                        for rel, text in files.items():
                            path = os.path.join(root, side, rel)
                            os.makedirs(os.path.dirname(path), exist_ok=True)
                            with open(path, "w") as f:
                                f.write(text)
                    self.assertEqual(
                        tree_differences(os.path.join(root, "c"), os.path.join(root, "w")),
                        expected,
                    )


if __name__ == "__main__":
    unittest.main()
