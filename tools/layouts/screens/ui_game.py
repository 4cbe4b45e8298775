"""The run's HUD (GameUILayer): stamina and bonus bars, distance and score along the top, the pause
button, the jump and defence buttons where the thumbs rest, the props offered for a moment, the
bonus stage's countdown and tapping hint, the temporary task panel and the score pop-ups.

The jump and defence buttons are large invisible touch areas, each a whole side of the screen below
the top bar, with their icon ("img_jump", "img_att") where a thumb rests: a thumb may land anywhere
on its side and still press the button. The code places the pop-ups and shows what each moment
needs; everything that starts hidden is hidden here too.
"""

import kit

TOP = 722  # the middle of the top bar's readouts
THUMB_AREA_W, THUMB_AREA_H = 520, 600
THUMB_ICON = 124  # the icons' centres, in from the bottom corner of their area
OFFERS = (("rush", 470), ("shield", 330), ("deathrush", 190))  # props 0, 1, 2 and their heights
TASK_PANEL = (560, 64)
TASK_PANEL_AT = (836, 638)  # under the distance and the score, right of the bars
HINT_PILL = (280, 72)  # the tapping hint's dark pill

# The texts of the nine temporary tasks (the task table's own words), one label each.
TASK_TEXTS = [
    "30秒内累计跳跃20次",
    "40秒内累计跳跃30次",
    "50秒内累计跳跃40次",
    "连续成功防御达到5次",
    "连续成功防御达到10次",
    "连续成功防御达到15次",
    "30秒内没有受到任何伤害",
    "40秒内没有受到任何伤害",
    "50秒内没有受到任何伤害",
]


def thumb_button(name, icon_name, x, icon_x, colour, symbol):
    """An invisible touch area with its icon: a big kit button face and its symbol."""
    icon = kit.image(
        icon_name,
        f"kit_btn_big_{colour}_normal.png",
        icon_x,
        THUMB_ICON,
        opacity=155,
        children=[symbol],
    )
    return kit.widget(
        "Button",
        name,
        x,
        0,
        anchorX=0,
        anchorY=0,
        width=THUMB_AREA_W,
        height=THUMB_AREA_H,
        touchable=True,
        children=[icon],
    )


def power_bar(index, kind, y, percent, text, icon=None, number=None, **keys):
    """ "img_power_N" (the frame) holding "progressBar_powerN" and, at its right end, its
    percentage "label_power_N" (or the `number` given instead), and the bar's icon at its left,
    which comes and goes with the bar."""
    w, h = kit.BARS[kind]
    fill = kit.widget(
        "LoadingBar",
        f"progressBar_power{index}",
        w / 2,
        h / 2,
        image=kit.frame(f"kit_bar_{kind}_fill.png"),
        percent=percent,
    )
    if number is None:
        number = [kit.number(f"label_power_{index}", text, w - 8, h / 2, size="small", anchorX=1)]
    children = [fill] + number
    if icon:
        children.append(kit.image(None, icon, -32, h / 2, scale=0.8))
    return kit.image(
        f"img_power_{index}",
        f"kit_bar_{kind}_frame.png",
        80,
        y,
        anchorX=0,
        children=children,
        **keys,
    )


def pillow_bar(y):
    """The bonus stage's pillow bar: its fill, and after it the pillow level ("label_power_1")."""
    w, h = kit.BARS["pillow"]
    pill_w, pill_h = 140, 64
    level = kit.image(
        None,
        "kit_counter.png",
        w + 12 + pill_w / 2,
        h / 2,
        width=pill_w,
        height=pill_h,
        children=[
            kit.label(None, "Lv", 14, pill_h / 2 + 2, anchorX=0),
            kit.number("label_power_1", "0", 58, pill_h / 2, anchorX=0),
        ],
    )
    return power_bar(1, "pillow", y, 0, "0", number=[level], visible=False)


def offer(index, prop, y):
    """Prop `index` on a round gold button, its time left below it and its key in the corner."""
    timer_frame = kit.image(None, "kit_bar_timer_frame.png", 56, -14, width=132, height=24)
    timer = kit.widget(
        "LoadingBar",
        f"progressBar_showProp_{index}",
        56,
        -14,
        image=kit.frame("kit_bar_timer_fill.png"),
        width=124,
        height=16,
        percent=100,
    )
    token = kit.image(None, f"kit_prop_{prop}.png", 56, 60, scale=0.8)
    key = kit.number(None, str(index + 1), 20, 90, size="small")
    return kit.button(
        f"img_showProp_{index}",
        640,
        y,
        kind="round",
        colour="gold",
        children=[token, timer_frame, timer, key],
    )


def time_panel(index, children, frame_name="kit_bar_task_frame.png", size=(240, 56), at=(640, 600)):
    w, h = size
    return kit.image(
        f"timePanel{index}",
        frame_name,
        at[0],
        at[1],
        width=w,
        height=h,
        visible=False,
        children=children,
    )


def task_panel():
    """The running temporary task on one line of a slim dark pill tucked under the top bar, right
    of the bars: its time left (or defences made / needed), then what to do. It keeps out of the
    runner's jumps and the coin lines. The texts live in the panel, so the panel hides them when
    the task ends."""
    w, h = TASK_PANEL
    figures_x = 73  # the separator's centre; the figures stand on either side of it
    figures = [
        kit.number("minute1", "00", figures_x - 11, h / 2, "yellow", "small", anchorX=1),
        kit.number("colon1", ":", figures_x, h / 2, "yellow", "small"),
        kit.number("slash1", "/", figures_x, h / 2, "yellow", "small", visible=False),
        kit.number("second1", "00", figures_x + 11, h / 2, "yellow", "small", anchorX=0),
    ]
    texts = [
        kit.label(
            f"taskContent{i}",
            text,
            142,
            h / 2 + 3,
            font="title",
            scale=0.62,
            anchorX=0,
            visible=False,
        )
        for i, text in enumerate(TASK_TEXTS)
    ]
    return time_panel(1, figures + texts, "kit_counter.png", TASK_PANEL, at=TASK_PANEL_AT)


def tapping_hint():
    """The bonus stage's "tap the screen": a dark pill on the floor's face, below where pillows fly,
    food lands and points rise, between two glowing arrows pointing up at the fight."""
    w, h = HINT_PILL
    y = h / 2 + 8
    arrows = []
    for i, x in enumerate((640 - w / 2 - 70, 640 + w / 2 + 70)):
        arrows.append(
            kit.image(f"handEffect{i}", "kit_glow.png", x, y, width=88, height=88, visible=False)
        )
        arrows.append(
            kit.image(f"hand{i}", "kit_glyph_play.png", x, y, rotation=-90, visible=False)
        )
    text = kit.label(None, "点击屏幕", w / 2, h / 2 + 2, scale=1.15)
    pill = kit.image(
        "clickScreen", "kit_counter.png", 640, y, width=w, height=h, visible=False, children=[text]
    )
    return arrows + [pill]


def pop_up(index, w, h, x, y):
    number = kit.number(f"tips_addScore_num{index}", "0", w / 2, h / 2 + 6, "green")
    return kit.image(
        f"tips_addScore{index}",
        "kit_ribbon_small.png",
        x,
        y,
        width=w,
        height=h,
        scale=0,
        children=[number],
    )


def layout():
    jump_symbol = kit.image(None, "kit_glyph_jump.png", 80, 85, scale=1.4)
    defend_symbol = kit.image(None, "kit_glyph_defend.png", 80, 85, scale=1.4)
    pause = kit.button("btn_pause", 1206, 694, kind="round", colour="blue", glyph="pause")
    readouts = [
        power_bar(2, "stamina", TOP, 100, "100", icon="kit_icon_energy.png"),
        power_bar(0, "bonus", 668, 0, "0"),
        pillow_bar(668),
        kit.image(None, "kit_task_distance.png", 590, TOP, scale=0.7),
        kit.number("label_distance", "0", 630, TOP, anchorX=0),
        kit.number("label_score", "0", 1130, TOP, colour="gold", anchorX=1),
    ]
    countdown = time_panel(
        0,
        [
            kit.number("minute0", "07", 100, 28, "yellow", "small", anchorX=1),
            kit.number(None, ":", 120, 28, "yellow", "small"),
            kit.number("second0", "00", 140, 28, "yellow", "small", anchorX=0),
        ],
    )
    pop_ups = [pop_up(i, 240, 80, 420, 350) for i in range(3)] + [pop_up(3, 300, 90, 800, 600)]
    hint = tapping_hint()
    # The pillow throws of the bonus stage: the whole screen, under everything else.
    screen = kit.screen_button("btn_screen")
    thumbs = [
        thumb_button("btn_att", "img_att", 0, THUMB_ICON, "blue", defend_symbol),
        thumb_button(
            "btn_jump",
            "img_jump",
            1280 - THUMB_AREA_W,
            THUMB_AREA_W - THUMB_ICON,
            "green",
            jump_symbol,
        ),
    ]
    offers = [offer(i, prop, y) for i, (prop, y) in enumerate(OFFERS)]
    widgets = thumbs + [pause] + readouts + offers + [countdown, task_panel()] + pop_ups + hint
    return kit.layout([without_empty_names(w) for w in widgets + [screen]])


def without_empty_names(widget):
    """Pieces nobody looks up (a bar's frame, a glyph) go without a name."""
    if widget.get("name") is None:
        widget.pop("name", None)
    for child in widget.get("children", []):
        without_empty_names(child)
    return widget
