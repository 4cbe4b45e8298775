"""Digit strips for atlas labels: consecutive characters, each centred in a cell of equal size."""
from PIL import Image

import glyphs
import images
from errors import BakeError
from recipe_json import load_object, whole_number

_KEYS = glyphs.STYLE_KEYS | {"chars", "itemWidth", "itemHeight", "squeeze"}


def read_strip_recipe(path, label):
    recipe = load_object(path, label, _KEYS)
    chars = recipe.get("chars", "0123456789")
    if not isinstance(chars, str) or not chars:
        raise BakeError(label, '"chars" must be a non-empty string')
    for before, after in zip(chars, chars[1:]):
        if ord(after) != ord(before) + 1:
            raise BakeError(
                label,
                f"\"chars\" must be consecutive characters: '{after}' does not "
                f"follow '{before}'",
            )
    for key in ("itemWidth", "itemHeight"):
        whole_number(recipe, key, label, maximum=1024)
    if not isinstance(recipe.get("squeeze", False), bool):
        raise BakeError(label, '"squeeze" must be true or false')
    return recipe, chars


def _squeezed(image, x, y, cell_x, cell_w, cell_h):
    """A glyph squeezed into its cell when it overflows it (a wide '%' or a tall '(' among the
    digits) and moved inside it: (image, x, y)."""
    size = (min(image.width, cell_w), min(image.height, cell_h))
    if size != image.size:
        image = image.resize(size, Image.LANCZOS)
    x = min(max(x, cell_x), cell_x + cell_w - image.width)
    return image, x, min(max(y, 0), cell_h - image.height)


def bake_strip(path, label, png_path):
    recipe, chars = read_strip_recipe(path, label)
    style = glyphs.GlyphStyle(recipe, label)
    cell_w, cell_h = recipe["itemWidth"], recipe["itemHeight"]
    strip = Image.new("RGBA", (cell_w * len(chars), cell_h), (0, 0, 0, 0))
    # Glyphs share one baseline and are centred on their advance, as text would set them.
    line_top = (cell_h - style.line_height) // 2
    for i, ch in enumerate(chars):
        image, left, top, advance = style.render(ch)
        if image is None:
            continue
        x = i * cell_w + (cell_w - advance) // 2 + left
        y = line_top + top
        if recipe.get("squeeze", False):
            image, x, y = _squeezed(image, x, y, i * cell_w, cell_w, cell_h)
        if (
            x < i * cell_w
            or x + image.width > (i + 1) * cell_w
            or y < 0
            or y + image.height > cell_h
        ):
            raise BakeError(
                label,
                f"'{ch}' does not fit its {cell_w}x{cell_h} cell "
                f"(size {style.size}, outline {style.outline})",
            )
        strip.paste(image, (x, y))
    images.save_picture(strip, png_path)
