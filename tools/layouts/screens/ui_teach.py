"""The tutorial's lessons over the frozen run (the code darkens the world behind them): one hint
panel "tipsN" per lesson and the one button the lesson asks for, where the run's own button sits
("btn_jump" bottom right, "btn_defense" bottom left) or, for the last lesson, the whole screen
("btn_screen"). The code shows the lesson's pair; everything starts hidden."""
import kit

THUMB = 124  # the run's thumb icons sit this far in from the bottom corners
JUMP_KEYS = "键盘：空格 / ↑    手柄：A"
DEFEND_KEYS = "键盘：↓ / S    手柄：B"
LESSONS = [  # (title, what to do, keys, button the hand points at)
    ("跳跃", "前面有障碍！\n点右下角的跳跃按钮跳过去", JUMP_KEYS, "jump"),
    ("跳过大坑", "前面是个大坑！\n点跳跃按钮跳过去", JUMP_KEYS, "jump"),
    ("二段跳", "在空中再点一次跳跃，\n可以跳得更高更远！", JUMP_KEYS, "jump"),
    ("防御", "有东西飞过来了！\n点左下角的防御按钮挡回去", DEFEND_KEYS, "defense"),
    ("小心陷阱", "地上有陷阱！\n点跳跃按钮跳过去", JUMP_KEYS, "jump"),
    ("教学完成", "你已经学会了！\n点击屏幕，开始真正的冒险吧", "键盘：回车    手柄：A", None),
]
PANEL_W, PANEL_H = 600, 330
HAND_GAP = 150  # the pointing hand sits this far above its button


def tip(index, title, text, keys, target):
    """A hint panel with the lesson's title, what to do and the keys, and a hand pointing at the
    button when there is one (children of the panel, so they show and hide with it)."""
    ribbon = kit.image(
        f"tips{index}_ribbon",
        "kit_ribbon_small.png",
        PANEL_W / 2,
        PANEL_H - 8,
        children=[kit.label(f"tips{index}_title", title, 210, 56, font="title", scale=0.8)],
    )
    body = kit.label(
        f"tips{index}_text", text, PANEL_W / 2, 170, font="plain", tint="ink", scale=1.15
    )
    keys_line = kit.label(f"tips{index}_keys", keys, PANEL_W / 2, 66, font="plain", tint="red")
    kids = [ribbon, body, keys_line]
    panel = kit.widget(
        "ImageView",
        f"tips{index}",
        640,
        520,
        image=kit.frame("kit_board_small.png"),
        width=PANEL_W,
        height=PANEL_H,
        visible=False,
        touchable=True,  # takes the touches that land on it, so that a replay can wait for it
        children=kids,
    )
    return panel


def hand(name, x, y):
    """A pointing hand over a lesson's button (the play glyph turned to point down)."""
    glow = kit.image(f"{name}Glow", "kit_glow.png", x, y, width=140, height=140)
    point = kit.image(name, "kit_glyph_play.png", x, y, rotation=90, scale=1.3)
    return [glow, point]


def lesson_button(name, colour, glyph, x):
    button = kit.button(name, x, THUMB, kind="big", colour=colour, glyph=glyph, visible=False)
    button["children"] += hand(f"{name}_hand", 80, 80 + HAND_GAP)
    return button


def layout():
    tips = [tip(i, *lesson) for i, lesson in enumerate(LESSONS)]
    jump = lesson_button("btn_jump", "green", "jump", 1280 - THUMB)
    defense = lesson_button("btn_defense", "blue", "defend", THUMB)
    screen = kit.screen_button("btn_screen", touchable=True)
    return kit.layout([screen] + tips + [jump, defense])
