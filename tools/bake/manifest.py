"""The bake's memory: for every source, what it read (size, mtime, hash) and what it wrote, so an
unchanged tree costs only a walk and a stat per file."""
import glob
import hashlib
import json
import os


def file_hash(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def code_version():
    """A hash of the bake's own code: changing the bake re-bakes everything."""
    digest = hashlib.sha256()
    for path in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "*.py"))):
        with open(path, "rb") as f:
            digest.update(f.read())
    return digest.hexdigest()


def _stat(path):
    st = os.stat(path)
    return st.st_size, st.st_mtime_ns


class Manifest:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        # Beside the tree, not in it, so installing the tree never ships it.
        self.path = out_dir.rstrip(os.sep) + ".manifest.json"
        legacy = os.path.join(out_dir, ".bake-manifest.json")  # where early bakes kept it
        if os.path.exists(legacy):
            os.remove(legacy)
        self._dropped = {}
        try:
            with open(self.path, encoding="utf-8") as f:
                self.entries = json.load(f)["sources"]
        except (OSError, ValueError, KeyError, TypeError):
            self.entries = {}

    def is_fresh(self, job, code):
        entry = self.entries.get(job.source)
        if not entry or entry.get("code") != code or entry.get("kind") != job.kind:
            return False
        recorded = entry["inputs"]
        if sorted(recorded) != job.inputs:
            return False
        for path in job.inputs:
            try:
                size, mtime = _stat(path)
            except OSError:
                return False
            known_size, known_mtime, known_hash = recorded[path]
            if (size, mtime) != (known_size, known_mtime):
                if size != known_size or file_hash(path) != known_hash:
                    return False
                recorded[path] = [size, mtime, known_hash]  # touched, not changed
        return all(os.path.exists(os.path.join(self.out_dir, o)) for o in entry["outputs"])

    def outputs(self, source):
        return list(self.entries.get(source, {}).get("outputs", []))

    def sources(self):
        return set(self.entries)

    def replace(self, job, code, outputs):
        """Records a successful bake; the outputs it no longer writes are kept aside in
        dropped_outputs() for the caller to delete."""
        previous = set(self.outputs(job.source))
        self.entries[job.source] = {
            "kind": job.kind,
            "code": code,
            "inputs": {p: [*_stat(p), file_hash(p)] for p in job.inputs},
            "outputs": sorted(outputs),
        }
        self._dropped[job.source] = previous - set(outputs)

    def dropped_outputs(self, source):
        return self._dropped.get(source, set())

    def mark_failed(self, source):
        """Keeps the outputs on record (so they are still cleaned up later) but forces a retry."""
        if source in self.entries:
            self.entries[source]["code"] = ""

    def forget(self, source):
        self.entries.pop(source, None)

    def save(self):
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        temporary = self.path + ".part"
        with open(temporary, "w", encoding="utf-8") as f:
            json.dump({"version": 1, "sources": self.entries}, f, indent=1, sort_keys=True)
        os.replace(temporary, self.path)
