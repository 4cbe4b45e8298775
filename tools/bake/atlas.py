"""Atlases: named frame pictures packed onto one page, written as a page PNG plus its plist."""
import os

from PIL import Image

import images
import packing
import plist
import sequence
from errors import BakeError
from recipe_json import load_object, whole_number

DEFAULT_PADDING = 2


def trim(image):
    """The picture cut to its non-transparent pixels, and the cut (x, y, w, h). A fully transparent
    picture keeps one pixel so the frame still exists."""
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    x0, y0, x1, y1 = box
    return image.crop(box), (x0, y0, x1 - x0, y1 - y0)


def write_atlas(frames, plist_path, label, trim_frames=False, padding=DEFAULT_PADDING):
    """Packs `frames` (frame name -> RGBA image) and writes `plist_path` and the page next to it
    (same name, .png). Fails with `label` when the frames do not fit one page."""
    if not frames:
        raise BakeError(label, "no frames")
    cuts = {}
    for name, image in frames.items():
        cuts[name] = trim(image) if trim_frames else (image, (0, 0) + image.size)
    sizes = {name: cut.size for name, (cut, _) in cuts.items()}
    page = packing.pack_page(sizes, padding)
    if page is None:
        raise BakeError(
            label,
            f"{len(frames)} frames do not fit one {packing.MAX_PAGE}x"
            f"{packing.MAX_PAGE} page; split the atlas",
        )
    canvas = Image.new("RGBA", (page.width, page.height), (0, 0, 0, 0))
    entries = {}
    for name, (x, y) in page.places.items():
        picture, cut = cuts[name]
        canvas.paste(picture, (x, y))
        entries[name] = plist.frame_entry(x, y, cut, frames[name].size)
    page_path = os.path.splitext(plist_path)[0] + ".png"
    images.save_picture(canvas, page_path)
    images.write_bytes(
        plist.atlas_plist(entries, os.path.basename(page_path), canvas.size), plist_path
    )


_OPTION_KEYS = {"trim", "padding"}


def _atlas_options(folder, label):
    path = os.path.join(folder, "atlas.json")
    if not os.path.isfile(path):
        return {}
    where = os.path.join(label, "atlas.json")
    options = load_object(path, where, _OPTION_KEYS)
    if not isinstance(options.get("trim", False), bool):
        raise BakeError(where, '"trim" must be true or false')
    whole_number(options, "padding", where, minimum=0, maximum=64, default=DEFAULT_PADDING)
    return options


def collect_frames(folder, label):
    """Frame name -> image for every frame file and sequence recipe in an atlas folder."""
    frames = {}

    def add(name, image, where):
        if name in frames:
            raise BakeError(where, f"frame '{name}' is defined twice in {label}")
        frames[name] = image

    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        where = os.path.join(label, entry)
        if (
            entry == "atlas.json"
            or entry.endswith(".svg.in")
            or entry.startswith(".")
            or entry.endswith((".md", ".txt"))
            or os.path.isdir(path)
        ):
            continue
        if entry.endswith(".seq.json"):
            for name, image in sequence.render_sequence(path, where).items():
                add(name, image, where)
        elif entry.endswith(".png.svg"):
            add(entry[: -len(".svg")], images.load_picture(path, where), where)
        elif entry.endswith(".png"):
            add(entry, images.load_picture(path, where), where)
        else:
            raise BakeError(
                where,
                "an atlas folder holds only <frame>.png.svg, <frame>.png, "
                "<effect>.seq.json with its .svg.in template, and atlas.json",
            )
    return frames


def bake_atlas_folder(folder, label, plist_path):
    options = _atlas_options(folder, label)
    write_atlas(
        collect_frames(folder, label),
        plist_path,
        label,
        trim_frames=options.get("trim", False),
        padding=options.get("padding", DEFAULT_PADDING),
    )
