"""Armature poses computed from an ExportJson the way docs/formats/armature.md defines them: setup
pose plus keyframe offsets along the easing curves, through the bone parent chain."""
import math

import numpy as np

_BACK = 1.70158
EASINGS = {
    "linear": lambda p: p,
    "none": lambda p: 0.0,
    "sineIn": lambda p: 1 - math.cos(p * math.pi / 2),
    "sineOut": lambda p: math.sin(p * math.pi / 2),
    "sineInOut": lambda p: -0.5 * (math.cos(math.pi * p) - 1),
    "quadIn": lambda p: p * p,
    "quadOut": lambda p: -p * (p - 2),
    "quadInOut": lambda p: 2 * p * p if p < 0.5 else -1 + (4 - 2 * p) * p,
    "backOut": lambda p: (p - 1) ** 2 * ((_BACK + 1) * (p - 1) + _BACK) + 1,
}
_TWEENED = ("x", "y", "rotation", "scaleX", "scaleY", "opacity")


def _complete(keys, bone):
    """Keyframes with every field filled in: a field left out keeps the previous keyframe's value
    (the first keyframe's defaults: no offset, scale 1, opaque, the bone's setup display)."""
    values = {
        "x": 0,
        "y": 0,
        "rotation": 0,
        "scaleX": 1,
        "scaleY": 1,
        "opacity": 255,
        "display": bone["display"],
        "easing": "linear",
    }
    out = []
    for key in keys:
        values = {**values, "easing": "linear", **key}
        out.append(values)
    return out


def bone_offsets(track, bone, frame):
    """The keyframe values of one bone at `frame` (frames may be fractional)."""
    keys = _complete(track, bone)
    if frame <= keys[0]["frame"]:
        return keys[0]
    for before, after in zip(keys, keys[1:]):
        if before["frame"] <= frame < after["frame"]:
            p = (frame - before["frame"]) / (after["frame"] - before["frame"])
            eased = EASINGS.get(before["easing"], EASINGS["linear"])(p)
            mixed = {k: before[k] + (after[k] - before[k]) * eased for k in _TWEENED}
            mixed["display"] = before["display"]  # displays never tween
            return mixed
    return keys[-1]


def local_matrix(x, y, rotation, scale_x, scale_y):
    """Scale, then rotate (degrees clockwise, y up), then translate: a node's transform."""
    r = math.radians(rotation)
    c, s = math.cos(r), math.sin(r)
    return np.array(
        [[c * scale_x, s * scale_y, x], [-s * scale_x, c * scale_y, y], [0.0, 0.0, 1.0]]
    )


def pose(armature, movement, frame):
    """Draw list of the armature at `frame` of `movement` (None: the setup pose): tuples of
    (bone, world matrix, opacity 0–255, display frame name or None), in draw order."""
    tracks = movement["bones"] if movement else {}
    world = {}
    drawn = []
    for order, bone in enumerate(armature["bones"]):
        track = tracks.get(bone["name"])
        off = bone_offsets(track, bone, frame) if track else _complete([{}], bone)[0]
        matrix = local_matrix(
            bone["x"] + off["x"],
            bone["y"] + off["y"],
            bone["rotation"] + off["rotation"],
            bone["scaleX"] * off["scaleX"],
            bone["scaleY"] * off["scaleY"],
        )
        if bone["parent"]:
            matrix = world[bone["parent"]] @ matrix
        world[bone["name"]] = matrix
        display = int(off["display"])
        name = bone["displays"][display] if 0 <= display < len(bone["displays"]) else None
        drawn.append((bone["z"], order, bone, matrix, off["opacity"], name))
    drawn.sort(key=lambda d: (d[0], d[1]))
    return [d[2:] for d in drawn]


def display_corners(bone, matrix, size):
    """World positions of a display's four corners (size: the frame's source size)."""
    w, h = size
    left, bottom = -bone["pivotX"] * w, -bone["pivotY"] * h
    corners = np.array(
        [[left, bottom, 1], [left + w, bottom, 1], [left, bottom + h, 1], [left + w, bottom + h, 1]]
    ).T
    return (matrix @ corners)[:2].T
