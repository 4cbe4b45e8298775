"""Baked pictures: each PNG and JPEG of the runtime tree also as the texture's own pixels, beside it
(gui/welcome.png -> gui/welcome.png.baked). The game decompresses one in a tenth to a fortieth of
the time the PNG or JPEG takes to decode, and falls back to the picture itself when the baked file
is missing, damaged or was made from other bytes. The layout is engine/assets/BakedPicture.h's:
a 32-byte header, then one LZ4 block of ARGB8888 pixels (little-endian words: B, G, R, A bytes)."""
import io
import os
import struct
import zlib

import lz4.block
from PIL import Image

SUFFIX = ".baked"
PICTURES = (".png", ".jpg")
_MAGIC = b"FDPX"
_VERSION = 1
# LZ4HC's own default: within 1 % of its highest level's size, four times faster to bake.
_LEVEL = 9
_PNG_BIT_DEPTH = 24  # offset of IHDR's bit depth in a PNG file


def _decodes_plainly(source, image):
    """True for the pictures the game's decoder turns into its pixels by hand, bit for bit as PIL
    reads them: 8-bit RGB or RGBA PNGs without a colour key, and RGB JPEGs. Others (palettes,
    greys, 16-bit channels) are left to the decoder."""
    if image.format == "JPEG":
        return image.mode == "RGB"
    return (
        image.format == "PNG"
        and image.mode in ("RGB", "RGBA")
        and source[_PNG_BIT_DEPTH] == 8
        and "transparency" not in image.info
    )


def encode(source):
    """The baked form of the picture file whose bytes are `source`, or None for a picture left to
    the decoder."""
    with Image.open(io.BytesIO(source)) as image:
        if not _decodes_plainly(source, image):
            return None
        width, height = image.size
        pixels = image.convert("RGBA").tobytes("raw", "BGRA")
    payload = lz4.block.compress(
        pixels, mode="high_compression", compression=_LEVEL, store_size=False
    )
    header = struct.pack(
        "<4s7I",
        _MAGIC,
        _VERSION,
        width,
        height,
        len(source),
        zlib.crc32(source),
        len(payload),
        zlib.crc32(payload),
    )
    return header + payload


def bake_siblings(out_dir, outputs):
    """Writes the baked sibling of every picture among `outputs` (paths relative to out_dir);
    returns the relative paths written."""
    written = []
    for rel in outputs:
        if not rel.endswith(PICTURES):
            continue
        path = os.path.join(out_dir, rel)
        with open(path, "rb") as f:
            baked = encode(f.read())
        if baked is None:
            continue
        with open(path + SUFFIX + ".part", "wb") as f:
            f.write(baked)
        os.replace(path + SUFFIX + ".part", path + SUFFIX)
        written.append(rel + SUFFIX)
    return written
