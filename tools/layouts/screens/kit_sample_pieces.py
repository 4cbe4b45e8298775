"""Every kind of kit button in each look, the bars, number strips and fonts, on a medium and a
small board: for review in `make layouts` (a screen never shows all of these at once)."""
import kit

COLOURS = ["green", "gold", "blue", "red"]
LOOKS = [("normal", None), ("disabled", False)]


def button_grid():
    """Wide and round buttons of each colour, normal and disabled, on the medium board."""
    kids = []
    for row, colour in enumerate(COLOURS):
        y = 430 - row * 112
        for col, (look, bright) in enumerate(LOOKS):
            kids.append(
                kit.button(
                    f"btn_wide_{colour}_{look}",
                    170 + col * 300,
                    y,
                    colour=colour,
                    caption="开始" if bright is None else "未解锁",
                    bright=bright,
                )
            )
        kids.append(
            kit.button(
                f"btn_round_{colour}",
                700,
                y,
                kind="round",
                colour=colour,
                glyph=["play", "shop", "settings", "home"][row],
            )
        )
    return kids


def meters():
    """Bars, prices and number strips on the small board."""
    kids = [
        kit.bar(f"bar_{kind}", kind, 300, 300 - i * 52, percent=70 - i * 12)
        for i, kind in enumerate(["stamina", "bonus", "pillow", "task", "timer"])
    ]
    kids += kit.price("price_coin", 12500, 150, 40, "coin")
    kids += kit.price("price_diamond", 80, 300, 40, "diamond")
    kids += kit.price("price_energy", "5/10", 450, 40, "energy")
    return kids


def layout():
    medium = kit.board("board_buttons", "medium", title="按钮", x=430, y=384, children=button_grid())
    medium["scale"] = 0.9
    small = kit.board(
        "board_meters", "small", title="进度", close="btn_close", x=1010, y=470, children=meters()
    )
    small["scale"] = 0.6
    strips = [
        kit.number(f"num_{c}", "+15%", 930 + (i % 2) * 180, 170 - (i // 2) * 64, c)
        for i, c in enumerate(["white", "gold", "blue", "yellow", "green", "red"])
    ]
    texts = [
        kit.label("text_title", "标题字体", 1010, 300, font="title"),
        kit.label("text_body", "正文字体 Body 123", 1010, 240, font="body", tint="gold"),
    ]
    stars = [
        kit.image("star_small", "kit_star_small_bright.png", 1240, 60),
        kit.image("img_lock", "kit_lock.png", 1236, 150),
    ]
    counters = [
        kit.counter("label_coin", 125000, 860, 720, "coin", plus="btn_coin_plus"),
        kit.counter("label_diamond", 80, 1156, 720, "diamond"),
    ]
    return kit.layout([medium, small] + strips + texts + stars + counters)
