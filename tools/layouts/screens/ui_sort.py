"""The ranking: the player's place with its light and the places gained on the left, the five rows
of the list around the player on the right."""
import kit

ROW_W, ROW_H = 900, 120
# Five rows down the right side; everything in a row is drawn at ROW_SCALE, so the sizes below
# are chosen for the screen: ranks and names about 28 points high, scores 46 (a third of that
# on a phone a third the size).
ROW_SCALE = 0.8
ROW_STEP = 110  # from one row's centre to the next, on screen
SLOT_SCALE_X = 1.3  # the rank's slot widens to hold "10000"


def rank_row(r):
    kids = [
        kit.image(f"NumBg{r}", "kit_slot.png", 96, ROW_H / 2, scaleX=SLOT_SCALE_X, scaleY=0.85),
        kit.number(f"label_rank_{r}", "10000", 96, ROW_H / 2, "white", "small", scale=1.2),
        kit.image(f"icon_{r}", "kit_portrait1.png", 250, ROW_H / 2, scale=0.75),
        kit.image(f"gender_{r}", "kit_glyph_male.png", 308, 32, scale=0.75, color=[90, 160, 255]),
        kit.label(
            f"label_name_{r}",
            "Abcdefgh",
            345,
            ROW_H / 2,
            tint="ink",
            anchorX=0,
            scale=1.1,
        ),
        kit.number(f"label_score_{r}", "500000", 760, ROW_H / 2, "gold", "large"),
    ]
    y = 680 - r * ROW_STEP
    return kit.image(f"img_{r}", "kit_row.png", 850, y, scale=ROW_SCALE, children=kids)


def layout():
    rows = [rank_row(r) for r in range(5)]
    left = [
        kit.image("img_guang", "kit_rays.png", 250, 470, scale=0.9),
        kit.image("img_show_icon", "kit_portrait1.png", 250, 470, scale=1.4, zOrder=1),
        kit.label("label_title_rank", "我的排名", 250, 680, font="title", scale=0.8),
        kit.number("label_show_rank", "9960", 250, 300, "gold", "large"),
        kit.image("img_show_jiantou", "kit_glyph_right.png", 165, 200, rotation=-90),
        kit.number("label_show_rankUp", "40", 270, 200, "green", "large"),
        kit.button("btn_show", 250, 90, colour="blue", caption="炫耀"),
        kit.button("btn_close", 1200, 80, kind="round", colour="red", glyph="back"),
    ]
    return kit.layout(left + rows, touchable=True)
