#!/usr/bin/env python3
"""The difficulty score of a level, from its answers alone (docs/difficulty.md explains the weights).

  difficulty.py table          the score of every shipped level, as the markdown table of the docs
  difficulty.py score WORD...  the score of a set of answers

The wheel is the smallest one that spells every answer: each letter as often as the answer that uses
it most, which is how the game builds it. Letters compare exactly: a, á and â are three letters.
"""
import json
import sys
import unicodedata
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets" / "Levels"
DICTIONARIES = ROOT / "assets" / "Dictionaries"
VOWELS = set("aăâeêioôơuưy")
# Points per unit of each measure; a band is BAND_WIDTH points wide.
WEIGHTS = {"letters": 2, "answers": 1, "spelled": 1 / 3, "vowels": 1, "marked": 1, "twins": 3}
BAND_WIDTH = 6


def base_letter(letter):
    """The letter without tone or vowel marks; đ is d with a stroke."""
    if letter == "đ":
        return "d"
    return unicodedata.normalize("NFD", letter)[0]


def wheel(words):
    need = Counter()
    for word in words:
        need |= Counter(word)
    return need


def twin_pairs(letters):
    """Pairs of distinct letters on the wheel that share a base letter (a with á, o with ô)."""
    by_base = Counter(base_letter(letter) for letter in set(letters))
    return sum(count * (count - 1) // 2 for count in by_base.values())


def measures(words):
    letters = wheel(words)
    distinct = set(letters)
    return {
        "letters": sum(letters.values()),
        "answers": len(words),
        "spelled": sum(len(word) for word in words),
        "vowels": sum(base_letter(letter) in VOWELS or letter in VOWELS for letter in distinct),
        "marked": sum(base_letter(letter) != letter for letter in distinct),
        "twins": twin_pairs(distinct),
    }


def score(words):
    """The weighted sum of the measures, rounded to a whole number."""
    return round(sum(WEIGHTS[name] * value for name, value in measures(words).items()))


def band(points):
    return points // BAND_WIDTH


def shipped_levels(levels=LEVELS, dictionaries=DICTIONARIES):
    """[(level number, [answer, ...])] of the level files, in play order."""
    result = []
    for path in sorted(levels.glob("level-*.json")):
        level = json.loads(path.read_text(encoding="utf-8"))
        dictionary = json.loads((dictionaries / f"{level['Dictionary']}.json").read_text(encoding="utf-8"))
        result.append((int(path.stem.split("-")[1]), [pair["Word"] for pair in dictionary["WordHintPairs"]]))
    return result


def table(levels):
    header = ["level", "wheel", "letters", "answers", "spelled", "vowels", "marked", "twins", "score", "band"]
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    for number, words in levels:
        values = measures(words)
        letters = "".join(sorted(wheel(words).elements()))
        points = score(words)
        row = [number, letters] + [values[name] for name in WEIGHTS] + [points, band(points)]
        lines.append("| " + " | ".join(map(str, row)) + " |")
    return "\n".join(lines)


def main(argv):
    if argv == ["table"]:
        print(table(shipped_levels()))
    elif len(argv) >= 2 and argv[0] == "score":
        words = [unicodedata.normalize("NFC", word) for word in argv[1:]]
        points = score(words)
        print(measures(words), "score", points, "band", band(points))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
