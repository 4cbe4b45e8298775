#!/usr/bin/env python3
"""Outlines and labels every named widget of drawn layouts: for each NAME.png with its
NAME.widgets.json (written by flatmate-layouts --out) writes NAME.widgets.png beside it.

Touchable buttons are outlined green (red, tagged "small", when under the 96 x 96 a thumb needs),
labels blue, everything else grey; hidden widgets dashed.
"""
import glob
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

SCREEN_H = 768
COLOURS = {
    "button": (60, 220, 90),
    "small": (255, 70, 60),
    "label": (70, 160, 255),
    "other": (200, 200, 200),
}
THUMB = 96  # the smallest touchable button (assets/STYLE.md, "UI")
LABEL_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
LABEL_TYPES = ("Label", "LabelBMFont", "LabelAtlas")


def too_small(box):
    _, _, w, h = box["rect"]
    return box["type"] == "Button" and box["touchable"] and min(w, h) < THUMB - 0.5


def colour_of(box):
    if too_small(box):
        return COLOURS["small"]
    if box["type"] == "Button" and box["touchable"]:
        return COLOURS["button"]
    if box["type"] in LABEL_TYPES:
        return COLOURS["label"]
    return COLOURS["other"]


def dashed_rectangle(draw, left, top, right, bottom, colour, dash=6):
    for x in range(int(left), int(right), dash * 2):
        draw.line([(x, top), (min(x + dash, right), top)], colour, 1)
        draw.line([(x, bottom), (min(x + dash, right), bottom)], colour, 1)
    for y in range(int(top), int(bottom), dash * 2):
        draw.line([(left, y), (left, min(y + dash, bottom))], colour, 1)
        draw.line([(right, y), (right, min(y + dash, bottom))], colour, 1)


def annotate(png_path, boxes):
    picture = Image.open(png_path).convert("RGBA")
    veil = Image.new("RGBA", picture.size, (0, 0, 0, 90))
    picture = Image.alpha_composite(picture, veil)
    draw = ImageDraw.Draw(picture)
    font = ImageFont.truetype(LABEL_FONT, 13, index=2)
    for box in boxes[1:]:  # the root is the whole screen
        if not box["name"]:
            continue
        x, y, w, h = box["rect"]
        left, top, right, bottom = x, SCREEN_H - y - h, x + w, SCREEN_H - y
        colour = colour_of(box)
        if box["visible"]:
            draw.rectangle([left, top, right, bottom], outline=colour, width=2)
        else:
            dashed_rectangle(draw, left, top, right, bottom, colour)
        tag = box["name"] + (" (small)" if too_small(box) else "")
        tw = draw.textlength(tag, font=font)
        tx, ty = max(0, min(left + 2, picture.width - tw - 4)), max(0, top + 1)
        draw.rectangle([tx - 1, ty, tx + tw + 2, ty + 16], fill=(0, 0, 0, 170))
        draw.text((tx, ty), tag, fill=colour, font=font)
    out = png_path[:-4] + ".widgets.png"
    picture.convert("RGB").save(out)
    return out


def main(folder):
    written = 0
    for boxes_path in sorted(glob.glob(os.path.join(folder, "*.widgets.json"))):
        png_path = boxes_path[: -len(".widgets.json")] + ".png"
        with open(boxes_path, encoding="utf-8") as f:
            annotate(png_path, json.load(f))
        written += 1
    print(f"annotate: {written} layouts outlined in {folder}")
    return 0 if written else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "build/layouts"))
