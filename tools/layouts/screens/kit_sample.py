"""A board made of every kind of kit piece, for review in `make layouts` and as the example of
docs/formats/layout.md: a daily task list with rewards, a progress bar and buttons in each state."""
import kit

TASKS = [  # (icon, text, progress %, reward currency, amount, button colour, bright)
    ("kit_task_energy.png", "消耗闪电累计3颗", 100, "coin", 500, "green", True),
    ("kit_task_level.png", "通关闯关累计3次", 60, "diamond", 7, "green", False),
    ("kit_task_distance.png", "无尽模式累计跑5000米", 25, "coin", 1500, "green", False),
]
ROW_W, ROW_H = 900, 120


def task_row(i, icon, text, percent, currency, amount, colour, bright):
    cx = ROW_W / 2
    kids = [
        image
        for image in (
            kit.image(f"icon{i}", icon, 70, ROW_H / 2),
            kit.label(f"content{i}", text, 130, 84, font="plain", tint="ink", anchorX=0),
            kit.bar(f"progressBar{i}", "task", 310, 40, percent),
        )
    ]
    kids += kit.price(f"bonusCount{i}", amount, 562, ROW_H / 2, currency)
    kids.append(
        kit.button(
            f"btn_get{i}", 766, ROW_H / 2, colour=colour, caption="领取", bright=bright, scaleX=0.9
        )
    )
    return kit.image(f"row{i}", "kit_row.png", 0, 0, children=kids, anchorX=0, anchorY=0)


def layout():
    left, bottom, right, top = kit.content_box("large")
    rows = []
    for i, task in enumerate(TASKS):
        row = task_row(i, *task)
        row["x"], row["y"] = left + (right - left - ROW_W) / 2, top - (i + 1) * (ROW_H + 16) - 16
        rows.append(row)
    stars = [
        kit.image(
            f"star{k}", "kit_star_bright.png" if k < 2 else "kit_star_dim.png", 420 + k * 100, 70
        )
        for k in range(3)
    ]
    board = kit.board("img_bg", "large", title="每日任务", close="btn_close", children=rows + stars)
    side = [
        kit.button("btn_round", 80, 690, kind="round", colour="blue", glyph="settings"),
        kit.button("btn_pause", 80, 560, kind="round", colour="gold", glyph="pause"),
        kit.image("img_new", "kit_new.png", 120, 730, zOrder=2),
    ]
    return kit.layout([kit.dim()] + side + [board], touchable=True)
