"""The pause board over a run: continue (the big button), or leave for the ready screen or the
mode menu. The run stands still behind a dark veil until one is pressed."""
import kit

BOARD_W, BOARD_H = kit.BOARDS["medium"]
CX = BOARD_W / 2


def layout():
    go_on = kit.button("Button1", CX, 300, colour="green", caption="继续游戏", scaleX=1.3)
    ready = kit.button("Button2", CX - 160, 150, colour="blue", caption="重新准备")
    menu = kit.button("Button3", CX + 160, 150, colour="gold", caption="回主菜单")
    hint = kit.label("PauseHint", "回车 / Esc / 手柄 A 继续", CX, 225, font="small", tint="ink")
    hint["font"] = kit.FONTS["plain"]
    board = kit.board("img_pause", "medium", title="暂停", children=[go_on, hint, ready, menu])
    return kit.layout([kit.dim(), board], touchable=True)
