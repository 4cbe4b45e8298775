"""Shared helpers for the asset tool tests: import paths and small source trees in temp folders."""
import os
import sys
import tempfile
import unittest

from PIL import Image

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BAKE = os.path.join(REPO, "tools", "bake")
CONTACT = os.path.join(REPO, "tools", "contact-sheet")
for path in (BAKE, CONTACT):
    if path not in sys.path:
        sys.path.insert(0, path)


def svg(width, height, body='<rect x="0" y="0" width="100%" height="100%" fill="#e86f4f"/>'):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


class TreeCase(unittest.TestCase):
    """A test with a scratch repository: `self.root` holding `assets/` and `out/`."""

    def setUp(self):
        self._dir = tempfile.TemporaryDirectory(prefix="bake-test-")
        self.root = self._dir.name
        self.src = os.path.join(self.root, "assets")
        self.out = os.path.join(self.root, "out")
        os.makedirs(self.src)

    def tearDown(self):
        self._dir.cleanup()

    def write(self, rel, text):
        """Writes a file under the scratch repository (paths relative to it); returns its path."""
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w" if isinstance(text, str) else "wb") as f:
            f.write(text)
        return path


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def open_picture(path):
    with Image.open(path) as image:
        return image.convert("RGBA")
