"""The results' two pop-up panels over a dark veil: the total score, then the coins earned. Each
panel turns its light rays behind it and closes by its one button. The veil takes no touches: the
results' own way out stays usable under it."""
import kit

PANEL_W, PANEL_H = kit.BOARDS["small"]


def panel(name, title, rays, label, colour, icon, button, caption):
    """A small board with a ribbon, the amount (large, under an icon when there is one), light
    rays turning behind it (a child drawn below the board) and its closing button with the key
    that presses it."""
    cx = PANEL_W / 2
    light = kit.image(rays, "kit_rays.png", cx, PANEL_H / 2 + 20, zOrder=-1, scale=1.3)
    glow = kit.image(f"{name}Glow", "kit_glow.png", cx, 230, scale=1.4)
    kids = [light, glow]
    if icon is not None:
        kids.append(kit.image(f"{name}Icon", icon, cx - 120, 220, scale=1.1))
        kids.append(kit.number(label, "0", cx - 50, 220, colour, "large", anchorX=0, scale=1.4))
    else:
        kids.append(kit.number(label, "0", cx, 220, colour, "large", scale=1.6))
    kids.append(kit.button(button, cx, 90, colour="green", caption=caption))
    kids.append(kit.label(f"{name}Keys", "回车 / A", cx + 215, 90, font="plain", tint="ink"))
    return kit.board(name, "small", title=title, children=kids)


def hidden(widget):
    """At scale 0: the coin panel grows in once the score panel is closed."""
    widget["scale"] = 0
    return widget


def layout():
    score = panel(
        "img_fenshu",
        "总分",
        "img_guang_fenshu",
        "label_fenshu",
        "white",
        None,
        "btn_fenshu",
        "太棒了",
    )
    coins = panel(
        "img_jinbi",
        "获得金币",
        "img_guang_jinbi",
        "label_jinbi",
        "gold",
        "kit_reward_coins_big.png",
        "btn_jinbi",
        "收下",
    )
    return kit.layout([kit.dim(), score, hidden(coins)])
