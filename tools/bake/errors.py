"""The one kind of failure the bake reports: a source that cannot be baked, and why."""


class BakeError(Exception):
    """A malformed or unusable source. `path` names the file (as the user wrote it)."""

    def __init__(self, path, reason):
        super().__init__(f"{path}: {reason}")
        self.path = str(path)
        self.reason = reason

    def __reduce__(self):  # errors travel back from worker processes
        return BakeError, (self.path, self.reason)
