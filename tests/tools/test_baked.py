import io
import os
import struct
import unittest
import zlib

import lz4.block
from PIL import Image

import support
import bake
import baked


def _picture_bytes(mode, colour, format="PNG", size=(2, 1), **save):
    out = io.BytesIO()
    Image.new(mode, size, colour).save(out, format, **save)
    return out.getvalue()


def _png_16_bit_rgb():
    """One pixel of 16-bit RGB, which PIL can read but not write."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", 1, 1, 16, 2, 0, 0, 0)
    pixels = zlib.compress(b"\0" + bytes(range(6)))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


class BakedPictureTest(unittest.TestCase):
    def test_plain_pictures_are_baked_into_the_textures_pixel_order(self):
        # (picture, first pixel as the texture keeps it: B, G, R, A bytes)
        cases = [
            ("RGBA PNG", _picture_bytes("RGBA", (10, 20, 30, 40)), bytes([30, 20, 10, 40])),
            ("RGB PNG", _picture_bytes("RGB", (10, 20, 30)), bytes([30, 20, 10, 255])),
            ("RGB JPEG", _picture_bytes("RGB", (0, 0, 0), "JPEG", quality=95), bytes([0, 0, 0, 255])),
        ]
        for name, source, first_pixel in cases:
            with self.subTest(name):
                file = baked.encode(source)
                magic, version, width, height, source_size, source_crc, size, crc = struct.unpack(
                    "<4s7I", file[:32]
                )
                self.assertEqual((magic, version, width, height), (b"FDPX", 1, 2, 1))
                self.assertEqual((source_size, source_crc), (len(source), zlib.crc32(source)))
                self.assertEqual((size, crc), (len(file) - 32, zlib.crc32(file[32:])))
                pixels = lz4.block.decompress(file[32:], uncompressed_size=8)
                self.assertEqual(pixels[:4], first_pixel)

    def test_pictures_the_game_reads_another_way_are_left_to_its_decoder(self):
        cases = [
            ("palette PNG", _picture_bytes("P", 1)),
            ("grey PNG", _picture_bytes("L", 128)),
            ("16-bit grey PNG", _picture_bytes("I;16", 1000)),
            ("16-bit RGB PNG", _png_16_bit_rgb()),
            ("RGB PNG with a colour key", _picture_bytes("RGB", (1, 2, 3), transparency=(1, 2, 3))),
            ("grey JPEG", _picture_bytes("L", 128, "JPEG")),
        ]
        for name, source in cases:
            with self.subTest(name):
                self.assertIsNone(baked.encode(source))


class BakedSiblingTreeTest(support.TreeCase):
    def test_a_picture_that_stops_being_plain_takes_its_baked_file_along(self):
        self.write("assets/gui/logo.png", _picture_bytes("RGBA", (1, 2, 3, 4)))
        _, errors = bake.bake(self.src, self.out)
        self.assertEqual(errors, [])
        sibling = os.path.join(self.out, "gui", "logo.png.baked")
        self.assertTrue(os.path.exists(sibling))
        self.write("assets/gui/logo.png", _picture_bytes("P", 1))
        bake.bake(self.src, self.out)
        self.assertFalse(os.path.exists(sibling))


if __name__ == "__main__":
    unittest.main()
