"""Sounds: a recipe rendered by the synthesiser, then encoded as Ogg Vorbis or MP3."""
import os
import shutil
import subprocess
import tempfile
import wave
import zlib

import numpy as np

import recipe as recipes
import synth
from errors import BakeError


def write_wav(samples, path):
    pcm = np.clip(np.round(samples * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(synth.RATE)
        f.writeframes(pcm.tobytes())


def _encode(wav_path, out_path, label):
    if out_path.endswith(".ogg"):
        # A serial number derived from the name instead of a random one keeps the file identical.
        serial = zlib.crc32(os.path.basename(out_path).encode())
        command = ["oggenc", "-Q", "-q", "4", "-s", str(serial), "-o", out_path, wav_path]
    else:
        command = ["lame", "--quiet", "-b", "128", "--noreplaygain", wav_path, out_path]
    run = subprocess.run(command, capture_output=True)
    if run.returncode != 0:
        raise BakeError(
            label, f"{command[0]} failed: {run.stderr.decode(errors='replace').strip()}"
        )


def bake_sound(source_path, label, out_path):
    with open(source_path, encoding="utf-8") as f:
        parsed = recipes.parse_recipe(f.read(), label)
    samples = synth.render(parsed, label)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="bake-sound-") as work:
        wav_path = os.path.join(work, "sound.wav")
        write_wav(samples, wav_path)
        encoded = os.path.join(work, os.path.basename(out_path))
        _encode(wav_path, encoded, label)
        shutil.move(encoded, out_path + ".part")
    os.replace(out_path + ".part", out_path)
