"""TexturePacker's XML property-list format (format 2), the atlas description the engine reads."""
import plistlib


def _rect(x, y, w, h):
    return f"{{{{{x},{y}}},{{{w},{h}}}}}"


def _pair(a, b):
    return f"{{{a},{b}}}"


def frame_entry(x, y, cut, source_size):
    """One frame at (x, y) on the page. `cut` is the (x, y, w, h) of the kept pixels inside the
    source picture of `source_size` (the whole picture when untrimmed)."""
    cx, cy, w, h = cut
    sw, sh = source_size
    # Offset of the cut's centre from the source's centre, y up, as the format defines it.
    offset_x = cx + w / 2 - sw / 2
    offset_y = sh / 2 - (cy + h / 2)
    return {
        "frame": _rect(x, y, w, h),
        "offset": _pair(_number(offset_x), _number(offset_y)),
        "rotated": False,
        "sourceColorRect": _rect(cx, cy, w, h),
        "sourceSize": _pair(sw, sh),
    }


def _number(value):
    return int(value) if float(value).is_integer() else value


def atlas_plist(frames, page_name, page_size):
    """The plist text for `frames` (name -> frame_entry) on the page file `page_name`."""
    document = {
        "frames": frames,
        "metadata": {
            "format": 2,
            "realTextureFileName": page_name,
            "size": _pair(*page_size),
            "textureFileName": page_name,
        },
    }
    return plistlib.dumps(document, fmt=plistlib.FMT_XML, sort_keys=True)
