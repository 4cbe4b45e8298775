"""The relive board over the fallen runner: relive and run on, or give up for the results. Every
relive is free; "price0" marks the first one of the game and "price1" the later ones (the code
shows one of the two)."""
import kit

BOARD_W, BOARD_H = kit.BOARDS["medium"]
CX = BOARD_W / 2


def price(name, top, bottom, colour):
    """A cream tag saying what the relive costs: nothing."""
    words = [
        kit.label(f"{name}_top", top, 240, 150, font="title", scale=0.7, tint=colour),
        kit.label(f"{name}_bottom", bottom, 240, 86, font="plain", tint="ink"),
    ]
    return kit.image(name, "kit_inset.png", CX, 290, visible=False, children=words)


def layout():
    kids = [
        kit.label("ReliveText", "体力耗尽了！要接着跑吗？", CX, 420, font="plain", tint="ink"),
        price("price0", "首次复活免费", "满体力回来，还有一秒冲刺", "green"),
        price("price1", "免费复活", "满体力回来，还有一秒冲刺", "green"),
        kit.label("ReliveKeys", "回车 复活    Esc 放弃", CX, 152, font="small", tint="gold"),
        kit.button("btn_close", CX - 170, 86, colour="red", caption="放弃"),
        kit.button("btn_fuhuo", CX + 170, 86, colour="green", caption="复活"),
    ]
    board = kit.board("img_fuhuo", "medium", title="复活", children=kids)
    return kit.layout([kit.dim(), board], touchable=True)
