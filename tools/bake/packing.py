"""Deterministic shelf packing of rectangles onto pages of at most MAX_PAGE × MAX_PAGE pixels."""
from dataclasses import dataclass

MAX_PAGE = 2048
_WIDTHS = [64 << k for k in range(6)]  # 64 … 2048


@dataclass(frozen=True)
class Page:
    width: int
    height: int
    places: dict  # name -> (x, y) of the rectangle's top left corner


def packing_order(sizes):
    """Tallest first, then widest, then by name: the order never depends on how files were listed."""
    return sorted(sizes, key=lambda name: (-sizes[name][1], -sizes[name][0], name))


def _shelves(names, sizes, width, padding, max_height):
    """Places names in order on shelves of the given width. Returns (height, places):
    places stops at the first rectangle that does not fit."""
    x = y = padding
    shelf = 0
    places = {}
    for name in names:
        w, h = sizes[name]
        if w + 2 * padding > width:
            break
        if x + w + padding > width:
            x, y, shelf = padding, y + shelf + padding, 0
        if y + h + padding > max_height:
            break
        places[name] = (x, y)
        x += w + padding
        shelf = max(shelf, h)
    return y + shelf + padding, places


def pack_page(sizes, padding, max_size=MAX_PAGE):
    """Packs every rectangle onto one page, choosing the page width (a power of two) whose page is
    the squarest, then the smallest. None when they do not fit one max_size × max_size page."""
    names = packing_order(sizes)
    best = None
    for width in (w for w in _WIDTHS if w <= max_size):
        height, places = _shelves(names, sizes, width, padding, max_size)
        if len(places) < len(names):
            continue
        key = (max(width, height), width * height)  # squarish pages, then the smallest
        if best is None or key < best[0]:
            best = (key, Page(width, height, places))
    return best[1] if best else None


def pack_pages(sizes, padding, max_size=MAX_PAGE):
    """Packs onto as many pages as needed (a single page when they fit). Raises ValueError naming a
    rectangle that is too big for any page."""
    single = pack_page(sizes, padding, max_size)
    if single:
        return [single]
    pages = []
    remaining = packing_order(sizes)
    while remaining:
        height, places = _shelves(remaining, sizes, max_size, padding, max_size)
        if not places:
            w, h = sizes[remaining[0]]
            raise ValueError(
                f"'{remaining[0]}' ({w}x{h}) is larger than a {max_size}x{max_size} page"
            )
        pages.append(Page(max_size, height, places))
        remaining = remaining[len(places) :]
    return pages
