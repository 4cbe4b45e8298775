"""Glyph rendering shared by bitmap fonts and digit strips: PIL's FreeType text with an outline."""
from PIL import Image, ImageColor, ImageDraw, ImageFont

from errors import BakeError
from recipe_json import whole_number

_NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc"
_NOTO_SC = 2  # the Simplified Chinese face of each Noto Sans CJK collection
FONTS = {
    "wqy-microhei": ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0),
    # Debian's fonts-noto-cjk (Regular, Bold) and fonts-noto-cjk-extra (Medium, Black); SIL OFL 1.1
    "noto-sans-cjk-regular": (_NOTO.format("Regular"), _NOTO_SC),
    "noto-sans-cjk-medium": (_NOTO.format("Medium"), _NOTO_SC),
    "noto-sans-cjk-bold": (_NOTO.format("Bold"), _NOTO_SC),
    "noto-sans-cjk-black": (_NOTO.format("Black"), _NOTO_SC),
}
STYLE_KEYS = {"font", "size", "color", "outline", "outlineColor"}


def parse_colour(text, label):
    try:
        return ImageColor.getcolor(text, "RGBA")
    except (ValueError, AttributeError):
        raise BakeError(label, f"'{text}' is not a colour (#rrggbb)") from None


class GlyphStyle:
    """Font face, size and colours from a recipe's "font", "size", "color", "outline",
    "outlineColor" keys."""

    def __init__(self, recipe, label):
        face = recipe.get("font", "wqy-microhei")
        if face not in FONTS:
            raise BakeError(label, f"unknown font '{face}' (known: {', '.join(FONTS)})")
        size = whole_number(recipe, "size", label, maximum=512, default=32)
        outline = whole_number(recipe, "outline", label, minimum=0, maximum=32, default=0)
        path, index = FONTS[face]
        try:
            self.font = ImageFont.truetype(path, size, index=index)
        except OSError as e:
            raise BakeError(label, f"cannot open {path} ({e})") from None
        self.face, self.size, self.outline = face, size, outline
        self.colour = parse_colour(recipe.get("color", "#ffffff"), label)
        self.outline_colour = parse_colour(recipe.get("outlineColor", "#000000"), label)
        self.ascent, self.descent = self.font.getmetrics()

    def render(self, ch):
        """(image or None for an empty glyph, left, top, advance): `left`, `top` place the image
        relative to the pen position on the line's top edge (outline included)."""
        o = self.outline
        x0, y0, x1, y1 = self.font.getbbox(ch, stroke_width=o, anchor="ls")
        advance = round(self.font.getlength(ch)) + o
        if x1 <= x0 or y1 <= y0:
            return None, 0, 0, advance
        image = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
        ImageDraw.Draw(image).text(
            (-x0, -y0),
            ch,
            font=self.font,
            fill=self.colour,
            anchor="ls",
            stroke_width=o,
            stroke_fill=self.outline_colour,
        )
        return image, x0, y0 + self.base, advance

    @property
    def base(self):
        return self.ascent + self.outline

    @property
    def line_height(self):
        return self.ascent + self.descent + 2 * self.outline
