#!/usr/bin/env python3
"""Loudness of the baked sounds, measured with sox, and the bounds a game's mix keeps.

Music (a looping recipe) sits at MUSIC_RMS_DB overall; an effect's loudness is the RMS of its
loudest 50 ms (from sox's decoding of the file), and the effects stay within EFFECT_SPREAD_DB of their median so
no pick-up drowns another. Every file peaks at or below PEAK_DB and has no DC offset.

Run: soundlevels.py ASSETS_SOURCES BAKED_ASSETS   (prints the table of docs/sound-levels.md)
"""
import os
import statistics
import subprocess
import sys

import numpy as np

MUSIC_RMS_DB = (-20.0, -18.0)
EFFECT_SPREAD_DB = 3.0
PEAK_DB = -1.0
DC_MAX = 0.001  # of full scale: 60 dB down, inaudible
WINDOW = 0.05  # seconds


def _db(value):
    return round(20 * np.log10(max(value, 1e-10)), 2)


def loudest_window_db(path):
    """The RMS of the loudest 50 ms of the file, in dB of full scale (sox's own window figure is
    not usable: it skips the stretches of short files)."""
    run = subprocess.run(
        ["sox", path, "-t", "f32", "-c", "1", "-r", "44100", "-"], capture_output=True, check=True
    )
    samples = np.frombuffer(run.stdout, dtype="<f4").astype(np.float64)
    width = int(WINDOW * 44100)
    if len(samples) <= width:
        return _db(np.sqrt(np.mean(samples * samples)))
    energy = np.concatenate(([0.0], np.cumsum(samples * samples)))
    return _db(np.sqrt(np.max(energy[width:] - energy[:-width]) / width))


def measure(path):
    """sox's statistics of one file: rms, window (RMS of the loudest 50 ms), peak (dBFS), dc."""
    run = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True)
    fields = {}
    for line in run.stderr.splitlines():
        name, _, value = line.rpartition(" ")
        fields[" ".join(name.split())] = value
    return {
        "rms": float(fields["RMS lev dB"]),
        "window": loudest_window_db(path),
        "peak": float(fields["Pk lev dB"]),
        "dc": float(fields["DC offset"]),
    }


def is_music(recipe_path):
    with open(recipe_path, encoding="utf-8") as f:
        return any(line.split("#", 1)[0].split() == ["loop", "yes"] for line in f)


def sounds(sources, baked):
    """(name, is music, measurement) of every sound recipe under sources/music, by name."""
    folder = os.path.join(sources, "music")
    out = []
    for recipe in sorted(os.listdir(folder)):
        if recipe.endswith(".sound"):
            name = recipe[: -len(".sound")]
            music = is_music(os.path.join(folder, recipe))
            out.append((name, music, measure(os.path.join(baked, "music", name))))
    return out


def faults(measured):
    """What breaks the bounds, one sentence per fault; empty when the mix is right."""
    found = []
    effects = [m["window"] for _, music, m in measured if not music]
    median = statistics.median(effects) if effects else 0.0
    for name, music, m in measured:
        if m["peak"] > PEAK_DB:
            found.append(f"{name} peaks at {m['peak']} dBFS (at most {PEAK_DB})")
        if abs(m["dc"]) > DC_MAX:
            found.append(f"{name} sits {m['dc']} off zero (at most {DC_MAX})")
        if music and not MUSIC_RMS_DB[0] <= m["rms"] <= MUSIC_RMS_DB[1]:
            found.append(
                f"{name} plays at {m['rms']} dB RMS (music: {MUSIC_RMS_DB[0]} … {MUSIC_RMS_DB[1]})"
            )
        if not music and abs(m["window"] - median) > EFFECT_SPREAD_DB:
            found.append(
                f"{name} is {m['window'] - median:+.1f} dB from the effects' median "
                f"{median} (within ±{EFFECT_SPREAD_DB})"
            )
    return found


def table(measured):
    rows = [
        "| file | kind | RMS dB | loudest 50 ms dB | peak dBFS | DC |",
        "|---|---|---|---|---|---|",
    ]
    for name, music, m in measured:
        kind = "music" if music else "effect"
        rows.append(
            f"| music/{name} | {kind} | {m['rms']} | {m['window']} | {m['peak']} | {m['dc']} |"
        )
    return "\n".join(rows)


if __name__ == "__main__":
    measured = sounds(sys.argv[1], sys.argv[2])
    print(table(measured))
    for fault in faults(measured):
        print("fault:", fault)
