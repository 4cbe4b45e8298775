"""The help panel: questions and answers in a scrolled page on a large board."""
import kit

VIEW_W, VIEW_H = 920, 500
PAGE_H = 1700  # the whole page of twelve answers in the small font


def layout():
    left, bottom, right, top = kit.content_box("large")
    content = kit.label(
        "content", "怎么操作？", 10, PAGE_H - 10, font="plain", tint="ink", anchorX=0, anchorY=1
    )
    page = kit.widget(
        "ScrollView",
        "scroll_help",
        left + (right - left - VIEW_W) / 2,
        bottom + 4,
        width=VIEW_W,
        height=VIEW_H,
        innerWidth=VIEW_W,
        innerHeight=PAGE_H,
        children=[content],
    )
    board = kit.board("img_help", "large", title="帮助", close="btn_close", children=[page])
    panel = kit.widget(
        "Panel", "panel_help", 0, 0, width=kit.SCREEN_W, height=kit.SCREEN_H, children=[board]
    )
    return kit.layout([panel], touchable=True)
