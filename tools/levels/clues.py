#!/usr/bin/env python3
"""The clue bank: one reviewed clue for every answer word of the word list.

  clues.py check         lists every problem of clues.tsv (exit 1 when there is one)
  clues.py asset         writes the bank as the game's asset, assets/Words/vi-clues.json

clues.tsv holds one line a word: word, tab, clue, in the word list's order. The levels take their
clues from it when they are built, and the daily puzzle at run time from the asset, which holds
the same entries in the same order. A clue is short Vietnamese that a phone panel shows whole; "___" stands for the word
in a set phrase ("Mở ___ cửa").
"""
import json
import re
import sys
import unicodedata
from pathlib import Path

SOURCE = Path(__file__).with_name("clues.tsv")
ASSET = Path(__file__).resolve().parents[2] / "assets" / "Words" / "vi-clues.json"
WORD_LIST = Path(__file__).resolve().parents[1] / "words" / "words.tsv"
HUNSPELL_LIST = Path("/usr/share/hunspell/vi_VN.dic")
MAX_CLUE_LENGTH = 60
BLANK = "___"
# Besides letters, digits, spaces and the blank, a clue holds only ordinary punctuation.
PUNCTUATION = set(",.;:!?()“”\"'-–/")
SYLLABLE = re.compile(r"[^\W\d_]+")


def syllables(text):
    """The lower-case syllables of a text; hyphens, digits and the blank separate them."""
    return SYLLABLE.findall(unicodedata.normalize("NFC", text).lower())


def hunspell_syllables(path=HUNSPELL_LIST):
    """Every entry of the spelling list, lower case: a clue may use names and capitals too."""
    lines = path.read_text(encoding="utf-8").splitlines()[1:]
    return {unicodedata.normalize("NFC", line.split("/")[0].strip()).lower() for line in lines if line.strip()}


def answer_words(path=WORD_LIST):
    """The `A` words of the word list, in its order."""
    words = []
    for line in path.read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if not line.startswith("#") and len(fields) >= 2 and fields[1] == "A":
            words.append(fields[0])
    return words


def read_bank(path=SOURCE):
    """[(line number, word, clue)] of the bank, comments and blank lines left out."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            word, _, clue = line.partition("\t")
            entries.append((number, word, clue))
    return entries


def clue_problem(word, clue, spelling):
    """Why a clue cannot stand for word, or None. spelling is the set of known syllables."""
    if clue != unicodedata.normalize("NFC", clue):
        return "not NFC"
    if not clue or clue != clue.strip() or "  " in clue:
        return "empty, or stray spaces"
    if len(clue) > MAX_CLUE_LENGTH:
        return f"longer than {MAX_CLUE_LENGTH} characters"
    stray = {c for c in clue.replace(BLANK, " ") if not (c.isalpha() or c.isdigit() or c == " " or c in PUNCTUATION)}
    if stray:
        return "unexpected characters " + "".join(sorted(stray))
    found = syllables(clue)
    if word in found:
        return "holds the word itself"
    unknown = sorted({s for s in found if s not in spelling})
    if unknown:
        return "not in the spelling list: " + " ".join(unknown)
    return None


def bank_problems(entries, answers, spelling):
    """Every problem of the bank: a clue per answer word, in order, each clue sound and used once."""
    problems = []
    order = {word: index for index, word in enumerate(answers)}
    seen_clues = {}
    previous = -1
    for number, word, clue in entries:
        if word not in order:
            problems.append(f"{number}: {word!r} is not an answer word")
            continue
        if order[word] <= previous:
            problems.append(f"{number}: {word!r} is out of the word list's order or repeated")
        previous = max(previous, order[word])
        problem = clue_problem(word, clue, spelling)
        if problem:
            problems.append(f"{number}: {word}: {problem}")
        if clue in seen_clues:
            problems.append(f"{number}: {word}: the same clue as {seen_clues[clue]}")
        seen_clues.setdefault(clue, word)
    missing = sorted(set(answers) - {word for _, word, _ in entries}, key=order.get)
    if missing:
        problems.append("no clue for " + " ".join(missing))
    return problems


def asset_text(entries):
    """The bank as the asset's JSON: one entry a line, so that the asset reads like the source."""
    lines = [json.dumps({"Word": word, "Clue": clue}, ensure_ascii=False) for _, word, clue in entries]
    return '{"Language": "vi",\n "Clues": [\n  ' + ",\n  ".join(lines) + "]}\n"


def main(argv):
    if argv == ["asset"]:
        ASSET.write_text(asset_text(read_bank()), encoding="utf-8")
        return 0
    if argv != ["check"]:
        print(__doc__, file=sys.stderr)
        return 2
    problems = bank_problems(read_bank(), answer_words(), hunspell_syllables())
    for problem in problems:
        print(f"{SOURCE.name}:{problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
