"""The daily task panel: three rows (easy, middle, hard), each with its kind's icon, text, progress
bar and count, the reward, and the claim button or the row's state."""
import kit

ROW_W, ROW_H = 900, 120
# The bar is drawn a little taller than the kit's, so the count on it can be body text (30 points
# high, 10 on a phone a third the size) with room above and below.
BAR_SCALE_Y = 1.3


def task_row(s):
    kids = [
        kit.image(f"icon{s}_0", "kit_task_level.png", 64, ROW_H / 2),
        kit.image(f"icon{s}_1", "kit_task_energy.png", 64, ROW_H / 2),
        kit.label(f"content{s}", "通关闯关累计3次", 125, 86, font="plain", tint="ink", anchorX=0),
        kit.bar(f"progressBar{s}", "task", 305, 38, 50, scaleY=BAR_SCALE_Y),
        kit.label(f"count{s}", "1499/3000", 305, 38, zOrder=2),
        kit.image(f"bonusIcon{s}_0", "kit_icon_coin.png", 530, ROW_H / 2, scale=0.6),
        kit.image(f"bonusIcon{s}_1", "kit_icon_diamond.png", 530, ROW_H / 2, scale=0.6),
        kit.number(f"bonusCount{s}", "1500", 620, ROW_H / 2, "gold", "small"),
        kit.label(f"status{s}_0", "进行中", 780, ROW_H / 2, tint="ink", font="plain"),
        kit.image(f"status{s}_1", "kit_check.png", 780, ROW_H / 2),
        kit.button(f"btn_get{s}", 780, ROW_H / 2, colour="green", caption="领取", scaleX=0.8),
    ]
    left, _, right, top = kit.content_box("large")
    return kit.image(
        f"row{s}",
        "kit_row.png",
        left + (right - left - ROW_W) / 2,
        top - (s + 1) * (ROW_H + 40) + 10,
        anchorX=0,
        anchorY=0,
        children=kids,
    )


def layout():
    rows = [task_row(s) for s in range(3)]
    board = kit.board("taskPanel", "large", title="每日任务", close="btn_close", children=rows)
    return kit.layout([board], touchable=True)
