"""Rigs: a compact bone-and-keyframe description (`rig.json` + `parts/`) baked into the armature
format of docs/formats/armature.md plus the atlas of its parts."""
import json
import os

import atlas
import images
from errors import BakeError
from recipe_json import load_json

EASINGS = {
    "linear",
    "none",
    "sineIn",
    "sineOut",
    "sineInOut",
    "quadIn",
    "quadOut",
    "quadInOut",
    "backOut",
}
_RIG_KEYS = {"frameRate", "bones", "movements"}
_BONE_KEYS = {
    "name",
    "parent",
    "x",
    "y",
    "rotation",
    "scale",
    "scaleX",
    "scaleY",
    "z",
    "parts",
    "display",
    "pivot",
}
_MOVEMENT_KEYS = {"duration", "loop", "bones"}
_KEY_KEYS = {
    "frame",
    "x",
    "y",
    "rotation",
    "scale",
    "scaleX",
    "scaleY",
    "opacity",
    "display",
    "easing",
}


def _number(value, what, label):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise BakeError(label, f"{what} must be a number, not {value!r}")
    return value


def _check_keys(obj, allowed, what, label):
    if not isinstance(obj, dict):
        raise BakeError(label, f"{what} must be an object")
    unknown = set(obj) - allowed
    if unknown:
        raise BakeError(label, f"{what}: unknown keys {', '.join(sorted(unknown))}")


def frame_name(rig_name, part_file):
    """Sprite-frame name of a part: prefixed with the rig so frames of different rigs never clash."""
    return f"{rig_name}_{os.path.splitext(part_file)[0]}.png"


def _parents_first(bones, label):
    """Bones reordered so every parent comes before its children (stable otherwise)."""
    by_name = {}
    for bone in bones:
        if bone["name"] in by_name:
            raise BakeError(label, f"bone '{bone['name']}' is defined twice")
        by_name[bone["name"]] = bone
    for bone in bones:
        if bone["parent"] and bone["parent"] not in by_name:
            raise BakeError(label, f"bone '{bone['name']}': unknown parent '{bone['parent']}'")
    ordered, placed = [], set()
    while len(ordered) < len(bones):
        ready = [
            b
            for b in bones
            if b["name"] not in placed and (not b["parent"] or b["parent"] in placed)
        ]
        if not ready:
            stuck = sorted(b["name"] for b in bones if b["name"] not in placed)
            raise BakeError(label, f"bones {', '.join(stuck)} form a parent cycle")
        ordered += ready
        placed.update(b["name"] for b in ready)
    return ordered


def _bone(raw, rig_name, parts_dir, label):
    _check_keys(raw, _BONE_KEYS, "a bone", label)
    name = raw.get("name")
    if not isinstance(name, str) or not name:
        raise BakeError(label, f"a bone needs a name: {json.dumps(raw)[:60]}")
    where = f"bone '{name}'"
    parts = raw.get("parts", [])
    if not isinstance(parts, list) or not all(isinstance(p, str) for p in parts):
        raise BakeError(label, f'{where}: "parts" must be a list of file names')
    for part in parts:
        if not os.path.isfile(os.path.join(parts_dir, part)):
            raise BakeError(label, f"{where}: part file parts/{part} not found")
    display = raw.get("display", 0 if parts else -1)
    if display not in range(-1, len(parts)) or isinstance(display, bool):
        raise BakeError(label, f"{where}: display {display!r} is not -1 or an index into its parts")
    pivot = raw.get("pivot", [0.5, 0.5])
    if not (isinstance(pivot, list) and len(pivot) == 2):
        raise BakeError(label, f'{where}: "pivot" must be [x, y]')
    scale = _number(raw.get("scale", 1), f"{where}: scale", label)
    return {
        "name": name,
        "parent": raw.get("parent", "") or "",
        "x": _number(raw.get("x", 0), f"{where}: x", label),
        "y": _number(raw.get("y", 0), f"{where}: y", label),
        "rotation": _number(raw.get("rotation", 0), f"{where}: rotation", label),
        "scaleX": _number(raw.get("scaleX", scale), f"{where}: scaleX", label),
        "scaleY": _number(raw.get("scaleY", scale), f"{where}: scaleY", label),
        "z": _number(raw.get("z", 0), f"{where}: z", label),
        "displays": [frame_name(rig_name, p) for p in parts],
        "display": display,
        "pivotX": _number(pivot[0], f"{where}: pivot x", label),
        "pivotY": _number(pivot[1], f"{where}: pivot y", label),
        "_parts": parts,
    }


def _keyframe(raw, bone, where, label):
    _check_keys(raw, _KEY_KEYS, where, label)
    if "frame" not in raw:
        raise BakeError(label, f'{where}: a keyframe needs "frame"')
    out = {"frame": _number(raw["frame"], f"{where}: frame", label)}
    for key in ("x", "y", "rotation"):
        if key in raw:
            out[key] = _number(raw[key], f"{where}: {key}", label)
    if "scale" in raw:
        out["scaleX"] = out["scaleY"] = _number(raw["scale"], f"{where}: scale", label)
    for key in ("scaleX", "scaleY"):
        if key in raw:
            out[key] = _number(raw[key], f"{where}: {key}", label)
    if "opacity" in raw:
        opacity = _number(raw["opacity"], f"{where}: opacity", label)
        if not 0 <= opacity <= 255:
            raise BakeError(label, f"{where}: opacity {opacity} is outside 0–255")
        out["opacity"] = opacity
    if "display" in raw:
        out["display"] = _display_index(raw["display"], bone, where, label)
    if "easing" in raw:
        if raw["easing"] not in EASINGS:
            raise BakeError(
                label,
                f"{where}: unknown easing '{raw['easing']}' "
                f"(one of {', '.join(sorted(EASINGS))})",
            )
        out["easing"] = raw["easing"]
    return out


def _display_index(value, bone, where, label):
    if isinstance(value, str):
        if value not in bone["_parts"]:
            raise BakeError(label, f"{where}: display '{value}' is not one of the bone's parts")
        return bone["_parts"].index(value)
    if isinstance(value, bool) or value not in range(-1, len(bone["_parts"])):
        raise BakeError(label, f"{where}: display {value!r} is not -1 or an index into its parts")
    return value


def _movement(name, raw, bones, label):
    where = f"movement '{name}'"
    _check_keys(raw, _MOVEMENT_KEYS, where, label)
    duration = raw.get("duration")
    if isinstance(duration, bool) or not isinstance(duration, int) or duration < 1:
        raise BakeError(label, f'{where}: "duration" must be a whole number of frames ≥ 1')
    loop = raw.get("loop", True)
    if not isinstance(loop, bool):
        raise BakeError(label, f'{where}: "loop" must be true or false')
    tracks = raw.get("bones", {})
    if not isinstance(tracks, dict):
        raise BakeError(label, f'{where}: "bones" must be an object of bone -> keyframes')
    out_tracks = {}
    for bone_name, keys in tracks.items():
        if bone_name not in bones:
            raise BakeError(label, f"{where}: unknown bone '{bone_name}'")
        track_where = f"{where}, bone '{bone_name}'"
        if not isinstance(keys, list) or not keys:
            raise BakeError(label, f"{track_where}: keyframes must be a non-empty list")
        frames = [_keyframe(k, bones[bone_name], track_where, label) for k in keys]
        _check_timeline([k["frame"] for k in frames], duration, track_where, label)
        out_tracks[bone_name] = frames
    return {"name": name, "duration": duration, "loop": loop, "bones": out_tracks}


def _check_timeline(times, duration, where, label):
    if times[0] != 0:
        raise BakeError(label, f"{where}: the first keyframe is at {times[0]}, not 0")
    for before, after in zip(times, times[1:]):
        if after <= before:
            raise BakeError(label, f"{where}: keyframes not sorted ({after} after {before})")
    if times[-1] != duration:
        raise BakeError(
            label,
            f"{where}: the last keyframe is at {times[-1]}, not at the " f"duration {duration}",
        )


def read_rig(rig_dir, label):
    """Validates `rig_dir`/rig.json. Returns (armature document, {frame name: part path})."""
    rig_name = os.path.basename(rig_dir.rstrip("/"))[: -len(".rig")]
    rig_label = os.path.join(label, "rig.json")
    rig_path = os.path.join(rig_dir, "rig.json")
    if not os.path.isfile(rig_path):
        raise BakeError(label, "a rig folder needs rig.json")
    raw = load_json(rig_path, rig_label)
    _check_keys(raw, _RIG_KEYS, "the rig", rig_label)
    raw_bones = raw.get("bones")
    if not isinstance(raw_bones, list) or not raw_bones:
        raise BakeError(rig_label, '"bones" must be a non-empty list')
    parts_dir = os.path.join(rig_dir, "parts")
    bones = _parents_first([_bone(b, rig_name, parts_dir, rig_label) for b in raw_bones], rig_label)
    by_name = {b["name"]: b for b in bones}
    raw_movements = raw.get("movements", {})
    if not isinstance(raw_movements, dict):
        raise BakeError(rig_label, '"movements" must be an object of name -> movement')
    movements = [_movement(n, m, by_name, rig_label) for n, m in raw_movements.items()]
    parts = {}
    for bone in bones:
        for part in bone.pop("_parts"):
            parts[frame_name(rig_name, part)] = os.path.join(parts_dir, part)
    document = {
        "format": "flatmate-armature",
        "version": 1,
        "frameRate": _number(raw.get("frameRate", 60), "frameRate", rig_label),
        "atlases": [f"{rig_name}0.plist"],
        "armatures": [{"name": rig_name, "bones": bones, "movements": movements}],
    }
    return document, parts


def bake_rig(rig_dir, label, export_path):
    """Writes <Name>.ExportJson and the <Name>0 atlas of its parts next to it."""
    document, parts = read_rig(rig_dir, label)
    frames = {
        name: images.load_picture(path, os.path.join(label, "parts", os.path.basename(path)))
        for name, path in parts.items()
    }
    folder = os.path.dirname(export_path)
    rig_name = document["armatures"][0]["name"]
    if not frames:
        raise BakeError(label, "no bone has a part to show")
    atlas.write_atlas(frames, os.path.join(folder, f"{rig_name}0.plist"), label)
    images.write_bytes(json.dumps(document, indent=1, ensure_ascii=False) + "\n", export_path)
