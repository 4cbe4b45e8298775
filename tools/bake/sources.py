"""Reading the source tree: which source becomes which outputs, and which files it reads."""
import os
from dataclasses import dataclass

import bmfont
import passthrough
import sequence
from errors import BakeError

IGNORED = (".md", ".txt")
PICTURE_SUFFIXES = (".png.svg", ".jpg.svg")
SOUND_SUFFIXES = (".ogg.sound", ".mp3.sound")


@dataclass
class Job:
    kind: str  # picture, atlas, rig, sound, font, strip or copy
    source: str  # path relative to the source tree: the manifest key
    label: str  # the path shown in messages (relative to the repository root)
    path: str  # absolute path of the source file or folder
    inputs: list  # absolute paths of every file the job reads
    outputs: list  # output paths relative to the output tree, known before baking


def ignored(name):
    return name.startswith(".") or name.endswith(IGNORED)


def _files_in(folder):
    return sorted(
        os.path.join(folder, f)
        for f in os.listdir(folder)
        if os.path.isfile(os.path.join(folder, f)) and not ignored(f)
    )


def _folder_job(kind, rel, path, label):
    base, name = os.path.dirname(rel), os.path.basename(rel)
    if kind == "atlas":
        stem = name[: -len(".atlas")]
        outputs = [f"{stem}.plist", f"{stem}.png"]
        inputs = _files_in(path)
        for seq in (p for p in inputs if p.endswith(".seq.json")):
            try:
                inputs += sequence.sequence_inputs(seq)[1:]
            except BakeError:
                pass  # the bake step reports the broken recipe with its reason
    else:
        stem = name[: -len(".rig")]
        outputs = [f"{stem}.ExportJson", f"{stem}0.plist", f"{stem}0.png"]
        parts = os.path.join(path, "parts")
        inputs = _files_in(path) + (_files_in(parts) if os.path.isdir(parts) else [])
    return Job(
        kind, rel, label, path, sorted(set(inputs)), [os.path.join(base, o) for o in outputs]
    )


def _file_job(rel, path, label, root):
    """The job for one file, None for notes, or a BakeError for a file of unknown kind."""
    name = os.path.basename(rel)
    if ignored(name):
        return None
    if name.endswith(PICTURE_SUFFIXES):
        return Job("picture", rel, label, path, [path], [rel[: -len(".svg")]])
    if name.endswith(SOUND_SUFFIXES):
        return Job("sound", rel, label, path, [path], [rel[: -len(".sound")]])
    if name.endswith(".fnt.json"):
        stem = rel[: -len(".fnt.json")]
        return Job(
            "font", rel, label, path, bmfont.font_inputs(path, root), [stem + ".fnt", stem + ".png"]
        )
    if name.endswith(".png.digits.json"):
        return Job("strip", rel, label, path, [path], [rel[: -len(".digits.json")]])
    if name.endswith(passthrough.COPIED):
        return Job("copy", rel, label, path, [path], [rel])
    if name.endswith(".svg"):
        raise BakeError(
            label,
            "an SVG outside an atlas or rig must be named <name>.png.svg or " "<name>.jpg.svg",
        )
    raise BakeError(label, "unknown kind of source (see docs/assets.md)")


def plan(src, root):
    """All jobs for the tree under `src`, and the errors found while reading it."""
    jobs, errors = [], []
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        rel_folder = os.path.relpath(folder, src)
        for d in list(dirs):
            path = os.path.join(folder, d)
            rel = os.path.normpath(os.path.join(rel_folder, d))
            if ignored(d):
                dirs.remove(d)
            elif d.endswith((".atlas", ".rig")):
                dirs.remove(d)
                jobs.append(
                    _folder_job(
                        "atlas" if d.endswith(".atlas") else "rig",
                        rel,
                        path,
                        os.path.relpath(path, root),
                    )
                )
        for f in sorted(files):
            path = os.path.join(folder, f)
            try:
                job = _file_job(
                    os.path.normpath(os.path.join(rel_folder, f)),
                    path,
                    os.path.relpath(path, root),
                    root,
                )
            except BakeError as e:
                errors.append(e)
                continue
            if job:
                jobs.append(job)
    return _without_clashes(jobs, errors)


def _without_clashes(jobs, errors):
    """Drops jobs that would write an output another source already writes."""
    owner, kept = {}, []
    for job in jobs:
        clash = next((o for o in job.outputs if o in owner), None)
        if clash:
            errors.append(
                BakeError(
                    job.label, f"writes {clash}, which {owner[clash].label} " f"already writes"
                )
            )
            continue
        owner.update((o, job) for o in job.outputs)
        kept.append(job)
    return kept, errors
