"""Writes a Layout as a Tiled TMX map: CSV tile layers with the shared tileset, then the object
groups. Rectangles become Tiled rectangles, placed objects become points with a "type" property."""

from xml.sax.saxutils import quoteattr

from layout import COLUMNS, HEIGHT, ROWS, TILE

TILESET = "tiles.tsx"


def _csv(grid):
    return ",\n".join(",".join(str(tile) for tile in row) for row in grid)


def write_tmx(layout, path):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
        f'renderorder="right-down" width="{COLUMNS}" height="{ROWS}" tilewidth="{TILE}" '
        f'tileheight="{TILE}" infinite="0" nextlayerid="@LAYER@" nextobjectid="@OBJECT@">',
        f' <tileset firstgid="1" source="{TILESET}"/>',
    ]
    layer_id, object_id = 1, 1
    for name, grid in layout.tiles.items():
        lines += [
            f' <layer id="{layer_id}" name="{name}" width="{COLUMNS}" height="{ROWS}">',
            '  <data encoding="csv">',
            _csv(grid),
            "</data>",
            " </layer>",
        ]
        layer_id += 1
    for name, rects in layout.rects.items():
        lines.append(f' <objectgroup id="{layer_id}" name="{name}">')
        for x, y, width, height in rects:
            tiled_y = HEIGHT - y - height
            lines.append(
                f'  <object id="{object_id}" x="{x}" y="{tiled_y}" width="{width}" '
                f'height="{height}"/>'
            )
            object_id += 1
        lines.append(" </objectgroup>")
        layer_id += 1
    for name, objects in layout.objects.items():
        if name == "help" and not objects:
            continue
        lines.append(f' <objectgroup id="{layer_id}" name="{name}">')
        for label, kind, x, y in objects:
            lines += [
                f'  <object id="{object_id}" name={quoteattr(label)} x="{x}" ' f'y="{HEIGHT - y}">',
                f"   <properties>",
                f'    <property name="type" type="int" value="{kind}"/>',
                f"   </properties>",
                "   <point/>",
                "  </object>",
            ]
            object_id += 1
        lines.append(" </objectgroup>")
        layer_id += 1
    lines.append("</map>")
    text = "\n".join(lines) + "\n"
    text = text.replace("@LAYER@", str(layer_id)).replace("@OBJECT@", str(object_id))
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
