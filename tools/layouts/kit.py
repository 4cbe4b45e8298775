"""Building blocks for layouts: kit pieces placed by the rules of assets/STYLE.md ("UI").

Each function returns widget dictionaries of the layout format (docs/formats/layout.md); a screen
module in screens/ combines them and `layout()` wraps the tree into a file. Positions are design
points, y up; children of a board or a button are placed in its own box (from its bottom left).
"""

KIT_ATLAS = "gui/kit.plist"
BOARDS_ATLAS = "gui/kit_boards.plist"
BOARD_FRAME_PREFIXES = (
    "kit_board_",
    "kit_ribbon_",
    "kit_row",
    "kit_cell",
    "kit_inset",
    "kit_rays",
    "kit_glow",
    "kit_dim",
)
SCREEN_W, SCREEN_H = 1280, 768

FONTS = {
    "title": "fonts/kit_title.fnt",
    "body": "fonts/jianzhunyuan_0.fnt",
    "small": "fonts/kit_small.fnt",
    "plain": "fonts/kit_plain.fnt",
}
TINTS = {
    "white": [255, 255, 255],
    "ink": [58, 36, 20],
    "gold": [255, 182, 46],
    "blue": [124, 196, 255],
    "green": [143, 224, 138],
    "red": [255, 106, 80],
    "yellow": [255, 247, 128],
}
BOARDS = {"large": (1040, 640), "medium": (800, 520), "small": (600, 400)}
RIBBONS = {"large": (600, 116), "medium": (500, 108), "small": (420, 100)}
BOARD_SHADOW = 12
# Button frames: size and how far the face's centre sits above the frame's centre.
BUTTONS = {
    "wide": ((280, 104), 6),
    "round": ((112, 112), 4),
    "big": ((160, 160), 5),
    "close": ((96, 96), 6),
    "plus": ((96, 96), 6),
}
BARS = {
    "stamina": (440, 48),
    "bonus": (440, 40),
    "pillow": (320, 40),
    "task": (360, 36),
    "timer": (200, 28),
}
STRIPS = {"large": (36, 58), "small": (22, 36)}
COUNTER = (240, 64)
PRESS_SINK = 6  # how far a pressed kit button's face sinks (tools/art/uikit.py, PRESS_DEPTH)
STRIP_START = "%"


def widget(kind, name, x=0, y=0, **keys):
    w = {"type": kind, "name": name, "x": x, "y": y}
    w.update({k: v for k, v in keys.items() if v is not None})
    return w


def screen_button(name, **keys):
    """A hidden button over the whole screen, under everything else: a tap anywhere presses it."""
    return widget(
        "Button",
        name,
        anchorX=0,
        anchorY=0,
        width=SCREEN_W,
        height=SCREEN_H,
        **keys,
        visible=False,
        zOrder=-1,
    )


def frame(name):
    return {"frame": name}


def image(name, frame_name, x, y, **keys):
    return widget("ImageView", name, x, y, image=frame(frame_name), **keys)


def label(name, text, x, y, font="body", tint=None, **keys):
    """A bitmap-font label; `tint` names a colour of the language (TINTS)."""
    return widget(
        "LabelBMFont",
        name,
        x,
        y,
        text=text,
        font=FONTS[font],
        color=TINTS[tint] if tint else None,
        **keys,
    )


def number(name, text, x, y, colour="white", size="large", **keys):
    """An atlas label on a kit number strip (characters "%" to ":")."""
    w, h = STRIPS[size]
    return widget(
        "LabelAtlas",
        name,
        x,
        y,
        text=text,
        charMap=f"gui/kit_num_{colour}_{size}.png",
        itemWidth=w,
        itemHeight=h,
        startChar=STRIP_START,
        **keys,
    )


def button(
    name,
    x,
    y,
    kind="wide",
    colour="green",
    caption=None,
    glyph=None,
    children=(),
    bright=None,
    **keys,
):
    """A kit button with its three looks; `caption` (text) or `glyph` (a kit_glyph name) sits on
    the face. Buttons take touches."""
    (w, h), lift = BUTTONS[kind]
    base = f"kit_btn_{kind}" if kind in ("close", "plus") else f"kit_btn_{kind}_{colour}"
    kids = list(children)
    if caption is not None:
        kids.insert(
            0,
            label(
                f"{name}_caption",
                caption,
                w / 2,
                h / 2 + lift,
                font="title",
                scale=0.72 if kind == "wide" else 0.5,
            ),
        )
    if glyph is not None:
        kids.insert(
            0,
            image(
                f"{name}_glyph",
                f"kit_glyph_{glyph}.png",
                w / 2,
                h / 2 + lift,
                scale=1.0 if kind != "big" else 1.4,
            ),
        )
    return widget(
        "Button",
        name,
        x,
        y,
        touchable=True,
        pressedSink=PRESS_SINK,
        normal=frame(f"{base}_normal.png"),
        pressed=frame(f"{base}_pressed.png"),
        disabled=frame(f"{base}_disabled.png"),
        bright=bright,
        children=kids or None,
        **keys,
    )


def bar(name, kind, x, y, percent=100, **keys):
    """A bar's frame (named NAME + "Bg") with its fill, the loading bar NAME, at one centre."""
    w, h = BARS[kind]
    fill = widget(
        "LoadingBar", name, w / 2, h / 2, image=frame(f"kit_bar_{kind}_fill.png"), percent=percent
    )
    return image(f"{name}Bg", f"kit_bar_{kind}_frame.png", x, y, children=[fill], **keys)


def price(name, amount, x, y, currency="coin", size="small"):
    """An icon and an amount, centred on (x, y): coins gold, diamonds blue, energy yellow."""
    colour = {"coin": "gold", "diamond": "blue", "energy": "yellow"}[currency]
    cell_w, _ = STRIPS[size]
    icon_scale = 0.6 if size == "small" else 0.9
    text_w = len(str(amount)) * cell_w
    icon_w = 64 * icon_scale
    left = x - (icon_w + 8 + text_w) / 2
    return [
        image(f"{name}Icon", f"kit_icon_{currency}.png", left + icon_w / 2, y, scale=icon_scale),
        number(name, str(amount), left + icon_w + 8 + text_w / 2, y, colour, size),
    ]


def counter(name, amount, x, y, currency="coin", plus=None):
    """A resource count: the pill NAME + "Bg" centred at (x, y) with the currency's icon over its
    left end, the amount NAME in the currency's colour, and, when `plus` names it, a plus button
    on its right end."""
    colour = {"coin": "gold", "diamond": "blue", "energy": "yellow"}[currency]
    w, h = COUNTER
    kids = [
        image(f"{name}Icon", f"kit_icon_{currency}.png", 8, h / 2, zOrder=1),
        number(name, str(amount), w / 2 + 4, h / 2, colour, "small"),
    ]
    if plus is not None:
        kids.append(button(plus, w - 6, h / 2, kind="plus", zOrder=1))
    return image(f"{name}Bg", "kit_counter.png", x, y, children=kids)


def board(name, size="medium", title=None, close=None, x=SCREEN_W / 2, y=None, children=()):
    """A board centred at (x, y) (default: the screen's centre, the shadow below it) with its
    ribbon and title label (NAME + "_title") and, when `close` names it, a close button on the
    top-right corner. Children are placed in the board's box (bottom left 0, 0)."""
    w, h = BOARDS[size]
    y = SCREEN_H / 2 - BOARD_SHADOW / 2 if y is None else y
    top = h  # the body's top edge in the board's box
    kids = []
    if title is not None:
        rw, rh = RIBBONS[size]
        ribbon = image(
            f"{name}_ribbon",
            f"kit_ribbon_{size}.png",
            w / 2,
            top - 8,
            zOrder=2,
            children=[
                label(
                    f"{name}_title",
                    title,
                    rw / 2,
                    rh / 2 + 6,
                    font="title",
                    scale=0.8 if size == "small" else 0.9,
                )
            ],
        )
        kids.append(ribbon)
    kids.extend(children)
    if close is not None:
        kids.append(button(close, w - 20, top - 20, kind="close", zOrder=3))
    return image(name, f"kit_board_{size}.png", x, y, children=kids)


def content_box(size):
    """The area a board's content goes in: (left, bottom, right, top) in the board's box."""
    w, h = BOARDS[size]
    return 48, BOARD_SHADOW + 40, w - 48, h - 72


def dim(name="img_dim"):
    """The dark veil under a modal board."""
    return image(name, "kit_dim.png", SCREEN_W / 2, SCREEN_H / 2, width=SCREEN_W, height=SCREEN_H)


def _frames(node):
    for key in ("image", "normal", "pressed", "disabled", "backgroundImage"):
        if isinstance(node.get(key), dict) and "frame" in node[key]:
            yield node[key]["frame"]
    for child in node.get("children", []):
        yield from _frames(child)


def atlases_for(root, extra=()):
    """The kit atlases the tree's frames come from, then `extra` (a screen's own atlases)."""
    frames = list(_frames(root))
    found = []
    if any(f.startswith(BOARD_FRAME_PREFIXES) for f in frames):
        found.append(BOARDS_ATLAS)
    if any(not f.startswith(BOARD_FRAME_PREFIXES) for f in frames):
        found.append(KIT_ATLAS)
    return found + [a for a in extra if a not in found]


def layout(children, atlases=(), root_name="root", touchable=None, **root_keys):
    """A whole layout file: a full-screen root panel holding `children`. Kit atlases are listed
    by what the tree uses; `atlases` adds the screen's own (".plist" paths)."""
    root = widget(
        "Panel",
        root_name,
        0,
        0,
        width=SCREEN_W,
        height=SCREEN_H,
        touchable=touchable,
        children=list(children),
        **root_keys,
    )
    doc = {"format": "flatmate-layout", "version": 1}
    names = atlases_for(root, atlases)
    if names:
        doc["atlases"] = names
    doc["root"] = root
    return doc
