"""Installs the build into a scratch prefix and checks what a Linux desktop and a player get."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

ICON_SIZES = (48, 128, 256)


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise SystemExit(
            f"{' '.join(map(str, command))} exited with {result.returncode}:\n"
            f"{result.stdout}{result.stderr}"
        )
    return result


def check_icons(prefix):
    problems = []
    for size in ICON_SIZES:
        icon = prefix / f"share/icons/hicolor/{size}x{size}/apps/flatmate-dash.png"
        if not icon.is_file():
            problems.append(f"no icon {icon}")
            continue
        with Image.open(icon) as picture:
            if picture.size != (size, size):
                problems.append(f"{icon} is {picture.size}, not {size}x{size}")
            # A blank square would pass a size check: the portrait has ink in its middle.
            middle = picture.convert("RGBA").getpixel((size // 2, size // 2))
            if middle[3] == 0:
                problems.append(f"{icon} is empty in the middle")
    return problems


def play_installed(prefix, scratch):
    """The installed binary, started from elsewhere with no --assets, shows the title."""
    dump = scratch / "state.json"
    binary = prefix / "bin/flatmate-dash"
    env = {k: v for k, v in os.environ.items() if k not in ("XDG_DATA_HOME",)}
    env["HOME"] = str(scratch / "home")
    result = subprocess.run(
        [binary, "--headless", "--fixed-step", "--frames", "90", "--verbose"]
        + ["--dump-state", dump],
        cwd=scratch,
        env=env,
        capture_output=True,
        text=True,
        timeout=240,
    )
    if result.returncode != 0:
        return [f"the installed game exited with {result.returncode}:\n{result.stderr}"]
    state = json.loads(dump.read_text())
    problems = []
    expected_root = prefix / "share/flatmate-dash/assets"
    if Path(state["assetRoot"]).resolve() != expected_root.resolve():
        problems.append(f"the installed game read its assets from {state['assetRoot']}")
    if state["missingWidgets"]:
        problems.append(f"the installed game missed widgets {state['missingWidgets']}")
    missing = [line for line in result.stderr.splitlines() if "cannot" in line or "no " in line]
    if missing:
        problems.append("the installed game complained:\n" + "\n".join(missing))
    if not (scratch / "home/.local/share/flatmate-dash").is_dir():
        problems.append("the installed game kept no save under $HOME/.local/share")
    return problems


def main():
    parser = argparse.ArgumentParser()
    for option in ("--build", "--cmake", "--app-id", "--desktop-validate", "--appstreamcli"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="fd-install-") as scratch_name:
        scratch = Path(scratch_name)
        prefix = scratch / "prefix"
        run([args.cmake, "--install", args.build, "--prefix", prefix])
        desktop = prefix / "share/applications/flatmate-dash.desktop"
        metainfo = prefix / f"share/metainfo/{args.app_id}.metainfo.xml"
        problems = [f"not installed: {p}" for p in (desktop, metainfo) if not p.is_file()]
        if not problems:
            run([args.desktop_validate, desktop])
            run([args.appstreamcli, "validate", "--no-net", metainfo])
        problems += check_icons(prefix)
        problems += play_installed(prefix, scratch)
    if problems:
        print("\n".join(problems))
        return 1
    print("install ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
