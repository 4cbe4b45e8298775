#!/usr/bin/env python3
"""Contact sheets of the baked asset tree: every atlas (each frame with its name) and every
armature movement (a strip of poses over its duration), as PNGs for reviewing art at a glance."""
import argparse
import json
import os
import plistlib
import re
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import pose

_FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
_CELL = 160  # largest frame edge shown in an atlas sheet
_POSES = 8  # poses per movement strip
_POSE_BOX = 200  # pixel size of the tallest pose
_INK = (58, 36, 20, 255)


def _font(size):
    try:
        return ImageFont.truetype(_FONT_PATH, size)
    except OSError:
        return ImageFont.load_default()


def _natural(name):
    """Sort key that puts "eat2.png" before "eat10.png"."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def _numbers(text):
    return [int(float(n)) for n in re.findall(r"-?\d+(?:\.\d+)?", text)]


def load_atlas(plist_path):
    """Frame name -> full source-size RGBA picture (trimmed frames are put back in place)."""
    with open(plist_path, "rb") as f:
        document = plistlib.load(f)
    page_name = document["metadata"]["textureFileName"]
    page = Image.open(os.path.join(os.path.dirname(plist_path), page_name)).convert("RGBA")
    frames = {}
    for name, entry in document["frames"].items():
        x, y, w, h = _numbers(entry["frame"])
        if entry.get("rotated"):
            cut = page.crop((x, y, x + h, y + w)).transpose(Image.Transpose.ROTATE_90)
        else:
            cut = page.crop((x, y, x + w, y + h))
        source = Image.new("RGBA", tuple(_numbers(entry["sourceSize"])), (0, 0, 0, 0))
        source.paste(cut, tuple(_numbers(entry["sourceColorRect"])[:2]))
        frames[name] = source
    return frames


def _checker(size, square=8):
    x, y = np.indices((size[1], size[0]))
    light = (x // square + y // square) % 2 == 0
    pixels = np.where(light[..., None], [236, 236, 236, 255], [206, 206, 206, 255])
    return Image.fromarray(pixels.astype(np.uint8), "RGBA")


def atlas_sheet(frames, title):
    font = _font(13)
    columns = max(1, min(8, len(frames)))
    label_h = 20
    rows = (len(frames) + columns - 1) // columns
    width, height = columns * (_CELL + 8) + 8, 36 + rows * (_CELL + label_h + 8)
    sheet = Image.new("RGBA", (width, height), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    draw.text((8, 8), title, font=_font(16), fill=_INK)
    for i, name in enumerate(sorted(frames, key=_natural)):
        picture = frames[name]
        picture.thumbnail((_CELL, _CELL))
        x = 8 + (i % columns) * (_CELL + 8)
        y = 36 + (i // columns) * (_CELL + label_h + 8)
        cell = _checker((_CELL, _CELL))
        cell.alpha_composite(picture, ((_CELL - picture.width) // 2, (_CELL - picture.height) // 2))
        sheet.paste(cell, (x, y))
        draw.text((x, y + _CELL + 2), name, font=font, fill=_INK)
    return sheet


def _sample_frames(movement):
    duration = movement["duration"]
    count = min(_POSES, duration + 1)
    return [round(duration * k / (count - 1)) for k in range(count)] if count > 1 else [0]


def _pose_bounds(armature, frames, movements):
    points = []
    for movement in movements:
        for frame in _sample_frames(movement):
            for bone, matrix, _, name in pose.pose(armature, movement, frame):
                if name in frames:
                    points.extend(pose.display_corners(bone, matrix, frames[name].size))
    if not points:
        return -50, -50, 50, 50
    points = np.array(points)
    return (*points.min(axis=0), *points.max(axis=0))


def draw_pose(canvas, armature, movement, frame, frames, origin, scale):
    """Draws one pose with the armature origin at `origin` (canvas pixels), `scale` pixels/point."""
    ox, oy = origin
    to_canvas = np.array([[scale, 0, ox], [0, -scale, oy], [0, 0, 1.0]])  # y up -> y down
    for bone, matrix, opacity, name in pose.pose(armature, movement, frame):
        if name not in frames or opacity <= 0:
            continue
        picture = frames[name]
        w, h = picture.size
        # Picture pixel (u, v), v down -> bone space, pivot at the origin, y up.
        from_picture = np.array(
            [[1, 0, -bone["pivotX"] * w], [0, -1, h - bone["pivotY"] * h], [0, 0, 1.0]]
        )
        forward = to_canvas @ matrix @ from_picture
        inverse = np.linalg.inv(forward)
        layer = picture.transform(
            canvas.size,
            Image.Transform.AFFINE,
            tuple(inverse[:2].ravel()),
            resample=Image.Resampling.BILINEAR,
        )
        if opacity < 255:
            alpha = layer.getchannel("A").point(lambda a: a * opacity // 255)
            layer.putalpha(alpha)
        canvas.alpha_composite(layer)


def armature_sheet(document, frames, title):
    font = _font(13)
    armature = document["armatures"][0]
    movements = armature["movements"] or [None]
    left, bottom, right, top = _pose_bounds(armature, frames, [m for m in movements if m])
    scale = min(1.0, _POSE_BOX / max(top - bottom, right - left, 1))
    cell_w = int((right - left) * scale) + 24
    cell_h = int((top - bottom) * scale) + 24
    row_h = cell_h + 40
    width = 16 + _POSES * (cell_w + 8)
    sheet = Image.new("RGBA", (width, 36 + row_h * len(movements)), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    draw.text((8, 8), title, font=_font(16), fill=_INK)
    for row, movement in enumerate(movements):
        y = 36 + row * row_h
        label = (
            (
                f"{movement['name']}  ({movement['duration']} frames, "
                f"{'loop' if movement['loop'] else 'once'})"
            )
            if movement
            else "setup pose"
        )
        draw.text((8, y), label, font=font, fill=_INK)
        for column, frame in enumerate(_sample_frames(movement) if movement else [0]):
            x = 8 + column * (cell_w + 8)
            cell = _checker((cell_w, cell_h))
            origin = (12 - left * scale, 12 + top * scale)
            draw_pose(cell, armature, movement, frame, frames, origin, scale)
            sheet.paste(cell, (x, y + 18))
            draw.text((x, y + 20 + cell_h), f"frame {frame:g}", font=font, fill=_INK)
    return sheet


def _sheet_name(assets, path):
    return os.path.relpath(path, assets).replace(os.sep, "_") + ".png"


def make_sheets(assets, out):
    """Writes one sheet per atlas and per armature; returns the sheet paths."""
    os.makedirs(out, exist_ok=True)
    written = []
    for folder, dirs, files in os.walk(assets):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            title = os.path.relpath(path, assets)
            if name.endswith(".plist"):
                sheet = atlas_sheet(load_atlas(path), title)
            elif name.endswith(".ExportJson"):
                with open(path, encoding="utf-8") as f:
                    document = json.load(f)
                frames = {}
                for atlas in document.get("atlases", []):
                    frames.update(load_atlas(os.path.join(folder, atlas)))
                sheet = armature_sheet(document, frames, title)
            else:
                continue
            target = os.path.join(out, _sheet_name(assets, path))
            sheet.convert("RGB").save(target)
            written.append(target)
    return written


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, help="the baked asset tree")
    parser.add_argument("--out", required=True, help="where the sheets go")
    args = parser.parse_args(argv)
    written = make_sheets(args.assets, args.out)
    print(f"contact sheets: {len(written)} written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
