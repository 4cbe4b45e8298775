"""The hub's layouts: the resource bar ("gui/ui_menu.json"), the mode menu ("gui/ui_chooseMod.json"),
the level map ("gui/ui_chooseLevel.json") and the ready screen ("gui/ui_main.json").

Widget names are what the code finds; everything else here is content. The level buttons sit on
the road that tools/art/hub.py draws through the same points.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from hub import LEVEL_POINTS, PAGE_W, PAGES  # noqa: E402
from svg import ASSETS  # noqa: E402

KIT = ["gui/kit.plist", "gui/kit_boards.plist"]
TITLE = "fonts/kit_title.fnt"
BODY = "fonts/jianzhunyuan_0.fnt"
SMALL = "fonts/kit_small.fnt"
PLAIN = "fonts/kit_plain.fnt"
GOLD = [255, 200, 58]
BLUE = [124, 196, 255]
YELLOW = [255, 225, 77]


def frame(name):
    return {"frame": name}


def digits(name, colour, size, text, x, y, **extra):
    w, h = (36, 58) if size == "large" else (22, 36)
    return dict(
        {
            "type": "LabelAtlas",
            "name": name,
            "x": x,
            "y": y,
            "text": text,
            "charMap": f"gui/kit_num_{colour}_{size}.png",
            "itemWidth": w,
            "itemHeight": h,
            "startChar": "%",
        },
        **extra,
    )


def label(name, text, x, y, font=BODY, **extra):
    return dict(
        {"type": "LabelBMFont", "name": name, "x": x, "y": y, "text": text, "font": font}, **extra
    )


def image(name, picture, x, y, **extra):
    return dict(
        {"type": "ImageView", "name": name, "x": x, "y": y, "image": frame(picture)}, **extra
    )


def button(name, look, x, y, children=(), **extra):
    """A kit button: `look` is the frame name without the state ("kit_btn_round_blue")."""
    return dict(
        {
            "type": "Button",
            "name": name,
            "x": x,
            "y": y,
            "touchable": True,
            "normal": frame(f"{look}_normal.png"),
            "pressed": frame(f"{look}_pressed.png"),
            "disabled": frame(f"{look}_disabled.png"),
            "children": list(children),
        },
        **extra,
    )


def icon_button(name, look, glyph, x, y, caption=None, glyph_frame=None, glyph_scale=1.0):
    """A round kit button with a glyph at the face centre, and its caption under it."""
    glyph_image = image("", glyph_frame or f"kit_glyph_{glyph}.png", 56, 62, scale=glyph_scale)
    widgets = [button(name, look, x, y, [glyph_image])]
    if caption:
        widgets.append(label("", caption, x, y - 70, SMALL))
    return widgets


def layout(root_children, atlases=KIT, width=1280, height=768):
    return {
        "format": "flatmate-layout",
        "version": 1,
        "atlases": atlases,
        "root": {
            "type": "Panel",
            "name": "root",
            "width": width,
            "height": height,
            "children": root_children,
        },
    }


def resource_bar():
    def pill(x, width, icon, count):
        return [
            dict(image("", "hub_pill.png", x, 50), width=width, height=72),
            image("", icon, x - width / 2 + 34, 50),
            count,
        ]

    kids = [
        button(
            "btn_return",
            "kit_btn_round_blue",
            66,
            50,
            [image("", "kit_glyph_back.png", 56, 62)],
            scale=0.86,
        )
    ]
    kids += pill(
        370,
        290,
        "kit_icon_energy.png",
        digits("label_blood_count", "yellow", "small", "10", 302, 50, anchorX=0),
    )
    kids.append(
        image(
            "img_blood_time",
            "hub_timer.png",
            420,
            50,
            children=[
                digits("label_blood_min", "white", "small", "09", 32, 22),
                digits("", "white", "small", ":", 60, 22),
                digits("label_blood_second", "white", "small", "59", 88, 22),
            ],
        )
    )
    kids.append(button("btn_addBlood", "kit_btn_plus", 530, 50, scale=0.75))
    kids += pill(
        750,
        290,
        "kit_icon_coin.png",
        digits("label_gold", "gold", "small", "1000", 682, 50, anchorX=0),
    )
    kids.append(button("btn_addGold", "kit_btn_plus", 910, 50, scale=0.75))
    kids += pill(
        1110,
        250,
        "kit_icon_diamond.png",
        digits("label_diamand", "blue", "small", "0", 1062, 50, anchorX=0),
    )
    return layout(kids, KIT + ["gui/hub.plist"], 1280, 100)


def mode_menu():
    def card(name, picture, x, title, caption, extra=()):
        return {
            "type": "Button",
            "name": name,
            "x": x,
            "y": 390,
            "touchable": True,
            "normal": frame(f"{picture}.png"),
            "pressed": frame(f"{picture}_pressed.png"),
            "children": [
                image("", "kit_ribbon_small.png", 170, 96, scale=0.78),
                label("", title, 170, 104, TITLE, scale=0.8),
                label("", caption, 170, 36, SMALL),
            ]
            + list(extra),
        }

    kids = [
        card("btn_mod_chuangguan", "hub_card_level", 440, "闯关模式", "24个关卡 · 摘取星星"),
        card(
            "btn_mod_jinji",
            "hub_card_endless",
            840,
            "无尽模式",
            "无限奔跑 · 挑战高分",
            [
                image("", "kit_icon_energy.png", 290, 380, scale=0.7),
                digits("", "yellow", "small", "-1", 252, 380),
            ],
        ),
    ]
    kids += icon_button(
        "btn_role", "kit_btn_round_gold", None, 110, 470, "角色", "kit_portrait1.png", 0.62
    )
    kids += icon_button(
        "btn_skill", "kit_btn_round_blue", None, 110, 290, "技能", "Skill_Icon3.png", 0.66
    )
    row = [
        ("btn_gift", "kit_btn_round_green", "shop", "商店"),
        ("btn_task", "kit_btn_round_gold", "task", "任务"),
        ("btn_set", "kit_btn_round_blue", "settings", "设置"),
        ("btn_help", "kit_btn_round_blue", "help", "帮助"),
        ("btn_about", "kit_btn_round_blue", "info", "关于"),
    ]
    for k, (name, look, glyph, caption) in enumerate(row):
        kids += icon_button(name, look, glyph, 700 + 120 * k, 96, caption)
    return layout(kids, KIT + ["gui/hub.plist"])


def level_map():
    inner = []
    for page in range(PAGES):
        inner.append(
            {
                "type": "ImageView",
                "name": f"img_ditu_{page}",
                "x": page * PAGE_W,
                "y": 0,
                "anchorX": 0,
                "anchorY": 0,
                "image": {"file": f"gui/chooseLevel_map{page}.jpg"},
            }
        )
    for i, (x, y) in enumerate(LEVEL_POINTS):
        level = i + 1
        soon = level == len(LEVEL_POINTS)
        inner.append(image(f"Light{level}", "chooseLevel_light.png", x, y, scale=1.1))
        look = "chooseLevel_btn_soon" if soon else "chooseLevel_btn"
        btn = {
            "type": "Button",
            "name": f"btn_level_{level}",
            "x": x,
            "y": y,
            "touchable": True,
            "normal": frame(f"{look}.png"),
            "pressed": frame(f"{look}.png" if soon else "chooseLevel_btn_pressed.png"),
            "disabled": frame(f"{look}.png" if soon else "chooseLevel_btn_locked.png"),
            "zOrder": 2,
        }
        if not soon:
            btn.update({"title": str(level), "titleFont": TITLE, "titleColor": [255, 255, 255]})
        inner.append(btn)
        if soon:
            inner.append(
                image(
                    "",
                    "chooseLevel_ribbon.png",
                    x,
                    y - 84,
                    zOrder=3,
                    children=[label("label_comingSoon", "敬请期待", 75, 24, SMALL)],
                )
            )
            continue
        for k, (dx, dy) in enumerate(((-46, -70), (0, -82), (46, -70))):
            inner.append(image(f"Star{level}{k}", "chooseLevel_star.png", x + dx, y + dy, zOrder=3))
    inner.append(
        image(
            "img_levelMarker",
            "chooseLevel_marker.png",
            LEVEL_POINTS[0][0],
            LEVEL_POINTS[0][1] + 100,
            zOrder=5,
        )
    )
    kids = [
        {
            "type": "ScrollView",
            "name": "scrollView_main",
            "x": 0,
            "y": 0,
            "width": 1280,
            "height": 768,
            "innerWidth": PAGE_W * PAGES,
            "innerHeight": 768,
            "direction": "horizontal",
            "inertia": False,
            "children": inner,
        }
    ]
    for page in range(PAGES):
        kids.append(
            image(f"img_pageDot_{page}", "chooseLevel_dot.png", 640 + (page - 1.5) * 40, 36)
        )
    return layout(kids, KIT + ["gui/chooseLevel.plist", "gui/hub.plist"])


BLESSINGS = ["起跑飞行4秒", "起跑飞行8秒", "起跑飞行15秒", "复活飞行4秒", "复活飞行8秒", "复活飞行15秒", "结算金币翻倍", "得分加成+100%"]
NAMES = ["米蕾达", "昆尼克", "朵拉贝丝", "西博内特"]


def ready_screen():
    left_x = 360
    level_title = image(
        "LevelTitle",
        "kit_ribbon_medium.png",
        left_x,
        590,
        visible=False,
        children=[
            label("", "第", 186, 62, TITLE, scale=0.8),
            digits("LevelNumber", "gold", "large", "1", 250, 62),
            label("", "关", 314, 62, TITLE, scale=0.8),
        ],
    )
    rows = []
    for k in range(3):
        rows.append(
            image(
                "",
                "hub_target_row.png",
                210,
                -60 - k * 84,
                children=[
                    image("", "kit_star_small_bright.png", 44, 32),
                    label(
                        f"LevelTaskText{k + 1}", " ", 84, 32, PLAIN, anchorX=0, color=[58, 36, 20]
                    ),
                ],
            )
        )
    target = image(
        "title_target",
        "kit_ribbon_small.png",
        left_x,
        450,
        visible=False,
        children=[label("", "关卡目标", 210, 56, TITLE, scale=0.7)] + rows,
    )

    skill_slots = []
    for k, (icon, caption) in enumerate(
        (("Skill_Icon3.png", "体力"), ("Skill_Icon4.png", "表现"), ("Skill_Icon8.png", "金币"))
    ):
        x = 130 + 170 * k
        skill_slots.append(
            button(
                f"SkillBtn_{k}", "kit_btn_round_gold", x, 116, [image("", icon, 56, 62, scale=0.8)]
            )
        )
        skill_slots.append(label("", caption, x, 44, SMALL))
        skill_slots.append(digits(f"SkillLevel_{k}", "green", "small", "0", x + 50, 76, zOrder=1))
    skills = {
        "type": "ImageView",
        "name": "SkillUI",
        "x": left_x,
        "y": 530,
        "visible": False,
        "image": frame("kit_inset.png"),
        "width": 600,
        "height": 220,
        "children": [
            image(
                "",
                "kit_ribbon_small.png",
                300,
                214,
                scale=0.55,
                children=[label("", "技能", 210, 56, TITLE, scale=0.8)],
            )
        ]
        + skill_slots,
    }

    cells = []
    props = [
        ("kit_glow.png", "神圣祝福"),
        ("kit_prop_rush.png", "起跑冲刺"),
        ("kit_prop_shield.png", "护盾"),
        ("kit_prop_deathrush.png", "死亡冲刺"),
    ]
    for k, (icon, caption) in enumerate(props):
        x = 80 + 150 * k
        kids = [
            image("", icon, 75, 96, scale=0.5 if k == 0 else 0.85),
            label("", caption, 75, 152, SMALL),
            image("", "kit_icon_coin.png", 30, 30, scale=0.5),
            digits(f"label_propPrice_1_{k}", "gold", "small", "0", 50, 30, anchorX=0),
        ]
        if k == 0:
            kids.insert(1, image("", "kit_star_bright.png", 75, 96, scale=0.75))
        else:
            kids.append(digits(f"label_propCount_1_{k}", "white", "small", "0", 118, 66))
        cells.append(
            {
                "type": "Button",
                "name": f"btn_prop_1_{k}",
                "x": x,
                "y": 150,
                "touchable": True,
                "normal": frame("kit_cell.png"),
                "pressed": frame("kit_cell_gold.png"),
                "scale": 0.9,
                "children": kids,
            }
        )
    blessing_labels = [
        label(f"label_shenshengzhufu_{k}", "神圣祝福：" + text, 300, 26, BODY, color=GOLD, visible=False)
        for k, text in enumerate(BLESSINGS)
    ]
    blessing_labels.append(label("label_shenshengzhufu_none", "300金币抽一个神圣祝福", 300, 26, SMALL))
    shelf = {
        "type": "ScrollView",
        "name": "scrollView_prop_0",
        "x": left_x - 300,
        "y": 40,
        "width": 600,
        "height": 250,
        "innerWidth": 600,
        "innerHeight": 250,
        "direction": "horizontal",
        "inertia": False,
        "visible": False,
        "children": cells + blessing_labels,
    }
    item_title = image(
        "title_item",
        "kit_ribbon_small.png",
        left_x,
        318,
        scale=0.55,
        visible=False,
        children=[label("", "道具", 210, 56, TITLE, scale=0.8)],
    )

    role_x = 995
    roles = [
        label(f"Name{r}", NAMES[r - 1], role_x, 620, TITLE, scale=0.8, visible=r == 1)
        for r in range(1, 5)
    ]
    dots = [
        {
            "type": "Button",
            "name": f"Point{r}",
            "x": role_x + (r - 2.5) * 36,
            "y": 296,
            "normal": frame("chooseLevel_dot.png"),
            "bright": r == 1,
        }
        for r in range(1, 5)
    ]
    level_row = [
        label("", "等级", role_x - 70, 258, SMALL),
        digits("CurLevelNum", "gold", "small", "1", role_x - 2, 258),
        digits("", "white", "small", "/", role_x + 24, 258),
        digits("MaxLevelNum", "white", "small", "10", role_x + 60, 258),
    ]
    arrows = [
        button(
            "BtnLeft", "kit_btn_round_gold", 790, 470, [image("", "kit_glyph_left.png", 56, 62)]
        ),
        button(
            "BtnRight", "kit_btn_round_gold", 1190, 470, [image("", "kit_glyph_right.png", 56, 62)]
        ),
    ]
    buy = button(
        "btn_playerBuy_0",
        "kit_btn_wide_blue",
        role_x,
        192,
        [
            label("", "解锁", 100, 58, TITLE, scale=0.62),
            image("buyCostIcon", "kit_icon_diamond.png", 176, 58, scale=0.6),
            label("label_buycost", "388", 226, 58, BODY, color=BLUE),
        ],
        visible=False,
    )
    start = button(
        "btn_start",
        "kit_btn_wide_green",
        role_x,
        80,
        [label("", "开始", 140, 58, TITLE, scale=0.8)],
        scale=1.1,
    )
    kids = (
        [level_title, target, skills, item_title, shelf]
        + roles
        + dots
        + level_row
        + arrows
        + [buy, start]
    )
    return layout(kids, KIT + ["gui/hub.plist", "gui/chooseLevel.plist"])


def write_layout(name, data):
    path = os.path.join(ASSETS, "gui", name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write_layout("ui_menu.json", resource_bar())
    write_layout("ui_chooseMod.json", mode_menu())
    write_layout("ui_chooseLevel.json", level_map())
    write_layout("ui_main.json", ready_screen())
