"""The daily sign-in board: the seven days of the cycle with their rewards, a stamp on every day
already claimed, and the claim button."""
import kit

CELL_W, CELL_H, CELL_SCALE = 150, 180, 0.82
GAP = 10
DAYS = [  # (reward picture, amount text, currency of the amount's colour)
    ("kit_icon_coin.png", "500", "gold"),
    ("kit_prop_rush.png", "2", "white"),
    ("kit_icon_diamond.png", "5", "blue"),
    ("kit_icon_coin.png", "2000", "gold"),
    ("kit_prop_shield.png", "2", "white"),
    ("kit_prop_deathrush.png", "2", "white"),
    ("kit_icon_diamond.png", "10", "blue"),
]


def day_cell(i, picture, amount, colour, x, y):
    kids = [
        kit.label(f"label_day_{i}", f"第{i + 1}天", CELL_W / 2, CELL_H - 30, font="small"),
        kit.image(f"img_reward_{i}", picture, CELL_W / 2, CELL_H / 2 - 4, scale=0.9),
        kit.number(f"label_amount_{i}", amount, CELL_W / 2, 30, colour, "small"),
        kit.image(f"img_sign_{i}", "kit_check.png", CELL_W / 2, CELL_H / 2, scale=1.3, zOrder=3),
    ]
    frame = "kit_cell_gold.png" if i == 6 else "kit_cell.png"
    return kit.image(f"img_day_{i}", frame, x, y, scale=CELL_SCALE, children=kids)


def layout():
    left, bottom, right, top = kit.content_box("large")
    step = CELL_W * CELL_SCALE + GAP
    first = (left + right) / 2 - 3 * step
    cells = [day_cell(i, *day, first + i * step, top - 150) for i, day in enumerate(DAYS)]
    hint = kit.label(
        "label_hint",
        "每天登录领取奖励，连续签到奖励更多",
        (left + right) / 2,
        250,
        tint="ink",
        font="plain",
    )
    claim = kit.button("btn_lingqu", (left + right) / 2, 130, colour="gold", caption="领取")
    board = kit.board("img_sign_bg", "large", title="每日签到", children=cells + [hint, claim])
    return kit.layout([board], touchable=True)
