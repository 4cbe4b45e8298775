"""Frame sequences: one `.seq.json` recipe plus its SVG template give the numbered frames of an
effect inside an atlas folder."""
import os

import images
from errors import BakeError
from recipe_json import load_json, load_object, whole_number
from template import Template

_KEYS = {"template", "count", "name", "first", "width", "height", "params"}


def frame_names(pattern, first, count, label):
    """The names a printf pattern gives: frame_names("eat%d.png", 1, 3) -> eat1.png … eat3.png."""
    try:
        names = [pattern % number for number in range(first, first + count)]
    except (TypeError, ValueError) as e:
        raise BakeError(
            label, f'"name" pattern {pattern!r} needs exactly one number ({e})'
        ) from None
    if len(set(names)) != len(names):
        raise BakeError(label, f'"name" pattern {pattern!r} gives the same name twice')
    if not all(name.endswith(".png") for name in names):
        raise BakeError(label, f'"name" pattern {pattern!r} must end in .png')
    return names


def sequence_inputs(seq_path):
    """The files a recipe reads (itself and its template), for the incremental bake."""
    recipe = load_json(seq_path)
    template = recipe.get("template") if isinstance(recipe, dict) else None
    folder = os.path.dirname(seq_path)
    return [seq_path] + ([os.path.join(folder, template)] if isinstance(template, str) else [])


def render_sequence(seq_path, label):
    """Frame name -> RGBA image for every frame of the recipe at `seq_path`."""
    recipe = load_object(seq_path, label, _KEYS)
    for key in ("template", "count", "name", "width", "height"):
        if key not in recipe:
            raise BakeError(label, f'missing "{key}"')
    count = whole_number(recipe, "count", label)
    first = whole_number(recipe, "first", label, minimum=0, default=1)
    width = whole_number(recipe, "width", label, maximum=4096)
    height = whole_number(recipe, "height", label, maximum=4096)
    params = recipe.get("params", {})
    if not isinstance(params, dict):
        raise BakeError(label, '"params" must be an object')
    names = frame_names(recipe["name"], first, count, label)
    template_path = os.path.join(os.path.dirname(seq_path), str(recipe["template"]))
    template_label = os.path.join(os.path.dirname(label), str(recipe["template"]))
    if not os.path.isfile(template_path):
        raise BakeError(label, f"template \"{recipe['template']}\" not found")
    with open(template_path, encoding="utf-8") as f:
        template = Template(f.read(), template_label)
    frames = {}
    for i, name in enumerate(names):
        variables = {
            **params,
            "i": i,
            "n": count,
            "t": i / (count - 1) if count > 1 else 0.0,
            "frame": first + i,
            "width": width,
            "height": height,
        }
        svg = template.render(variables).encode()
        frames[name] = images.rasterise_svg(
            svg, f"{template_label} (frame {name})", (width, height)
        )
    return frames
