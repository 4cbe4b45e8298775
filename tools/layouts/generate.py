#!/usr/bin/env python3
"""Writes the layouts of assets/gui/ from their screen modules (tools/layouts/screens/NAME.py gives
"gui/NAME.json"). Each module has a function `layout()` returning the file's content, built from
the kit helpers in kit.py (docs/formats/layout.md, "Writing a layout").

  generate.py           write every layout
  generate.py --check   write nothing; fail naming each layout whose file differs from its module
"""
import argparse
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCREENS = os.path.join(HERE, "screens")
sys.path.insert(0, HERE)


def screen_modules(folder=SCREENS):
    """(layout name, module path) of every screen module, sorted."""
    return [
        (f[:-3], os.path.join(folder, f))
        for f in sorted(os.listdir(folder))
        if f.endswith(".py") and not f.startswith("_")
    ]


def _widget_text(widget, indent):
    """One widget per line, its children on the lines below it (diffs stay readable)."""
    pad = " " * indent
    keys = {k: v for k, v in widget.items() if k != "children"}
    head = json.dumps(keys, ensure_ascii=False)
    children = widget.get("children")
    if not children:
        return pad + head
    inner = ",\n".join(_widget_text(child, indent + 2) for child in children)
    return f'{pad}{head[:-1]}, "children": [\n{inner}\n{pad}]}}'


def format_layout(doc):
    lines = [
        f"  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}"
        for k, v in doc.items()
        if k != "root"
    ]
    lines.append('  "root":\n' + _widget_text(doc["root"], 2))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def render(module_path):
    """The layout file's text for a screen module."""
    module_spec = importlib.util.spec_from_file_location(
        os.path.basename(module_path)[:-3], module_path
    )
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return format_layout(module.layout())


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument(
        "--out",
        default=os.path.join(ROOT, "assets", "gui"),
        help="the folder of the layout files (default assets/gui)",
    )
    args = parser.parse_args(argv)
    stale = []
    for name, path in screen_modules():
        text = render(path)
        target = os.path.join(args.out, name + ".json")
        if args.check:
            try:
                with open(target, encoding="utf-8") as f:
                    current = f.read()
            except FileNotFoundError:
                current = None
            if current != text:
                stale.append(f"gui/{name}.json")
            continue
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        print(
            "layouts differ from their modules in tools/layouts/screens (run "
            "tools/layouts/generate.py): " + ", ".join(stale),
            file=sys.stderr,
        )
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
