#!/usr/bin/env python3
"""The asset bake: turns the sources under --src into the runtime asset tree under --out.

Incremental (unchanged sources are skipped, outputs of deleted sources removed), deterministic, and
parallel. Exits with 1 after printing `bake: error: <file>: <reason>` for every source that failed.
Source conventions: docs/assets.md."""
import argparse
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

import jobs as steps
import manifest as manifests
import sources
from errors import BakeError

# Slow kinds first so the pool stays busy to the end.
_COST = {"font": 0, "rig": 1, "atlas": 2, "sound": 3, "picture": 4, "strip": 5, "copy": 6}


def _arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, help="the asset sources (assets/)")
    parser.add_argument("--out", required=True, help="the runtime asset tree to write")
    parser.add_argument("--root", help="the repository root (default: the parent of --src)")
    parser.add_argument("-j", "--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--force", action="store_true", help="re-bake every source")
    return parser.parse_args(argv)


def _run_all(todo, out_dir, root, workers):
    """Yields (job, outputs or BakeError) for every job."""
    if workers <= 1 or len(todo) <= 1:
        for job in todo:
            yield job, _attempt(job, out_dir, root)
        return
    with ProcessPoolExecutor(max_workers=workers) as pool:
        futures = [(job, pool.submit(_attempt, job, out_dir, root)) for job in todo]
        for job, future in futures:
            yield job, future.result()


def _attempt(job, out_dir, root):
    try:
        return steps.run(job, out_dir, root)
    except BakeError as e:
        return e


def _remove(out_dir, rel):
    path = os.path.join(out_dir, rel)
    if os.path.exists(path):
        os.remove(path)
    folder = os.path.dirname(path)
    while folder != out_dir and os.path.isdir(folder) and not os.listdir(folder):
        os.rmdir(folder)
        folder = os.path.dirname(folder)


def bake(src, out, root=None, workers=1, force=False):
    """Bakes the tree. Returns (counts dict, errors list)."""
    src, out = os.path.abspath(src), os.path.abspath(out)
    root = os.path.abspath(root or os.path.dirname(src))
    jobs, errors = sources.plan(src, root)
    record = manifests.Manifest(out)
    code = manifests.code_version()
    todo = [j for j in jobs if force or not record.is_fresh(j, code)]
    todo.sort(key=lambda j: (_COST[j.kind], j.source))
    counts = {"baked": 0, "unchanged": len(jobs) - len(todo), "removed": 0}
    for job, result in _run_all(todo, out, root, workers):
        if isinstance(result, BakeError):
            errors.append(result)
            record.mark_failed(job.source)
            continue
        record.replace(job, code, result)
        counts["baked"] += 1
    # Outputs no source writes any more; a path another source now writes (a renamed source) stays.
    claimed = {o for j in jobs for o in j.outputs + record.outputs(j.source)}
    for gone in record.sources() - {j.source for j in jobs}:
        for old in set(record.outputs(gone)) - claimed:
            _remove(out, old)
            counts["removed"] += 1
        record.forget(gone)
    for job in jobs:
        for old in record.dropped_outputs(job.source) - claimed:
            _remove(out, old)
    record.save()
    return counts, sorted(errors, key=lambda e: e.path)


def main(argv=None):
    args = _arguments(argv)
    started = time.monotonic()
    counts, errors = bake(args.src, args.out, args.root, args.jobs, args.force)
    for error in errors:
        print(f"bake: error: {error.path}: {error.reason}", file=sys.stderr)
    print(
        f"bake: {counts['baked']} baked, {counts['unchanged']} unchanged, "
        f"{counts['removed']} removed, {len(errors)} failed "
        f"({time.monotonic() - started:.2f} s)"
    )
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
