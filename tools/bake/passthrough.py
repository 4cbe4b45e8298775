"""Files copied as they are, after a check that they parse, so a broken layout or map fails the
bake instead of the game."""
import json
import os
import shutil
import xml.etree.ElementTree as ET

from PIL import Image

from errors import BakeError

COPIED = (".json", ".tmx", ".tsx", ".plist", ".png", ".jpg", ".ogg", ".mp3", ".fnt", ".ExportJson")
_JSON = (".json", ".ExportJson")
_XML = (".tmx", ".tsx", ".plist")
_PICTURES = (".png", ".jpg")


def check(path, label):
    if path.endswith(_JSON):
        try:
            with open(path, encoding="utf-8") as f:
                json.load(f)
        except (json.JSONDecodeError, UnicodeDecodeError) as e:
            raise BakeError(label, f"not valid JSON ({e})") from None
    elif path.endswith(_XML):
        try:
            ET.parse(path)
        except ET.ParseError as e:
            raise BakeError(label, f"not well-formed XML ({e})") from None
    elif path.endswith(_PICTURES):
        try:
            with Image.open(path) as image:
                image.verify()
        except Exception as e:  # PIL raises many kinds for damaged files
            raise BakeError(label, f"not a readable picture ({e})") from None


def copy(path, label, out_path):
    check(path, label)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    shutil.copyfile(path, out_path + ".part")
    os.replace(out_path + ".part", out_path)
