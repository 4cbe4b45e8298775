"""Reading the JSON recipes of the bake (atlas options, sequences, fonts, digit strips) with
messages that name the file and the key at fault."""
import json

from errors import BakeError


def load_json(path, label=None):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (json.JSONDecodeError, UnicodeDecodeError) as e:
        raise BakeError(label or path, f"not valid JSON ({e})") from None


def load_object(path, label, allowed_keys):
    """A JSON object that uses no key outside `allowed_keys` (a typo is an error, not a default)."""
    recipe = load_json(path, label)
    if not isinstance(recipe, dict):
        raise BakeError(label, "must be a JSON object")
    unknown = set(recipe) - set(allowed_keys)
    if unknown:
        raise BakeError(label, f"unknown keys: {', '.join(sorted(unknown))}")
    return recipe


def whole_number(recipe, key, label, minimum=1, maximum=None, default=None):
    """recipe[key] (or `default`) as an int within minimum … maximum."""
    value = recipe.get(key, default)
    if (
        isinstance(value, bool)
        or not isinstance(value, int)
        or value < minimum
        or (maximum is not None and value > maximum)
    ):
        bounds = f"{minimum} … {maximum}" if maximum is not None else f"at least {minimum}"
        raise BakeError(label, f'"{key}" must be a whole number, {bounds}, not {value!r}')
    return value
