#!/usr/bin/env python3
"""Writes assets/Dictionaries and assets/Levels from levels.tsv and stores each level's crossword layout.

  build_levels.py [--author PATH] [--only N...]

Every answer takes its clue from the clue bank (clues.tsv) and every level the palette of its
chapter (assets/Chapters/chapters.json). Hint counts and the expected time follow the size of the
level; scoring keeps the defaults. Layouts come from `wordconnect-author layout --best-of 200`
with a fixed seed per level, so the same source gives the same files. A level whose layout leaves
a word out is an error.
"""
import argparse
import json
import subprocess
import sys
import unicodedata
from collections import defaultdict
from pathlib import Path

import clues

ROOT = Path(__file__).resolve().parents[2]
SOURCE = Path(__file__).with_name("levels.tsv")
ASSETS = ROOT / "assets"
CHAPTERS = ASSETS / "Chapters" / "chapters.json"
DEFAULT_AUTHOR = ROOT / "build" / "release" / "tools" / "author" / "wordconnect-author"
LAYOUT_RUNS = 200

# Full bonus for an instant finish, half at the expected time, none at twice the expected time.
TIME_BONUS_CURVE = {"Keys": [
    {"Time": 0, "Value": 1, "InTangent": 0, "OutTangent": 0},
    {"Time": 1, "Value": 0.5, "InTangent": -0.75, "OutTangent": -0.75},
    {"Time": 2, "Value": 0, "InTangent": 0, "OutTangent": 0}]}


def read_levels(path=SOURCE):
    """{level number: [word, ...]} in file order."""
    levels = defaultdict(list)
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 or not fields[0].isdigit():
            sys.exit(f"{path}:{number}: expected level and word separated by a tab")
        levels[int(fields[0])].append(unicodedata.normalize("NFC", fields[1]))
    return dict(sorted(levels.items()))


def clued(words, bank):
    """[(word, clue)] with each clue from the bank; a word the bank lacks is an error."""
    missing = [word for word in words if word not in bank]
    if missing:
        sys.exit(f"{clues.SOURCE}: no clue for " + " ".join(missing))
    return [(word, bank[word]) for word in words]


def chapter_themes(path=CHAPTERS):
    """{level number: colour theme of its chapter}."""
    chapters = json.loads(path.read_text(encoding="utf-8"))["Chapters"]
    return {level: chapter["ColorTheme"] for chapter in chapters
            for level in range(chapter["FirstLevel"], chapter["LastLevel"] + 1)}


def asset_name(level):
    return f"level-{level:02d}"


def expected_seconds(pairs):
    """Ten seconds a word plus three a letter, rounded to five seconds."""
    seconds = 10 * len(pairs) + 3 * sum(len(word) for word, _ in pairs)
    return 5 * round(seconds / 5)


def level_json(level, pairs, theme):
    count = len(pairs)
    return {
        "GameName": f"Màn {level}",
        "ColorTheme": theme,
        "Dictionary": asset_name(level),
        "WordHintsAvailable": 1 + count // 5,
        "LetterHintsAvailable": 1 + count // 3,
        "DescriptionHintsAvailable": 1 + count // 4,
        "CompletionPointTimeCurve": TIME_BONUS_CURVE,
        "ExpectedTimeCompletion": expected_seconds(pairs),
        "MaxBonusTimeScore": 500,
        "ScorePerWordFound": 100,
        "StreakScoreIncrement": 20,
        "PrioritizeLongestWordHint": False,
    }


def write_json(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def write_dictionary(path, level, pairs):
    """One pair a line, so that a dictionary reads like the source list."""
    lines = [json.dumps({"Word": word, "Hint": clue}, ensure_ascii=False) for word, clue in pairs]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{"DictionaryName": "{asset_name(level)}",\n "WordHintPairs": [\n  '
                    + ",\n  ".join(lines) + "]}\n", encoding="utf-8")


def store_layout(author, level_file, seed):
    result = subprocess.run([str(author), "layout", str(level_file), "--best-of", str(LAYOUT_RUNS), "--seed", str(seed)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{level_file}: layout failed: {result.stderr.strip()}")
    summary = result.stdout.strip()
    print(summary)
    return "excluded" not in summary


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--author", type=Path, default=DEFAULT_AUTHOR)
    parser.add_argument("--only", type=int, nargs="+")
    options = parser.parse_args(argv)
    bank = {word: clue for _, word, clue in clues.read_bank()}
    themes = chapter_themes()
    unplaced = []
    for level, words in read_levels().items():
        if options.only and level not in options.only:
            continue
        pairs = clued(words, bank)
        write_dictionary(ASSETS / "Dictionaries" / f"{asset_name(level)}.json", level, pairs)
        level_file = ASSETS / "Levels" / f"{asset_name(level)}.json"
        write_json(level_file, level_json(level, pairs, themes[level]))
        if not store_layout(options.author, level_file, seed=level):
            unplaced.append(level)
    if unplaced:
        print("levels with words left out: " + ", ".join(map(str, unplaced)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
