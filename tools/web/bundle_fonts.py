#!/usr/bin/env python3
"""Copies the fonts the browser build bundles into OUT, from Debian's font packages.

Usage: bundle_fonts.py OUT SOURCE_FOLDER...

The desktop finds its fonts through fontconfig; the page carries them instead: Noto Sans
(fonts-noto-core) for the text, DejaVu Sans (fonts-dejavu-core) for the symbols Noto Sans lacks,
and the colour emoji (fonts-noto-color-emoji) cut down to the emoji the game's own texts use,
found in the sources and assets, since the whole font is larger than the rest of the game.
"""
import io
import pathlib
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NOTO = pathlib.Path("/usr/share/fonts/truetype/noto")
DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")
COPIED = [NOTO / f"NotoSans-{style}.ttf" for style in ("Regular", "Bold", "Italic", "BoldItalic")] + [
    DEJAVU / "DejaVuSans.ttf",
    DEJAVU / "DejaVuSans-Bold.ttf",
]
EMOJI = NOTO / "NotoColorEmoji.ttf"
TEXT_SUFFIXES = {".cpp", ".h", ".json"}
# Variation selectors and the joiner shape emoji sequences without being in the font's map.
SEQUENCE_MARKS = {0x200D, 0xFE0E, 0xFE0F}


def used_code_points(folders):
    points = set()
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                points.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x2000)
    return points


def write_emoji_subset(points, out):
    font = TTFont(EMOJI)
    emoji = {p for p in points if p in font.getBestCmap()} | SEQUENCE_MARKS
    options = subset.Options()
    options.layout_features = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(emoji))
    subsetter.subset(font)
    data = io.BytesIO()
    font.save(data)
    target = out / EMOJI.name
    if not target.exists() or target.read_bytes() != data.getvalue():
        target.write_bytes(data.getvalue())  # unchanged bytes keep the build from linking again
    return len(emoji - SEQUENCE_MARKS)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for font in COPIED:
        if not font.exists():
            sys.exit(f"bundle_fonts: {font} is missing (apt-get install fonts-noto-core fonts-dejavu-core)")
        target = out / font.name
        if not target.exists() or target.stat().st_mtime < font.stat().st_mtime:
            shutil.copy2(font, target)
    count = write_emoji_subset(used_code_points(sys.argv[2:]), out)
    print(f"bundle_fonts: {len(COPIED)} fonts and {count} emoji in {out}", file=sys.stderr)


if __name__ == "__main__":
    main()
