"""The about panel: a board with the game's name, version and licences."""
import kit


def layout():
    left, bottom, right, top = kit.content_box("medium")
    content = kit.label(
        "content", "合租快跑", left + 40, top - 30, font="plain", tint="ink", anchorX=0, anchorY=1
    )
    board = kit.board("img_about", "medium", title="关于", close="btn_close", children=[content])
    return kit.layout([board], touchable=True)
