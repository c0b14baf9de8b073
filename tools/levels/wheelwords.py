#!/usr/bin/env python3
"""Candidate search for level words: which answer words (tag A) of the word list share a small wheel.

  wheelwords.py sub SEED            words spellable from the letters of SEED
  wheelwords.py seeds LEN MIN       seeds of LEN letters with at least MIN spellable words
  wheelwords.py wheel WORD...       the wheel (smallest letter multiset) of the given words
  wheelwords.py place WORD...       how often random crossword layouts place every word

The placement check mimics the layout generator's rules only to screen word sets quickly;
the stored layouts come from `wordconnect-author layout`.
"""
import random
import sys
import unicodedata
from collections import Counter

import clues

WORD_LIST = "/usr/share/hunspell/vi_VN.dic"


def load_words(path=WORD_LIST):
    """Lower-case single words of the hunspell list, NFC, without affix flags."""
    with open(path, encoding="utf-8") as source:
        lines = source.read().splitlines()[1:]
    words = []
    for line in lines:
        word = unicodedata.normalize("NFC", line.split("/")[0].strip())
        if word and word == word.lower() and word.isalpha():
            words.append(word)
    return sorted(set(words))


def wheel_of(words):
    """Letters in first-use order, each as often as the word that uses it most."""
    wheel = list(words[0])
    for word in words[1:]:
        for letter, need in Counter(word).items():
            missing = need - wheel.count(letter)
            wheel.extend([letter] * max(0, missing))
    return wheel


def spellable(word, letters):
    have = Counter(letters)
    return all(have[letter] >= need for letter, need in Counter(word).items())


def sub_words(seed, words, min_length=2):
    return [w for w in words if len(w) >= min_length and spellable(w, seed)]


def cells(origin, is_down, length):
    x, y = origin
    return [(x, y - i) if is_down else (x + i, y) for i in range(length)]


def zone(word_cells):
    occupied = set(word_cells)
    ring = set()
    for x, y in word_cells:
        ring.update({(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)})
    return ring - occupied


def first_placement(word, placed):
    """First crossing of word over a placed word that touches no other word, or None."""
    for other, other_cells, other_down in placed:
        for i, cell in enumerate(other_cells):
            for j, letter in enumerate(word):
                if letter.upper() != other[i].upper():
                    continue
                is_down = not other_down
                origin = (cell[0], cell[1] + j) if is_down else (cell[0] - j, cell[1])
                candidate = cells(origin, is_down, len(word))
                taken = set(candidate)
                clash = any(
                    (zone(q_cells) | set(q_cells)) & taken
                    for q, q_cells, _ in placed if q_cells is not other_cells)
                if not clash:
                    return candidate, is_down
    return None


def random_layout(words, rng, attempt_limit=10):
    """Number of words one random generator run places."""
    first = rng.randrange(len(words))
    first_down = rng.random() <= 0.5
    placed = [(words[first], cells((0, 0), first_down, len(words[first])), first_down)]
    fails = {w: 0 for i, w in enumerate(words) if i != first}
    cycle = 0
    while fails and cycle < attempt_limit:
        ready = [w for w, count in fails.items() if count <= cycle]
        if not ready:
            cycle += 1
            continue
        word = ready[rng.randrange(len(ready))]
        found = first_placement(word, placed)
        if found:
            placed.append((word, found[0], found[1]))
            del fails[word]
        else:
            fails[word] += 1
    return len(placed)


def placement_rate(words, trials=300, seed=1):
    rng = random.Random(seed)
    return sum(random_layout(words, rng) == len(words) for _ in range(trials)) / trials


def main(argv):
    words = clues.answer_words()
    if len(argv) >= 2 and argv[0] == "sub":
        for seed in argv[1:]:
            found = sorted(sub_words(seed, words), key=lambda w: (-len(w), w))
            print(seed, len(found), " ".join(found))
    elif len(argv) == 3 and argv[0] == "seeds":
        length, minimum = int(argv[1]), int(argv[2])
        ranked = []
        for seed in words:
            if len(seed) == length:
                found = sub_words(seed, words)
                if len(found) >= minimum:
                    ranked.append((len(found), seed, found))
        for count, seed, found in sorted(ranked, reverse=True):
            print(count, seed, " ".join(sorted(found, key=lambda w: (-len(w), w))))
    elif len(argv) >= 2 and argv[0] == "wheel":
        print("".join(wheel_of(argv[1:])), len(wheel_of(argv[1:])))
    elif len(argv) >= 2 and argv[0] == "place":
        print(f"{placement_rate(argv[1:]):.2f}")
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
