#!/usr/bin/env python3
"""Writes assets/Words/vi-words.json from words.tsv.

  build_words.py [--output PATH] [--check]

The asset depends on the source alone, so the same source always gives the same bytes.
--check builds in memory and exits 1 when the committed asset differs from that build.
"""
import argparse
import json
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = Path(__file__).with_name("words.tsv")
ASSET = ROOT / "assets" / "Words" / "vi-words.json"
LANGUAGE = "vi"
TAGS = ("A", "B", "X")


class SourceError(Exception):
    pass


def entry_problem(word, tag, previous):
    """Why a source entry is refused, or None."""
    if tag not in TAGS:
        return f"tag must be one of {', '.join(TAGS)}, not {tag!r}"
    if not word:
        return "empty word"
    if word != unicodedata.normalize("NFC", word):
        return f"{word!r} is not in NFC"
    if word != word.lower() or not word.isalpha():
        return f"{word!r} is not a lower-case word of letters only"
    if previous is not None and word == previous:
        return f"{word!r} is tagged twice"
    if previous is not None and word < previous:
        return f"{word!r} is out of order: entries are kept in code-point order"
    return None


def read_source(text, name=str(SOURCE)):
    """[(word, tag)] of the source text; a SourceError names the first bad line."""
    entries = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) not in (2, 3):
            raise SourceError(f"{name}:{number}: expected word, tag and an optional note separated by tabs")
        word, tag = fields[0], fields[1]
        problem = entry_problem(word, tag, entries[-1][0] if entries else None)
        if problem:
            raise SourceError(f"{name}:{number}: {problem}")
        entries.append((word, tag))
    return entries


def asset_text(entries):
    """The asset: the language, then each tag's words in code-point order, one word a line."""
    lines = ["{", f'  "Language": {json.dumps(LANGUAGE)},']
    for index, tag in enumerate(TAGS):
        words = [json.dumps(word, ensure_ascii=False) for word, word_tag in entries if word_tag == tag]
        closing = "]," if index < len(TAGS) - 1 else "]"
        lines.append(f'  "{tag}": [')
        lines.extend(f"    {word}," for word in words[:-1])
        lines.extend(f"    {word}" for word in words[-1:])
        lines.append(f"  {closing}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def build(source=SOURCE):
    return asset_text(read_source(source.read_text(encoding="utf-8"), str(source)))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--output", type=Path, default=ASSET)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    try:
        text = build()
    except SourceError as error:
        print(error, file=sys.stderr)
        return 2
    if args.check:
        if not args.output.exists() or args.output.read_bytes() != text.encode("utf-8"):
            print(f"{args.output} differs from a fresh build of {SOURCE}", file=sys.stderr)
            return 1
        return 0
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
