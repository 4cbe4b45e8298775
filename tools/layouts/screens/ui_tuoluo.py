"""The skill screen: the eight skills on cards in a list that scrolls sideways, each with its
icon, name, level bar, value now and next, and the price of the next level."""

import kit

NAMES = ("开局冲刺", "死亡冲刺", "冲刺时间", "弹跳", "点金手", "表现", "体力", "金币加成")
EFFECTS = ("开局飞行秒数", "倒下后飞行秒数", "冲刺道具秒数", "弹跳持续秒数", "点金持续秒数", "分数加成%", "体力上限", "金币加成%")
ICONS = (1, 2, 5, 6, 7, 4, 3, 8)  # kit icon of skill s
CARD_W, CARD_H, GAP = 239, 540, 16  # eight cards fill the list exactly: 8 x 255 = LIST_W
VIEW_W, VIEW_H = 1120, 560
LIST_W = VIEW_W + 920


def card(s):
    button = kit.button(
        "LevelUp%d" % s,
        CARD_W / 2,
        62,
        colour="green",
        scale=0.72,
        children=[kit.label("label_skill%d" % s, "升级", 140, 58, font="title", scale=0.72)],
    )
    kids = [
        kit.image(
            "SkillSlot%d" % s,
            "kit_slot.png",
            CARD_W / 2,
            450,
            children=[kit.image("Skill%d" % s, "Skill_Icon%d.png" % ICONS[s], 60, 60)],
        ),
        kit.label("SkillName%d" % s, NAMES[s], CARD_W / 2, 366, font="title", scale=0.55),
        kit.label("SkillEffect%d" % s, EFFECTS[s], CARD_W / 2, 326, font="small", tint="ink"),
        kit.label("SkillLevelCaption%d" % s, "等级", CARD_W / 2 - 30, 284, font="small", tint="ink"),
        kit.number("CurLevel%d" % s, "0", CARD_W / 2 + 30, 284, colour="gold", size="small"),
        kit.bar("ProgressBar_%d" % s, "timer", CARD_W / 2, 244, percent=0),
        kit.number("CurProp%d" % s, "3", CARD_W / 2 - 62, 196, colour="white", size="small"),
        kit.image("SkillArrow%d" % s, "kit_glyph_right.png", CARD_W / 2, 196, scale=0.5),
        kit.number("NextProp%d" % s, "4", CARD_W / 2 + 62, 196, colour="green", size="small"),
        kit.image("LevelUpCostIcon%d" % s, "kit_icon_coin.png", 62, 136, scale=0.6),
        kit.number("LevelUpCost%d" % s, "1000", CARD_W / 2 + 32, 136, colour="gold", size="small"),
        button,
        kit.label("LevelMax%d" % s, "满级", CARD_W / 2, 70, font="title", tint="gold", visible=False),
    ]
    x = GAP / 2 + s * (CARD_W + GAP) + CARD_W / 2
    return kit.image(
        "SkillCard%d" % s, "kit_cell.png", x, VIEW_H / 2, width=CARD_W, height=CARD_H, children=kids
    )


def layout():
    view = kit.widget(
        "ScrollView",
        "scrollView_skill",
        80,
        40,
        width=VIEW_W,
        height=VIEW_H,
        innerWidth=LIST_W,
        innerHeight=VIEW_H,
        direction="horizontal",
        children=[card(s) for s in range(8)],
    )
    arrows = [
        kit.button("BtnLeft", 44, 320, kind="round", colour="gold", glyph="left", scale=0.7),
        kit.button("BtnRight", 1236, 320, kind="round", colour="gold", glyph="right", scale=0.7),
    ]
    return kit.layout([view] + arrows)
