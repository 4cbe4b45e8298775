"""The characters the game can show: printable ASCII plus every character of the string literals in
the game's C++ sources and of the strings in its UI layouts."""
import glob
import json
import os
import re

_LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
_UNICODE_ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")
_RECIPES = (".digits.json", ".fnt.json", ".seq.json")  # bake recipes, not texts
ASCII = "".join(chr(c) for c in range(32, 127))


def auto_sources(root):
    """Files whose texts the "auto" character set covers (sorted, so the manifest is stable)."""
    code = [
        p
        for pattern in ("src/**/*.cpp", "src/**/*.h")
        for p in glob.glob(os.path.join(root, pattern), recursive=True)
    ]
    layouts = [
        p
        for p in glob.glob(os.path.join(root, "assets", "gui", "*.json"))
        if not p.endswith(_RECIPES)
    ]
    return sorted(code + layouts)


def _literal_chars(text):
    chars = set()
    for literal in _LITERAL.findall(text):
        literal = _UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1) or m.group(2), 16)), literal)
        chars.update(literal)
    return chars


def _json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from _json_strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from _json_strings(item)


def _shown(ch):
    return ch == " " or (ch.isprintable() and not ch.isspace())


def collect_chars(paths):
    """Every showable character used in `paths` plus printable ASCII, sorted by code point."""
    chars = set(ASCII)
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if path.endswith(".json"):
            try:
                chars.update("".join(_json_strings(json.loads(text))))
            except json.JSONDecodeError:
                continue  # the layout's own bake step reports it
        else:
            chars.update(_literal_chars(text))
    return "".join(sorted(c for c in chars if _shown(c) and c != "\ufffd"))
