#!/usr/bin/env python3
"""Content rules of the shipped levels, dictionaries and colour themes.

  level_content_test.py SOURCE_DIR [AUTHOR_TOOL]

With the authoring tool, the game's built-in default theme (`wordconnect-author theme`) is held
to the same colour rules as the theme files.
"""
import csv
import json
import re
import subprocess
import sys
import unicodedata
import unittest
from collections import Counter
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
LEVEL_COUNT = 60
TEXT_CONTRAST = 4.5
SHAPE_CONTRAST = 3.0
WHITE = "#FFFFFFFF"
# The game's ink: the hint buttons' counts on their light badges.
INK = "#3B296BFF"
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


def channels(colour):
    """Red, green, blue and alpha of "#RRGGBB" or "#RRGGBBAA", from 0 to 1."""
    values = [int(colour[i:i + 2], 16) / 255 for i in range(1, len(colour), 2)]
    return values + [1.0] * (4 - len(values))


def over(front, back):
    """`front` drawn with its alpha on the opaque `back`."""
    *rgb, a = channels(front)
    return [a * f + (1 - a) * b for f, b in zip(rgb, channels(back)[:3])] + [1.0]


def luminance(rgba):
    """WCAG relative luminance."""
    def linear(value):
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(value) for value in rgba[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(front, back):
    """WCAG contrast ratio of `front` (drawn over `back`, as its alpha says) against `back`."""
    lighter, darker = sorted((luminance(over(front, back)), luminance(channels(back))), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def hex_colour(rgba):
    return "#" + "".join(f"{round(value * 255):02X}" for value in rgba)


def alpha(colour):
    return channels(colour)[3]


class Assets:
    def __init__(self, root):
        self.root = root / "assets"
        self.levels = [read_json(self.root / "Levels" / f"level-{n:02d}.json") for n in range(1, LEVEL_COUNT + 1)]
        self.dictionaries = [read_json(self.root / "Dictionaries" / f"{level['Dictionary']}.json") for level in self.levels]
        self.themes = {path.stem: read_json(path) for path in (self.root / "Themes").glob("*.json")}

    def words(self, index):
        return [pair["Word"] for pair in self.dictionaries[index]["WordHintPairs"]]


ASSETS = None
AUTHOR_TOOL = None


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


def backgrounds(theme):
    """What the screen shows behind its parts: the plain background and the gradient's opaque end."""
    return {"BackgroundColor": theme["BackgroundColor"], "BackgroundGradientColor": theme["BackgroundGradientColor"]}


def dotted_backgrounds(theme):
    """The backgrounds with a dot of the decorative pattern on them, the lightest place a text meets."""
    return {f"{name} with dots": hex_colour(over(theme["BackgroundElementsColor"], colour))
            for name, colour in backgrounds(theme).items()}


def text_pairs(theme):
    """(what, text colour, colour behind it) for every text the game screen draws in theme colours."""
    pairs = [("found letter", theme["FoundTileLetterColor"], theme["FoundTileColor"]),
             ("hinted letter", theme["HintedTileLetterColor"], theme["HintedTileColor"]),
             ("wheel letter", theme["LetterInputLetterColor"], theme["LightHighlightColor"]),
             # the counters, the spelled word, the selected wheel letter, the clue marker
             ("white on the accent", WHITE, theme["HighlightColor"]),
             ("hint count", INK, theme["LightHintButtonColor"])]
    # the top bar's title and time, the rewarded hint's status, the privacy link
    pairs += [(f"white on {name}", WHITE, colour) for name, colour in {**backgrounds(theme), **dotted_backgrounds(theme)}.items()]
    return pairs


def shape_pairs(theme):
    """(what, control colour, colour around it) for every control the game screen draws in theme colours."""
    pairs = [("shuffle button on the wheel", theme["HighlightColor"], theme["LightHighlightColor"])]
    for name, colour in backgrounds(theme).items():
        pairs += [(f"hint and pause buttons on {name}", theme["HintButtonColor"], colour),
                  (f"wheel on {name}", theme["LightHighlightColor"], colour),
                  (f"empty tile on {name}", theme["RegularTileColor"], colour)]
    return pairs


def default_theme():
    """The built-in default theme as `wordconnect-author theme` prints it; none without the tool."""
    if not AUTHOR_TOOL:
        return {}
    output = subprocess.run([AUTHOR_TOOL, "theme"], check=True, capture_output=True, text=True).stdout
    return {"built-in default": json.loads(output)}


class ThemesTest(unittest.TestCase):
    def all_themes(self):
        return {**ASSETS.themes, **default_theme()}

    def test_standard_and_six_more(self):
        self.assertIn("Standard", ASSETS.themes)
        self.assertGreaterEqual(len(ASSETS.themes), 7)

    def test_letter_tiles_and_backgrounds_are_opaque(self):
        for name, theme in self.all_themes().items():
            for key in ("FoundTileLetterColor", "FoundTileColor", "HintedTileLetterColor", "HintedTileColor",
                        "LetterInputLetterColor", "LightHighlightColor", "HighlightColor", "BackgroundColor",
                        "BackgroundGradientColor"):
                with self.subTest(theme=name, colour=key):
                    self.assertEqual(alpha(theme[key]), 1.0)

    def test_every_text_reads_on_what_lies_behind_it(self):
        for name, theme in self.all_themes().items():
            for what, text, behind in text_pairs(theme):
                with self.subTest(theme=name, text=what):
                    self.assertGreaterEqual(contrast(text, behind), TEXT_CONTRAST)

    def test_every_control_stands_out_from_its_surroundings(self):
        for name, theme in self.all_themes().items():
            for what, shape, around in shape_pairs(theme):
                with self.subTest(theme=name, control=what):
                    self.assertGreaterEqual(contrast(shape, around), SHAPE_CONTRAST)

    def test_the_rules_catch_white_on_the_old_accent(self):
        # The accent before it was darkened for white text: 1.9 : 1.
        self.assertLess(contrast(WHITE, "#F2B233FF"), 2.0)
        self.assertLess(contrast("#FFFFFF40", "#1E2A4AFF"), SHAPE_CONTRAST)

    def test_themes_come_in_chapters_and_all_are_used(self):
        assigned = [level["ColorTheme"] for level in ASSETS.levels]
        self.assertEqual(assigned[0], "Standard")
        chapters = [theme for n, theme in enumerate(assigned) if n == 0 or assigned[n - 1] != theme]
        self.assertEqual(len(chapters), len(set(chapters)), "a theme comes back after another chapter")
        self.assertEqual(set(assigned), set(ASSETS.themes))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        SOURCE_DIR = Path(sys.argv.pop(1))
    if len(sys.argv) > 1:
        AUTHOR_TOOL = sys.argv.pop(1)
    ASSETS = Assets(SOURCE_DIR)
    unittest.main()
