"""Writing parametric SVG templates (`.svg.in`, docs/assets.md "Frame sequences") with the shape
helpers of svg.py: a Field is an expression the bake evaluates per frame, so an effect is drawn
once and the bake animates it by its frame number.

    r = Field("118 * (1 + 0.03 * sin(2 * tau * i / n))")
    circle(130, 130, r, COOL_L)   # -> <circle cx="130.0" cy="130.0" r="{118 * (1 + …)}" …/>
    poly(star_points(64, 64, r, Field(f"{bare(r)} / 3")), LIGHT)
"""
import json
import math

from svg import write


class Field:
    """A template expression. Formats as `{expression}` whatever the format given, so it drops into
    the f-strings of svg.py's shapes; `.text` is the bare expression for building bigger ones."""

    def __init__(self, text):
        self.text = str(text.text if isinstance(text, Field) else text)

    def __format__(self, format_spec):
        return "{" + self.text + "}"

    def __str__(self):
        return self.__format__("")


def bare(value):
    """The expression text of a Field or a number, in brackets, for composing expressions."""
    return f"({value.text})" if isinstance(value, Field) else repr(value)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    """svg.star_points whose centre and radii may be Fields: corners as Fields, for svg.poly."""
    corners = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / n)
        corners.append(
            (
                Field(f"{bare(cx)} + {bare(r)} * {round(math.cos(a), 6)!r}"),
                Field(f"{bare(cy)} + {bare(r)} * {round(math.sin(a), 6)!r}"),
            )
        )
    return corners


def write_sequence(folder, stem, template, count, name, width, height, params=None):
    """Writes `<folder>/<stem>.svg.in` and the `<stem>.seq.json` recipe that names its frames."""
    write(f"{folder}/{stem}.svg.in", template)
    recipe = {
        "template": f"{stem}.svg.in",
        "count": count,
        "name": name,
        "first": 1,
        "width": width,
        "height": height,
    }
    if params:
        recipe["params"] = params
    write(f"{folder}/{stem}.seq.json", json.dumps(recipe, indent=2) + "\n")
