"""Reading and writing pictures: SVG rasterisation through librsvg, deterministic PNG/JPEG output."""
import io
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from PIL import Image

from errors import BakeError

_PIXELS = re.compile(r"^\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$")


def svg_size(svg_bytes, label):
    """The (width, height) in pixels that an SVG's root element declares."""
    try:
        root = ET.fromstring(svg_bytes)
    except ET.ParseError as e:
        raise BakeError(label, f"not well-formed SVG ({e})") from None
    if not root.tag.endswith("svg"):
        raise BakeError(label, f"root element is <{root.tag}>, not <svg>")
    size = []
    for attr in ("width", "height"):
        value = root.get(attr)
        if value is None:
            raise BakeError(label, f"the <svg> element has no {attr}")
        match = _PIXELS.match(value)
        if not match:
            raise BakeError(label, f'{attr}="{value}" is not a plain pixel size')
        pixels = round(float(match.group(1)))
        if pixels < 1:
            raise BakeError(label, f'{attr}="{value}" is less than one pixel')
        size.append(pixels)
    return tuple(size)


def rasterise_svg(svg_bytes, label, size=None):
    """Renders SVG text to an RGBA image of exactly `size` (default: the SVG's own size)."""
    declared = svg_size(svg_bytes, label)  # refuses malformed files even when resized
    width, height = size or declared
    run = subprocess.run(
        ["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height)],
        input=svg_bytes,
        capture_output=True,
    )
    if run.returncode != 0:
        reason = run.stderr.decode(errors="replace").strip() or "rsvg-convert failed"
        raise BakeError(label, reason)
    image = Image.open(io.BytesIO(run.stdout)).convert("RGBA")
    if image.size != (width, height):
        raise BakeError(
            label, f"rendered {image.size[0]}x{image.size[1]}, expected {width}x{height}"
        )
    return image


def load_picture(path, label=None):
    """An RGBA image from a `.svg` (rasterised at its own size) or a bitmap file."""
    label = label or path
    if path.endswith(".svg"):
        with open(path, "rb") as f:
            return rasterise_svg(f.read(), label)
    try:
        with Image.open(path) as image:
            return image.convert("RGBA")
    except OSError as e:
        raise BakeError(label, f"not a readable picture ({e})") from None


def save_picture(image, path):
    """Writes PNG, or JPEG when the path ends in .jpg; no metadata, so the bytes depend only on the
    pixels. Writes to a temporary name first so a failed bake never leaves half a file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".part"
    if path.endswith(".jpg"):
        flat = Image.new("RGB", image.size, (0, 0, 0))
        flat.paste(image, mask=image.getchannel("A") if image.mode == "RGBA" else None)
        flat.save(temporary, "JPEG", quality=90, optimize=True)
    else:
        image.save(temporary, "PNG", compress_level=6)
    os.replace(temporary, path)


def write_bytes(data, path):
    """Writes a text or binary output atomically."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".part"
    with open(temporary, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)
    os.replace(temporary, path)
