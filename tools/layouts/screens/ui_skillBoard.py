"""The skill board over the ready screen: one ten-level skill, its value now and next, a level bar
and the price of the next level."""

import kit


def layout():
    w, h = kit.BOARDS["medium"]
    name = kit.image(
        "Image_skillName",
        "SkillBoard_skillName_0.png",
        w / 2,
        h - 8,
        zOrder=2,
        children=[kit.label("Label_skillName", "体力", 160, 38, font="title", scale=0.66)],
    )
    icon_slot = kit.image(
        "SkillSlot",
        "kit_slot.png",
        150,
        330,
        children=[kit.image("Image_skillIcon", "Skill_Icon3.png", 60, 60)],
    )
    level = [
        kit.label("Label_levelCaption", "等级", 110, 228, font="small", tint="ink"),
        kit.number("AtlasLabel_level", "0", 176, 228, colour="gold", size="small"),
    ]
    values = [
        kit.label("Label_now", "当前", 330, 392, font="small", tint="ink"),
        kit.label("BitmapLabel_propertyCur", "体力+0", 330, 340, tint="ink"),
        kit.image("Image_toNext", "kit_glyph_right.png", 480, 340, scale=0.8),
        kit.label("Label_next", "下一级", 630, 392, font="small", tint="ink"),
        kit.label("BitmapLabel_propertyNext", "体力+5", 630, 340, tint="green"),
    ]
    bar = kit.bar("ProgressBar_skill", "task", 480, 240, percent=0)
    cost = kit.price("AtlasLabel_levelUpPrice", 2000, 250, 110, size="large")
    buy = kit.button("Button_levelUp", 540, 110, colour="green", caption="升级")
    board = kit.board(
        "img_bg",
        "medium",
        close="Button_close",
        children=[name, icon_slot, bar, buy] + level + values + cost,
    )
    return kit.layout([board], atlases=["gui/progress.plist"], touchable=True)
