"""The character screen: the character large on the right with its name, line and page dots; on
the left its level, three properties, the two level-up buttons and its three pieces of
equipment with their prices."""

import kit

PROPERTIES = ("体力", "分数加成", "金币加成")
EQUIPMENT = ("跑鞋", "武器", "饰品")
NAMES = ("小跑", "阿乐", "米米", "大飞")
LINES = ("早起的室友，从不迟到", "爱笑的室友，分数更高", "精明的室友，金币更多", "全能的室友，样样都强")


def bar(t, y):
    """The bar's frame "PlayerValueBarBg%d" (stretched by the code from its left end) holding the
    level bar "PlayerValueBar%d"."""
    w, h = kit.BARS["task"]
    fill = kit.widget(
        "LoadingBar",
        "PlayerValueBar%d" % t,
        w / 2,
        h / 2,
        image=kit.frame("kit_bar_task_fill.png"),
        percent=10,
    )
    return kit.image(
        "PlayerValueBarBg%d" % t, "kit_bar_task_frame.png", 215, y, anchorX=0, children=[fill]
    )


def property_row(t, y):
    return [
        kit.label("PlayerValueCaption%d" % t, PROPERTIES[t], 120, y, font="small", tint="ink"),
        bar(t, y),
        kit.number("PlayerNextValue%d" % t, "100", 640, y, colour="gold", size="small"),
    ]


def equipment(slot, x):
    icon = kit.image("EquipIcon%d" % slot, "Player_shoe1.png", 60, 60)
    return [
        kit.image("EquipSlot%d" % slot, "kit_slot.png", x - 60, 110, scale=0.8, children=[icon]),
        kit.label("EquipName%d" % slot, EQUIPMENT[slot], x - 60, 40, font="small", tint="ink"),
        kit.number("EquipCurValue%d" % slot, "5", x + 12, 142, colour="white", size="small"),
        kit.image("EquipArrow%d" % slot, "kit_glyph_right.png", x + 46, 142, scale=0.45),
        kit.number("EquipNextValue%d" % slot, "10", x + 84, 142, colour="green", size="small"),
        kit.image("EquipCoin%d" % slot, "kit_icon_coin.png", x + 14, 92, scale=0.5),
        kit.number("EquipLab%d" % slot, "1000", x + 76, 92, colour="gold", size="small"),
        kit.button("EquipBuy%d" % slot, x + 48, 40, kind="plus", scale=0.6),
        kit.label("EquipLabel%d" % slot, "升级", x + 100, 40, font="small", tint="ink"),
        kit.label(
            "EquipMaxLabel%d" % slot, "满级", x + 48, 50, font="small", tint="red", visible=False
        ),
    ]


def level_buttons():
    lvlup = kit.button(
        "btn_lvlup",
        190,
        258,
        colour="green",
        scale=0.75,
        children=[
            kit.image("img_shengji", "kit_glyph_plus.png", 60, 58, scale=0.7),
            kit.label("btn_lvlup_caption", "升级", 160, 58, font="title", scale=0.7),
        ],
    )
    superlvlup = kit.button(
        "btn_superLvlup",
        600,
        258,
        colour="gold",
        scale=0.8,
        children=[
            kit.image("img_qianglishengji", "kit_glyph_trophy.png", 56, 58, scale=0.7),
            kit.label("btn_superLvlup_caption", "一键满级", 164, 58, font="title", scale=0.6),
        ],
    )
    return [
        lvlup,
        kit.image("label_lvlupPriceIcon", "kit_icon_coin.png", 345, 258, scale=0.6),
        kit.number("label_lvlupPrice", "1000", 410, 258, colour="gold", size="small"),
        superlvlup,
        kit.label("label_shengji", "已满级", 190, 258, font="title", tint="gold", visible=False),
        kit.label("label_max", "MAX", 600, 258, font="title", tint="red", visible=False),
    ]


def role_side():
    widgets = []
    for c in range(1, 5):
        widgets.append(kit.label("PlayerName%d" % c, NAMES[c - 1], 975, 630, font="title"))
        widgets.append(
            kit.label("shuoming%d" % c, LINES[c - 1], 975, 262, font="small", tint="white")
        )
        widgets.append(
            kit.widget(
                "Button",
                "Point%d" % c,
                915 + 40 * (c - 1),
                200,
                normal=kit.frame("kit_dot_on.png"),
                disabled=kit.frame("kit_dot_off.png"),
            )
        )
    widgets += [
        kit.button("LeftArrowBtn", 850, 200, kind="round", colour="gold", glyph="left", scale=0.7),
        kit.button(
            "RightArrowBtn", 1100, 200, kind="round", colour="gold", glyph="right", scale=0.7
        ),
        kit.button(
            "btn_playerBuy",
            975,
            90,
            colour="blue",
            children=[
                kit.label("btn_playerBuy_caption", "解锁", 90, 58, font="title", scale=0.72),
                kit.image("buyCostIcon", "kit_icon_diamond.png", 170, 58, scale=0.6),
                kit.label("label_buycost", "", 232, 58, tint="white"),
            ],
        ),
    ]
    return widgets


def layout():
    level = [
        kit.label("PlayerLevelCaption", "等级", 110, 462, font="body", tint="ink"),
        kit.number("PlayerCurLevel", "1", 200, 462, colour="gold", size="large"),
        kit.label("PlayerLevelSlash", "/", 250, 462, font="body", tint="ink"),
        kit.number("PlayerMaxLevel", "10", 300, 462, colour="white", size="small"),
    ]
    props = []
    for t, y in enumerate((400, 356, 312)):
        props += property_row(t, y)
    equip = []
    for slot, x in enumerate((150, 400, 650)):
        equip += equipment(slot, x)
    board = kit.board(
        "img_board", "medium", x=420, y=330, children=level + props + level_buttons() + equip
    )
    return kit.layout(role_side() + [board], atlases=[], touchable=None)
