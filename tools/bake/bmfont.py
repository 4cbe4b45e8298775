"""Bitmap fonts: `.fnt.json` recipes baked into AngelCode BMFont text files and their page PNGs."""
import os

from PIL import Image

import charset
import glyphs
import images
import packing
from errors import BakeError
from recipe_json import load_json, load_object, whole_number

_KEYS = glyphs.STYLE_KEYS | {"chars", "extraChars", "padding"}


def page_names(name, count):
    """Page file names: "<name>.png", then "<name>-p1.png", …"""
    return [f"{name}.png" if i == 0 else f"{name}-p{i}.png" for i in range(count)]


def read_font_recipe(path, label):
    recipe = load_object(path, label, _KEYS)
    for key in ("chars", "extraChars"):
        if not isinstance(recipe.get(key, ""), str):
            raise BakeError(label, f'"{key}" must be a string')
    return recipe


def font_inputs(path, root):
    """The files a font reads: itself, and for "auto" every text source of the game."""
    try:
        recipe = load_json(path)
    except BakeError:
        return [path]
    auto = isinstance(recipe, dict) and recipe.get("chars", "auto") == "auto"
    return [path] + (charset.auto_sources(root) if auto else [])


def font_chars(recipe, root):
    chars = recipe.get("chars", "auto")
    if chars == "auto":
        chars = charset.collect_chars(charset.auto_sources(root))
    return "".join(sorted(set(chars + recipe.get("extraChars", "")) - {"\n", "\r", "\t"}))


def bake_font(path, label, fnt_path, root):
    """Writes `fnt_path` and its pages. Returns the page file names written."""
    recipe = read_font_recipe(path, label)
    style = glyphs.GlyphStyle(recipe, label)
    padding = whole_number(recipe, "padding", label, minimum=0, maximum=16, default=1)
    rendered = {ch: style.render(ch) for ch in font_chars(recipe, root)}
    sizes = {ch: g[0].size for ch, g in rendered.items() if g[0] is not None}
    try:
        pages = packing.pack_pages(sizes, padding)
    except ValueError as e:
        raise BakeError(label, str(e)) from None
    name = os.path.splitext(os.path.basename(fnt_path))[0]
    files = page_names(name, len(pages))
    placed = {}
    for number, page in enumerate(pages):
        canvas = Image.new("RGBA", (page.width, page.height), (0, 0, 0, 0))
        for ch, (x, y) in page.places.items():
            canvas.paste(rendered[ch][0], (x, y))
            placed[ch] = (number, x, y)
        images.save_picture(canvas, os.path.join(os.path.dirname(fnt_path), files[number]))
    scale = (pages[0].width, max(p.height for p in pages))
    images.write_bytes(_fnt_text(style, rendered, placed, files, scale), fnt_path)
    return files


def _fnt_text(style, rendered, placed, files, scale):
    lines = [
        f'info face="{style.face}" size={style.size} bold=0 italic=0 charset="" unicode=1 '
        f"stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline={style.outline}",
        f"common lineHeight={style.line_height} base={style.base} scaleW={scale[0]} "
        f"scaleH={scale[1]} pages={len(files)} packed=0",
    ]
    lines += [f'page id={i} file="{f}"' for i, f in enumerate(files)]
    lines.append(f"chars count={len(rendered)}")
    for ch, (image, left, top, advance) in rendered.items():
        page, x, y = placed.get(ch, (0, 0, 0))
        width, height = image.size if image else (0, 0)
        lines.append(
            f"char id={ord(ch)} x={x} y={y} width={width} height={height} "
            f"xoffset={left} yoffset={top} xadvance={advance} page={page} chnl=15"
        )
    return "\n".join(lines) + "\n"
