#!/usr/bin/env python3
"""Content rules of the shipped levels, dictionaries and colour themes.

  level_content_test.py SOURCE_DIR
"""
import csv
import json
import re
import sys
import unicodedata
import unittest
from collections import Counter
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
LEVEL_COUNT = 60
MINIMUM_CONTRAST = 4.5
DEFAULT_SCORING = {"MaxBonusTimeScore": 500, "ScorePerWordFound": 100, "StreakScoreIncrement": 20,
                   "PrioritizeLongestWordHint": False}


def read_json(path):
    return json.loads(path.read_text(encoding="utf-8"))


def wheel_size(words):
    """Buttons of the smallest wheel that spells every word: each letter as often as one word needs it."""
    need = Counter()
    for word in words:
        need |= Counter(word)
    return sum(need.values())


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def alpha(colour):
    return int(colour[7:9], 16) if len(colour) == 9 else 255


class Assets:
    def __init__(self, root):
        self.root = root / "assets"
        self.levels = [read_json(self.root / "Levels" / f"level-{n:02d}.json") for n in range(1, LEVEL_COUNT + 1)]
        self.dictionaries = [read_json(self.root / "Dictionaries" / f"{level['Dictionary']}.json") for level in self.levels]
        self.themes = {path.stem: read_json(path) for path in (self.root / "Themes").glob("*.json")}

    def words(self, index):
        return [pair["Word"] for pair in self.dictionaries[index]["WordHintPairs"]]


ASSETS = None


class LevelFilesTest(unittest.TestCase):
    def test_exactly_the_sixty_level_files(self):
        names = sorted(path.name for path in (ASSETS.root / "Levels").glob("*.json"))
        self.assertEqual(names, [f"level-{n:02d}.json" for n in range(1, LEVEL_COUNT + 1)])

    def test_levels_are_distinct(self):
        word_sets = [frozenset(ASSETS.words(i)) for i in range(LEVEL_COUNT)]
        self.assertEqual(len(set(word_sets)), LEVEL_COUNT)
        self.assertEqual(len({level["Dictionary"] for level in ASSETS.levels}), LEVEL_COUNT)
        for i, words in enumerate(word_sets):
            for j, other in enumerate(word_sets):
                with self.subTest(level=i + 1, inside=j + 1):
                    self.assertFalse(i != j and words < other, "a level's words are all in another level")

    def test_every_word_is_placed_once(self):
        for i, level in enumerate(ASSETS.levels):
            with self.subTest(level=i + 1):
                placed = [vector["Word"] for vector in level.get("WordVectors", [])]
                self.assertCountEqual(placed, ASSETS.words(i))

    def test_scoring_keeps_the_defaults(self):
        for i, level in enumerate(ASSETS.levels):
            with self.subTest(level=i + 1):
                self.assertEqual({key: level.get(key, value) for key, value in DEFAULT_SCORING.items()}, DEFAULT_SCORING)


class WordsAndCluesTest(unittest.TestCase):
    def test_words_are_nfc_lower_case_letters(self):
        for i in range(LEVEL_COUNT):
            for word in ASSETS.words(i):
                with self.subTest(level=i + 1, word=word):
                    self.assertEqual(word, unicodedata.normalize("NFC", word))
                    self.assertEqual(word, word.lower())
                    # One UTF-16 unit per letter: the wheel's buttons hold one unit each.
                    self.assertTrue(all(letter.isalpha() and ord(letter) <= 0xFFFF for letter in word))

    def test_every_word_has_a_clue_without_the_word(self):
        for i, dictionary in enumerate(ASSETS.dictionaries):
            for pair in dictionary["WordHintPairs"]:
                clue = pair.get("Hint", "")
                with self.subTest(level=i + 1, word=pair["Word"]):
                    self.assertEqual(clue, unicodedata.normalize("NFC", clue))
                    self.assertTrue(clue.strip())
                    self.assertNotIn(pair["Word"], re.findall(r"\w+", clue.lower()))

    def test_dictionaries_match_the_source_list(self):
        source = SOURCE_DIR / "tools" / "levels" / "levels.tsv"
        rows = [row for row in csv.reader(source.read_text(encoding="utf-8").splitlines(), delimiter="\t")
                if row and not row[0].startswith("#")]
        for i, dictionary in enumerate(ASSETS.dictionaries):
            with self.subTest(level=i + 1):
                expected = [[str(i + 1), word, clue] for word, clue in
                            ((pair["Word"], pair["Hint"]) for pair in dictionary["WordHintPairs"])]
                self.assertEqual([row for row in rows if row[0] == str(i + 1)], expected)


class DifficultyTest(unittest.TestCase):
    def sizes(self):
        return [(len(ASSETS.words(i)), wheel_size(ASSETS.words(i))) for i in range(LEVEL_COUNT)]

    def test_first_level_is_three_words_on_three_letters(self):
        words = ASSETS.words(0)
        self.assertEqual((len(words), wheel_size(words)), (3, 3))
        self.assertTrue(all(len(word) <= 3 for word in words))

    def test_wheel_never_shrinks_and_ends_at_six_or_seven_letters(self):
        wheels = [wheel for _, wheel in self.sizes()]
        self.assertEqual(wheels, sorted(wheels))
        self.assertIn(wheels[-1], (6, 7))
        self.assertTrue(all(3 <= wheel <= 7 for wheel in wheels))

    def test_last_chapter_has_seven_or_more_words_and_longer_words(self):
        for i in range(LEVEL_COUNT - 6, LEVEL_COUNT):
            with self.subTest(level=i + 1):
                self.assertGreaterEqual(len(ASSETS.words(i)), 7)
        longest = [max(map(len, ASSETS.words(i))) for i in range(LEVEL_COUNT)]
        self.assertGreater(max(longest[-10:]), max(longest[:10]))

    def test_bigger_levels_never_get_less_time_or_fewer_hints(self):
        def size(i):
            words = ASSETS.words(i)
            return len(words), sum(map(len, words))

        def allowance(level):
            return (level["ExpectedTimeCompletion"], level.get("LetterHintsAvailable", 0),
                    level.get("WordHintsAvailable", 0), level.get("DescriptionHintsAvailable", 0))
        for i in range(LEVEL_COUNT):
            for j in range(LEVEL_COUNT):
                (words_i, letters_i), (words_j, letters_j) = size(i), size(j)
                if words_i >= words_j and letters_i >= letters_j:
                    with self.subTest(bigger=i + 1, smaller=j + 1):
                        self.assertTrue(all(a >= b for a, b in zip(allowance(ASSETS.levels[i]), allowance(ASSETS.levels[j]))))
        self.assertTrue(all(level["ExpectedTimeCompletion"] > 0 for level in ASSETS.levels))


class ThemesTest(unittest.TestCase):
    READABLE_PAIRS = [("FoundTileLetterColor", "FoundTileColor"), ("HintedTileLetterColor", "HintedTileColor"),
                      ("LetterInputLetterColor", "HighlightColor"), ("LetterInputLetterColor", "LightHighlightColor")]

    def test_standard_and_six_more(self):
        self.assertIn("Standard", ASSETS.themes)
        self.assertGreaterEqual(len(ASSETS.themes), 7)

    def test_letters_are_readable_on_their_tiles(self):
        for name, theme in ASSETS.themes.items():
            for letter, tile in self.READABLE_PAIRS:
                with self.subTest(theme=name, letter=letter):
                    self.assertEqual((alpha(theme[letter]), alpha(theme[tile])), (255, 255))
                    self.assertGreaterEqual(contrast(theme[letter], theme[tile]), MINIMUM_CONTRAST)

    def test_the_white_header_reads_on_the_background(self):
        for name, theme in ASSETS.themes.items():
            for background in ("BackgroundColor", "BackgroundGradientColor"):
                with self.subTest(theme=name, background=background):
                    self.assertGreaterEqual(contrast("#FFFFFFFF", theme[background]), MINIMUM_CONTRAST)

    def test_themes_come_in_chapters_and_all_are_used(self):
        assigned = [level["ColorTheme"] for level in ASSETS.levels]
        self.assertEqual(assigned[0], "Standard")
        chapters = [theme for n, theme in enumerate(assigned) if n == 0 or assigned[n - 1] != theme]
        self.assertEqual(len(chapters), len(set(chapters)), "a theme comes back after another chapter")
        self.assertEqual(set(assigned), set(ASSETS.themes))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        SOURCE_DIR = Path(sys.argv.pop(1))
    ASSETS = Assets(SOURCE_DIR)
    unittest.main()
