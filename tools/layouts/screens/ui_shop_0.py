"""The shop: energy and coins for diamonds, two page tabs over three offer panels."""

import kit

CELL_W, CELL_H = 280, 330
CELLS_X = (202, 520, 838)
CELLS_Y = 248


def offer(slot, x, y, visible=True):
    """One offer panel: icon, what it gives, the price in diamonds and the exchange button."""
    # The code puts the price 15 points left of this point, beside the diamond.
    price = kit.widget(
        "Panel",
        "BuyNumAt%d" % slot,
        CELL_W / 2 + 16,
        124,
        children=[kit.label("BuyNum%d" % slot, "10", -15, 0, tint="blue", anchorX=1)],
    )
    buy = kit.button(
        "BuyBtn%d" % slot,
        CELL_W / 2,
        50,
        colour="gold",
        scale=0.8,
        children=[kit.image("BtnText%d" % slot, "Shop_Duihuan.png", 140, 58)],
    )
    kids = [
        kit.image("Icon%d" % slot, "Shop_Icon6.png", CELL_W / 2, 250),
        kit.label("Text%d" % slot, "1", CELL_W / 2, 172, tint="ink"),
        kit.image(
            "Diamond%d" % slot,
            "kit_icon_diamond.png",
            CELL_W / 2 + 40,
            124,
            scale=0.7,
        ),
        price,
        kit.image("Money%d" % slot, "kit_icon_coin.png", CELL_W / 2 - 90, 124, visible=False),
        kit.image("Title_%d" % slot, "kit_new.png", CELL_W - 44, CELL_H - 24, visible=False),
        buy,
    ]
    return kit.image(
        "Item%d" % slot,
        "kit_cell.png",
        x,
        y,
        width=CELL_W,
        height=CELL_H,
        visible=visible,
        children=kids,
    )


def tab(page, x, caption):
    return [
        kit.widget(
            "Button",
            "SwitchBtn%d" % page,
            x,
            500,
            touchable=True,
            normal=kit.frame("kit_tab_off.png"),
            pressed=kit.frame("kit_tab_on.png"),
            disabled=kit.frame("kit_tab_off.png"),
        ),
        kit.label("SwitchText%d" % page, caption, x, 506, font="title", scale=0.6, zOrder=3),
    ]


def layout():
    tabs = tab(0, 300, "能量") + tab(2, 740, "金币")
    tab_looks = [kit.image("Focus", "kit_tab_on.png", 300, 500, zOrder=1)]
    panels = [offer(slot, x, CELLS_Y) for slot, x in enumerate(CELLS_X)]
    # The layout's two spare panels, which no page fills.
    panels += [offer(slot, 520, CELLS_Y, visible=False) for slot in (3, 4)]
    board = kit.board(
        "img_bg", "large", title="商店", close="Close", children=tab_looks + tabs + panels
    )
    return kit.layout([kit.dim(), board], atlases=["gui/progress.plist"], touchable=True)
