"""The settings panel: four rows, each a sliding switch (a bar that fills behind a knob)."""
import kit

ROW_W, ROW_H = 900, 104
ROW_GAP = 24  # four rows fill the large board
SWITCH_X = 720  # the middle of a switch's travel, in its row
SWITCHES = [  # (name, glyph, caption)
    ("music", "music", "背景音乐"),
    ("sound", "sound", "游戏音效"),
    ("showButton", "jump", "显示跳跃和防御按钮"),
    ("reduceFlashes", "flash", "减少闪光和晃动"),
]


def switch_row(i, name, glyph, caption):
    kids = [
        kit.image(f"icon_{name}", f"kit_glyph_{glyph}.png", 80, ROW_H / 2),
        kit.label(f"label_{name}", caption, 150, ROW_H / 2, tint="ink", font="plain", anchorX=0),
        kit.bar(f"progress_{name}", "task", SWITCH_X, ROW_H / 2, 80, scaleX=0.42),
        kit.image(f"img_mark_{name}", "kit_dot_on.png", SWITCH_X, ROW_H / 2, scale=1.7, zOrder=2),
    ]
    left, _, right, top = kit.content_box("large")
    # Anchored at its middle, so that the keyboard focus breathes about the row's centre.
    return kit.image(
        f"img_{name}",
        "kit_row.png",
        (left + right) / 2,
        top - (i + 1) * (ROW_H + ROW_GAP) + 10 + ROW_H / 2,
        touchable=True,
        children=kids,
    )


def layout():
    rows = [switch_row(i, *switch) for i, switch in enumerate(SWITCHES)]
    board = kit.board("img_kuang_0_0", "large", title="设置", close="btn_close", children=rows)
    return kit.layout([board], touchable=True)
