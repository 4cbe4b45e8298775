"""The results of a run, in three kinds sharing one large board: an endless run, a won level and a
lost level. Each kind's pieces sit in a group of their own ("ResultGroup", "SuccessGroup",
"FailGroup"); the results layer shows the group of the kind it was opened in."""
import kit

BOARD_W, BOARD_H = kit.BOARDS["large"]
CENTRE_X = BOARD_W / 2
RIBBON_Y = BOARD_H - kit.BOARD_SHADOW - 8
INSET_Y = 300  # centre of the two insets side by side
LEFT_X, RIGHT_X = 280, 760
ROW_GAP = 70
BUTTONS_Y = 100


def title(name, text):
    """A title ribbon on the board's top edge (one per kind)."""
    rw, rh = kit.RIBBONS["large"]
    caption = kit.label(f"{name}_title", text, rw / 2, rh / 2 + 6, font="title", scale=0.9)
    return kit.image(name, "kit_ribbon_large.png", CENTRE_X, RIBBON_Y, zOrder=2, children=[caption])


def inset(name, x, heading, rows):
    """A cream group with a heading and its rows."""
    iw, ih = 480, 240
    kids = [kit.label(f"{name}_heading", heading, iw / 2, ih - 34, font="plain", tint="ink")]
    kids += rows
    return kit.image(name, "kit_inset.png", x, INSET_Y, children=kids)


def number_row(prefix, caption, value_name, y, colour="white", unit=None):
    """A caption on the left of an inset and a number ending at its right."""
    row = [kit.label(f"{prefix}_caption", caption, 36, y, font="body", anchorX=0)]
    right = 444 if unit is None else 400
    row.append(kit.number(value_name, "0", right, y, colour, "large", anchorX=1, scale=0.8))
    if unit is not None:
        row.append(kit.label(f"{prefix}_unit", unit, 422, y - 4, font="small"))
    return row


def target_row(check, text, y):
    """A level's target: a tick box and the target's text."""
    box = kit.image(f"{check}Box", "kit_slot.png", 60, y, scale=0.5)
    tick = kit.image(check, "kit_check.png", 60, y + 4, scale=0.8)
    words = kit.label(text, " ", 104, y, font="plain", tint="ink", anchorX=0)
    return [box, tick, words]


def numbers(prefix, ys):
    """Distance and performance rows at `ys` (top first)."""
    rows = number_row(f"{prefix}Dist", "距离", f"{prefix}ScoreJuLi", ys[0], unit="米")
    rows += number_row(f"{prefix}Perf", "表现分", f"{prefix}ScoreBiaoxian", ys[1])
    return rows


def big_total(prefix, y, colour="gold"):
    """The run's total, large, under the title."""
    caption = kit.label(f"{prefix}TotalCaption", "总分", CENTRE_X - 150, y, font="title", scale=0.7)
    value = kit.number(
        f"{prefix}CurScore",
        "0",
        CENTRE_X - 90,
        y,
        colour,
        "large",
        anchorX=0,
        scale=1.2,
    )
    return [caption, value]


def continue_button(name, x, colour, caption):
    """A way on to the next run and what it costs (one energy unit) beside it, in a group of its
    own that pops up with the button."""
    w, _ = kit.BUTTONS["wide"][0]
    button = kit.button(name, x, BUTTONS_Y, colour=colour, caption=caption)
    cost = kit.price(f"{name}Cost", 1, 0, 0, "energy", size="large")
    group = kit.widget("Widget", f"{name}CostGroup", x + w / 2 + 64, BUTTONS_Y, children=cost)
    return [button, group]


def endless_group():
    coins = [
        kit.image("ResultCoinIcon", "kit_reward_coins_big.png", 150, 110),
        kit.number("ResultshoujiScore", "0", 240, 110, "gold", "large", anchorX=0),
    ]
    kids = [title("img_newResult", "本次成绩")]
    kids += big_total("Result", 480)
    kids.append(inset("ResultNumbers", LEFT_X, "这一趟", numbers("Result", (150, 80))))
    kids.append(inset("ResultCoins", RIGHT_X, "获得金币", coins))
    kids += continue_button("ResultBtnJiXu", CENTRE_X, "green", "再来一局")
    # Raised at the end when the run set a new best worth the ranking.
    kids.append(
        kit.label(
            "ResultNewRecord",
            "新纪录！",
            CENTRE_X + 300,
            492,
            font="title",
            tint="red",
            scale=0.8,
            rotation=-10,
            visible=False,
        )
    )
    return kit.widget("Widget", "ResultGroup", 0, 0, visible=False, children=kids)


def stars():
    """Three stars, the middle one raised and larger; a dimmed one was not earned."""
    kids = []
    for i, (x, y, scale) in enumerate([(-120, 0, 1.0), (0, 22, 1.3), (120, 0, 1.0)]):
        kids.append(
            kit.widget(
                "Button",
                f"SuccessStar{i}",
                CENTRE_X + x,
                470 + y,
                normal=kit.frame("kit_star_bright.png"),
                disabled=kit.frame("kit_star_dim.png"),
                scale=scale,
            )
        )
    return kids


def targets(prefix, name):
    rows = target_row(f"{prefix}Gou0", f"{prefix}TaskContent0", 140)
    rows += target_row(f"{prefix}Gou1", f"{prefix}TaskContent1", 140 - ROW_GAP)
    return inset(name, RIGHT_X, "关卡目标", rows)


def level_numbers(prefix, total_colour):
    """Distance, performance and the total as the third row, in the left inset."""
    rows = numbers(prefix, (190, 120))
    rows += number_row(f"{prefix}Total", "总分", f"{prefix}CurScore", 50, total_colour)
    return kit.image(f"{prefix}Numbers", "kit_inset.png", LEFT_X, INSET_Y, children=rows)


def won_group():
    kids = [title("img_newSuccess", "闯关成功")] + stars()
    kids.append(level_numbers("Success", "gold"))
    kids.append(targets("", "SuccessTargets"))
    kids.append(
        kit.button("SuccessBtnAgain", CENTRE_X - 170, BUTTONS_Y, colour="blue", caption="返回地图")
    )
    kids += continue_button("SuccessBtnJiXu", CENTRE_X + 170, "green", "下一关")
    return kit.widget("Widget", "SuccessGroup", 0, 0, visible=False, children=kids)


def lost_group():
    kids = [title("img_newFail", "闯关失败")]
    kids.append(kit.label("FailHint", "差一点就成功了，再试一次吧！", CENTRE_X, 480, font="body"))
    kids.append(level_numbers("Fail", "red"))
    kids.append(targets("Fail", "FailTargets"))
    kids.append(kit.button("FailBtnAgain", CENTRE_X, BUTTONS_Y, colour="blue", caption="返回地图"))
    return kit.widget("Widget", "FailGroup", 0, 0, visible=False, children=kids)


def layout():
    board = kit.board(
        "img_board",
        "large",
        close="ButtonBack",
        children=[endless_group(), won_group(), lost_group()],
    )
    return kit.layout([board])
