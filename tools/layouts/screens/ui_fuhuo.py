"""The relive board over the fallen runner: relive and run on, or give up for the results. Every
relive is free; "price0" marks the first one of the game and "price1" the later ones (the code
shows one of the two)."""
import kit

BOARD_W, BOARD_H = kit.BOARDS["medium"]
CX = BOARD_W / 2
# From the top: the question under the ribbon, the price tag, each button's key above it, the
# buttons. The tag is the kit's inset pressed a little flatter so that each keeps clear of the next.
QUESTION_Y = 432
TAG_Y, TAG_W, TAG_H = 315, 560, 176
KEYS_Y = 182
BUTTONS_Y = 86
BUTTON_DX = 170


def price(name, top, bottom, colour):
    """A cream tag saying what the relive costs: nothing."""
    words = [
        kit.label(f"{name}_top", top, TAG_W / 2, 116, font="title", scale=0.7, tint=colour),
        kit.label(f"{name}_bottom", bottom, TAG_W / 2, 54, font="plain", tint="ink"),
    ]
    return kit.image(
        name, "kit_inset.png", CX, TAG_Y, width=TAG_W, height=TAG_H, visible=False, children=words
    )


def layout():
    kids = [
        kit.label("ReliveText", "体力耗尽了！要接着跑吗？", CX, QUESTION_Y, font="plain", tint="ink"),
        price("price0", "首次复活免费", "满体力回来，还有一秒冲刺", "green"),
        price("price1", "免费复活", "满体力回来，还有一秒冲刺", "green"),
        kit.label("ReliveKeyClose", "Esc / B", CX - BUTTON_DX, KEYS_Y, font="plain", tint="ink"),
        kit.label("ReliveKeyFuhuo", "回车 / A", CX + BUTTON_DX, KEYS_Y, font="plain", tint="ink"),
        kit.button("btn_close", CX - BUTTON_DX, BUTTONS_Y, colour="red", caption="放弃"),
        kit.button("btn_fuhuo", CX + BUTTON_DX, BUTTONS_Y, colour="green", caption="复活"),
    ]
    board = kit.board("img_fuhuo", "medium", title="复活", children=kids)
    return kit.layout([kit.dim(), board], touchable=True)
