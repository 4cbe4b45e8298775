"""The daily sign-in board: the seven days of the cycle with their rewards, a stamp on every day
already claimed, and the claim button."""
import kit

CELL_W, CELL_H = 150, 180  # kit_cell.png
# Seven cells share the board's width, so a cell is narrowed to CELL_SCALE_X and, for room above
# and below its reward, stretched to CELL_SCALE_Y. Its caption, reward and amount are not its
# children: they keep their own sizes (about 30 points high on screen, 10 on a phone a third the
# size).
CELL_SCALE_X, CELL_SCALE_Y = 0.82, 1.2
GAP = 10
DAYS = [  # (reward picture, amount text, currency of the amount's colour)
    ("kit_reward_coins.png", "500", "gold"),
    ("kit_prop_rush.png", "2", "white"),
    ("kit_reward_diamonds.png", "5", "blue"),
    ("kit_reward_coins_big.png", "2000", "gold"),
    ("kit_prop_shield.png", "2", "white"),
    ("kit_prop_deathrush.png", "2", "white"),
    ("kit_reward_diamonds_big.png", "10", "blue"),
]
TODAY = "kit_cell_gold.png"  # the board marks the cycle's day to claim; a new player's is day 1
OTHER_DAY = "kit_cell.png"


def day_cell(i, picture, amount, colour, x, y):
    """Day i's cell centred at (x, y) with its caption, reward, amount and stamp."""
    h = CELL_H * CELL_SCALE_Y
    frame = TODAY if i == 0 else OTHER_DAY
    return [
        kit.image(f"img_day_{i}", frame, x, y, scaleX=CELL_SCALE_X, scaleY=CELL_SCALE_Y),
        kit.label(f"label_day_{i}", f"第{i + 1}天", x, y + h / 2 - 32, zOrder=1),
        kit.image(f"img_reward_{i}", picture, x, y - 2, scale=0.9, zOrder=1),
        kit.number(
            f"label_amount_{i}",
            amount,
            x,
            y - h / 2 + 36,
            colour,
            "small",
            scale=1.1,
            zOrder=1,
        ),
        kit.image(f"img_sign_{i}", "kit_check.png", x, y - 2, scale=1.3, zOrder=3),
    ]


def layout():
    left, bottom, right, top = kit.content_box("large")
    step = CELL_W * CELL_SCALE_X + GAP
    first = (left + right) / 2 - 3 * step
    cells = [
        w for i, day in enumerate(DAYS) for w in day_cell(i, *day, first + i * step, top - 158)
    ]
    hint = kit.label(
        "label_hint",
        "每天登录领取奖励，连续签到奖励更多",
        (left + right) / 2,
        236,
        tint="ink",
        font="plain",
    )
    claim = kit.button("btn_lingqu", (left + right) / 2, 130, colour="gold", caption="领取")
    board = kit.board("img_sign_bg", "large", title="每日签到", children=cells + [hint, claim])
    return kit.layout([board], touchable=True)
