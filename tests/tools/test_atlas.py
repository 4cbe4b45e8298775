import os
import plistlib
import re
import unittest

from PIL import Image

import support
import atlas
from errors import BakeError


def _ints(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def _picture(size, box=None, colour=(232, 111, 79, 255)):
    """A transparent picture with `box` (x0, y0, x1, y1) filled (all of it when None)."""
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    image.paste(colour, box or (0, 0) + size)
    return image


class AtlasTest(support.TreeCase):
    def bake(self, frames, **options):
        plist_path = os.path.join(self.out, "fx", "sample.plist")
        atlas.write_atlas(frames, plist_path, "assets/fx/sample.atlas", **options)
        with open(plist_path, "rb") as f:
            document = plistlib.load(f)
        return document, support.open_picture(os.path.join(self.out, "fx", "sample.png"))

    def test_plist_describes_each_frame_where_its_pixels_are(self):
        colours = {"a.png": (255, 0, 0, 255), "b.png": (0, 255, 0, 255), "c.png": (0, 0, 255, 255)}
        frames = {name: _picture((20 + 10 * i, 30), colour=c)
                  for i, (name, c) in enumerate(colours.items())}
        document, page = self.bake(frames)
        meta = document["metadata"]
        self.assertEqual(meta["format"], 2)
        self.assertEqual(meta["textureFileName"], "sample.png")
        self.assertEqual(_ints(meta["size"]), list(page.size))
        self.assertEqual(set(document["frames"]), set(frames))
        for name, entry in document["frames"].items():
            x, y, w, h = _ints(entry["frame"])
            self.assertEqual((w, h), frames[name].size)
            self.assertEqual(_ints(entry["sourceSize"]), [w, h])
            self.assertEqual(_ints(entry["sourceColorRect"]), [0, 0, w, h])
            self.assertEqual(_ints(entry["offset"]), [0, 0])
            self.assertFalse(entry["rotated"])
            self.assertEqual(page.crop((x, y, x + w, y + h)).getcolors(), [(w * h, colours[name])])

    def test_trim_records_the_cut_and_the_offset_with_y_up(self):
        # 10x8 content in the top right of a 100x60 picture: the centre of the cut sits right of
        # and above the centre of the source.
        document, _ = self.bake({"f.png": _picture((100, 60), (90, 0, 100, 8))}, trim_frames=True)
        entry = document["frames"]["f.png"]
        self.assertEqual(_ints(entry["frame"])[2:], [10, 8])
        self.assertEqual(_ints(entry["sourceColorRect"]), [90, 0, 10, 8])
        self.assertEqual(_ints(entry["sourceSize"]), [100, 60])
        self.assertEqual(_ints(entry["offset"]), [45, 26])

    def test_fully_transparent_frame_keeps_one_pixel(self):
        document, _ = self.bake({"empty.png": Image.new("RGBA", (40, 40))}, trim_frames=True)
        self.assertEqual(_ints(document["frames"]["empty.png"]["frame"])[2:], [1, 1])

    def test_bytes_are_the_same_on_every_bake(self):
        frames = {f"f{i}.png": _picture((10 + i, 12)) for i in range(9)}
        self.bake(frames)
        first = [support.read_bytes(os.path.join(self.out, "fx", n)) for n in ("sample.plist", "sample.png")]
        self.bake(dict(reversed(list(frames.items()))))
        second = [support.read_bytes(os.path.join(self.out, "fx", n)) for n in ("sample.plist", "sample.png")]
        self.assertEqual(first, second)

    def test_frames_that_do_not_fit_one_page_name_the_atlas(self):
        frames = {f"big{i}.png": _picture((1500, 1500)) for i in range(2)}
        with self.assertRaisesRegex(BakeError, "split the atlas") as caught:
            self.bake(frames)
        self.assertEqual(caught.exception.path, "assets/fx/sample.atlas")

    def test_folder_reads_svg_and_png_frames_and_refuses_strangers(self):
        folder = os.path.join(self.src, "fx", "sample.atlas")
        self.write("assets/fx/sample.atlas/dot.png.svg", support.svg(12, 14))
        _picture((5, 6)).save(os.path.join(folder, "raw.png"))
        frames = atlas.collect_frames(folder, "assets/fx/sample.atlas")
        self.assertEqual({n: f.size for n, f in frames.items()}, {"dot.png": (12, 14), "raw.png": (5, 6)})
        self.write("assets/fx/sample.atlas/notes.svg", support.svg(4, 4))
        with self.assertRaisesRegex(BakeError, "atlas folder holds only") as caught:
            atlas.collect_frames(folder, "assets/fx/sample.atlas")
        self.assertEqual(caught.exception.path, "assets/fx/sample.atlas/notes.svg")


if __name__ == "__main__":
    unittest.main()
