"""Pictures of the progression screens: the shop's exchange glyph and the skill board's name
plaques ("gui/progress.atlas"). Drawn the kit's way: white faces, dark outlines, no text (the
screens write the words in the kit's fonts)."""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "gui", "progress.atlas")
INK = "#3a2414"
PLAQUES = {0: ("#e8553f", "#b33a2a"), 1: ("#4a9be8", "#2f6fb3"), 2: ("#f2b233", "#c0861a")}


def svg(w, h, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">{body}</svg>\n'
    )


def stroke(d, width, colour):
    return (
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
        'stroke-linejoin="round" stroke-linecap="round"/>'
    )


def exchange_glyph():
    """Two arrows chasing each other: trade one thing for another."""
    arrows = ["M10,20 H42 M34,12 L42,20 L34,28", "M46,38 H14 M22,30 L14,38 L22,46"]
    body = "".join(stroke(d, 12, INK) for d in arrows) + "".join(
        stroke(d, 5, "#ffffff") for d in arrows
    )
    return svg(56, 56, body)


def plaque(face, edge):
    """A rounded name plaque with a lit top half."""
    return svg(
        320,
        72,
        f'<rect x="3" y="3" width="314" height="66" rx="20" fill="{edge}" stroke="{INK}" '
        'stroke-width="5"/>'
        f'<rect x="9" y="8" width="302" height="50" rx="16" fill="{face}"/>'
        '<rect x="20" y="12" width="280" height="16" rx="8" fill="#ffffff" opacity="0.3"/>',
    )


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {"Shop_Duihuan.png": exchange_glyph()}
    for index, (face, edge) in PLAQUES.items():
        pictures[f"SkillBoard_skillName_{index}.png"] = plaque(face, edge)
    for name, text in pictures.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
