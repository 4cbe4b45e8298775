"""The loading screen: a dark band with one tip line (LoadLayer places and fills "TipText")."""
import kit


def layout():
    band = kit.widget(
        "Panel",
        "TipBand",
        0,
        30,
        width=1280,
        height=110,
        backgroundColor=[43, 33, 24],
        backgroundOpacity=150,
    )
    tip = kit.label("TipText", " ", 0, 0, anchorX=0, anchorY=0)
    tip["color"] = [255, 236, 190]
    return kit.layout([band, tip])
