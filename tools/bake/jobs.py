"""Running one job: the step that turns a source into its outputs. Runs in a worker process."""
import os

import atlas
import baked
import bmfont
import digits
import images
import passthrough
import rig
import sound
from errors import BakeError


def _picture(job, out):
    images.save_picture(images.load_picture(job.path, job.label), out[0])


def _atlas(job, out):
    atlas.bake_atlas_folder(job.path, job.label, out[0])


def _rig(job, out):
    rig.bake_rig(job.path, job.label, out[0])


def _sound(job, out):
    sound.bake_sound(job.path, job.label, out[0])


def _strip(job, out):
    digits.bake_strip(job.path, job.label, out[0])


def _copy(job, out):
    passthrough.copy(job.path, job.label, out[0])


_STEPS = {
    "picture": _picture,
    "atlas": _atlas,
    "rig": _rig,
    "sound": _sound,
    "strip": _strip,
    "copy": _copy,
}


def run(job, out_dir, root):
    """Bakes `job`; returns the output paths (relative to out_dir) it wrote. Any failure comes back
    as a BakeError naming the source."""
    out = [os.path.join(out_dir, o) for o in job.outputs]
    try:
        if job.kind == "font":
            pages = bmfont.bake_font(job.path, job.label, out[0], root)
            folder = os.path.dirname(job.outputs[0])
            written = [job.outputs[0]] + [os.path.join(folder, p) for p in pages]
        else:
            _STEPS[job.kind](job, out)
            written = list(job.outputs)
        return written + baked.bake_siblings(out_dir, written)
    except BakeError:
        raise
    except Exception as e:  # a tool or library failing on this source is still this source's error
        raise BakeError(job.label, f"{type(e).__name__}: {e}") from None
