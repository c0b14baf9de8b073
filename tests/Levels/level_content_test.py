#!/usr/bin/env python3
"""The content gate of the shipped levels: answers, clues, difficulty, chapters and colour themes.

  level_content_test.py SOURCE_DIR [AUTHOR_TOOL]

The gate's rules are functions that list the problems of a campaign (levels and chapters), so the
same rules pass the shipped assets and refuse the purpose-made bad levels of BadLevelsTest. With
the authoring tool, the game's built-in default theme (`wordconnect-author theme`) is held to the
same colour rules as the theme files.
"""
import dataclasses
import json
import statistics
import subprocess
import sys
import unicodedata
import unittest
from collections import Counter
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
LEVEL_COUNT = 60
CHAPTER_LENGTH = 9
TEXT_CONTRAST = 4.5
SHAPE_CONTRAST = 3.0
WHITE = "#FFFFFFFF"
# The game's ink: the hint buttons' counts on their light badges.
INK = "#3B296BFF"
DEFAULT_SCORING = {"MaxBonusTimeScore": 500, "ScorePerWordFound": 100, "StreakScoreIncrement": 20,
                   "PrioritizeLongestWordHint": False}


def read_json(path):
    return json.loads(path.read_text(encoding="utf-8"))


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



# The clue bank and the difficulty score, from tools/levels of the source tree.
clues = None
difficulty = None


def load_tools(root):
    global clues, difficulty
    sys.path.insert(0, str(root / "tools" / "levels"))
    import clues as clue_bank
    import difficulty as score
    clues, difficulty = clue_bank, score


@dataclasses.dataclass
class Level:
    number: int
    pairs: list          # [(answer, clue)]
    theme: str = ""

    @property
    def words(self):
        return [word for word, _ in self.pairs]


@dataclasses.dataclass
class Campaign:
    levels: list         # [Level] in play order
    chapters: list       # [{"Name", "FirstLevel", "LastLevel", "ColorTheme"}] as in chapters.json

    def chapter_levels(self):
        """[(chapter, [Level])] in play order."""
        by_number = {level.number: level for level in self.levels}
        return [(chapter, [by_number[n] for n in range(chapter["FirstLevel"], chapter["LastLevel"] + 1) if n in by_number])
                for chapter in self.chapters]


def answer_problems(campaign, answer_words):
    """Every answer an answer word of at least two letters, none in two levels."""
    problems, first_level = [], {}
    for level in campaign.levels:
        for word in level.words:
            if word not in answer_words:
                problems.append(f"level {level.number}: {word} is not an answer word (tag A) of the word list")
            if len(word) < 2:
                problems.append(f"level {level.number}: {word} has fewer than two letters")
            if word in first_level:
                problems.append(f"level {level.number}: {word} is an answer of level {first_level[word]} already")
            first_level.setdefault(word, level.number)
    return problems


def clue_problems(campaign, spelling):
    """Each clue sound on its own (the bank's rules) and free of every answer of its level."""
    problems = []
    for level in campaign.levels:
        for word, clue in level.pairs:
            problem = clues.clue_problem(word, clue, spelling)
            if problem:
                problems.append(f"level {level.number}: the clue of {word}: {problem}")
            syllables = clues.syllables(clue)
            for other in level.words:
                if other != word and other in syllables:
                    problems.append(f"level {level.number}: the clue of {word} holds {other}, another answer")
    return problems


def difficulty_problems(campaign):
    """The score never falls by more than one band between neighbours; each chapter above the last."""
    problems = []
    for before, after in zip(campaign.levels, campaign.levels[1:]):
        fall = difficulty.band(difficulty.score(before.words)) - difficulty.band(difficulty.score(after.words))
        if fall > 1:
            problems.append(f"level {after.number}: the difficulty falls by {fall} bands after level {before.number}")
    means = [(chapter["Name"], statistics.mean(difficulty.score(level.words) for level in levels))
             for chapter, levels in campaign.chapter_levels() if levels]
    for (_, before), (name, after) in zip(means, means[1:]):
        if after <= before:
            problems.append(f"chapter {name}: its mean difficulty {after:.1f} is not above the chapter before ({before:.1f})")
    return problems


def twin_levels(levels):
    return [level for level in levels if difficulty.measures(level.words)["twins"]]


def twin_problems(campaign):
    """Marked twins (a with á) come from the second chapter on, in every later chapter and in most of the last."""
    problems = []
    chapters = campaign.chapter_levels()
    for index, (chapter, levels) in enumerate(chapters):
        twins = twin_levels(levels)
        if index == 0:
            problems += [f"level {level.number}: a marked twin in the first chapter" for level in twins]
        elif not twins:
            problems.append(f"chapter {chapter['Name']}: no level with a marked twin")
        if index == len(chapters) - 1 and 2 * len(twins) <= len(levels):
            problems.append(f"chapter {chapter['Name']}: only {len(twins)} of its {len(levels)} levels have a marked twin")
    return problems


def chapter_problems(campaign, theme_names, chapter_length=CHAPTER_LENGTH):
    """Named chapters of nine levels (the last shorter) in order, each in a palette of its own."""
    problems = []
    expected_first = 1
    for index, chapter in enumerate(campaign.chapters):
        name, first, last = chapter["Name"], chapter["FirstLevel"], chapter["LastLevel"]
        length = last - first + 1
        if not name.strip():
            problems.append(f"chapter {index + 1}: no name")
        if first != expected_first:
            problems.append(f"chapter {name}: starts at level {first}, not {expected_first}")
        is_last = index == len(campaign.chapters) - 1
        if length != chapter_length and not (is_last and 0 < length < chapter_length):
            problems.append(f"chapter {name}: {length} levels")
        if chapter["ColorTheme"] not in theme_names:
            problems.append(f"chapter {name}: no theme file {chapter['ColorTheme']}")
        expected_first = last + 1
    if expected_first != len(campaign.levels) + 1:
        problems.append(f"the chapters end at level {expected_first - 1} of {len(campaign.levels)}")
    palettes = [chapter["ColorTheme"] for chapter in campaign.chapters]
    if len(set(palettes)) != len(palettes):
        problems.append("two chapters share a palette")
    names = [chapter["Name"] for chapter in campaign.chapters]
    if len(set(names)) != len(names):
        problems.append("two chapters share a name")
    for chapter, levels in campaign.chapter_levels():
        for level in levels:
            if level.theme != chapter["ColorTheme"]:
                problems.append(f"level {level.number}: palette {level.theme}, not its chapter's {chapter['ColorTheme']}")
    return problems


def gate_problems(campaign, answer_words, spelling, theme_names):
    return (answer_problems(campaign, answer_words) + clue_problems(campaign, spelling) + difficulty_problems(campaign)
            + twin_problems(campaign) + chapter_problems(campaign, theme_names))


class Assets:
    def __init__(self, root):
        self.root = root / "assets"
        self.levels = [read_json(self.root / "Levels" / f"level-{n:02d}.json") for n in range(1, LEVEL_COUNT + 1)]
        self.dictionaries = [read_json(self.root / "Dictionaries" / f"{level['Dictionary']}.json") for level in self.levels]
        self.themes = {path.stem: read_json(path) for path in (self.root / "Themes").glob("*.json")}
        self.chapters = read_json(self.root / "Chapters" / "chapters.json")["Chapters"]
        self.answer_words = set(read_json(self.root / "Words" / "vi-words.json")["A"])
        self.spelling = clues.hunspell_syllables()

    def words(self, index):
        return [pair["Word"] for pair in self.dictionaries[index]["WordHintPairs"]]

    def campaign(self):
        levels = [Level(n + 1, [(pair["Word"], pair.get("Hint", "")) for pair in dictionary["WordHintPairs"]], level.get("ColorTheme", ""))
                  for n, (level, dictionary) in enumerate(zip(self.levels, self.dictionaries))]
        return Campaign(levels, [dict(chapter) for chapter in self.chapters])

    def gate(self, campaign):
        return gate_problems(campaign, self.answer_words, self.spelling, set(self.themes))


ASSETS = None
AUTHOR_TOOL = None


class LevelFilesTest(unittest.TestCase):
    def test_exactly_the_sixty_level_files(self):
        names = sorted(path.name for path in (ASSETS.root / "Levels").glob("*.json"))
        self.assertEqual(names, [f"level-{n:02d}.json" for n in range(1, LEVEL_COUNT + 1)])
        self.assertEqual(len({level["Dictionary"] for level in ASSETS.levels}), LEVEL_COUNT)

    def test_every_word_is_placed_once(self):
        for i, level in enumerate(ASSETS.levels):
            with self.subTest(level=i + 1):
                placed = [vector["Word"] for vector in level.get("WordVectors", [])]
                self.assertCountEqual(placed, ASSETS.words(i))

    def test_scoring_keeps_the_defaults(self):
        for i, level in enumerate(ASSETS.levels):
            with self.subTest(level=i + 1):
                self.assertEqual({key: level.get(key, value) for key, value in DEFAULT_SCORING.items()}, DEFAULT_SCORING)

    def test_words_are_nfc_lower_case_letters(self):
        for i in range(LEVEL_COUNT):
            for word in ASSETS.words(i):
                with self.subTest(level=i + 1, word=word):
                    self.assertEqual(word, unicodedata.normalize("NFC", word))
                    self.assertEqual(word, word.lower())
                    # One UTF-16 unit per letter: the wheel's buttons hold one unit each.
                    self.assertTrue(all(letter.isalpha() and ord(letter) <= 0xFFFF for letter in word))

    def test_dictionaries_are_the_source_list_with_the_banks_clues(self):
        source = SOURCE_DIR / "tools" / "levels" / "levels.tsv"
        rows = [line.split("\t") for line in source.read_text(encoding="utf-8").splitlines()
                if line.strip() and not line.startswith("#")]
        bank = {word: clue for _, word, clue in clues.read_bank()}
        for i, dictionary in enumerate(ASSETS.dictionaries):
            with self.subTest(level=i + 1):
                pairs = [(pair["Word"], pair["Hint"]) for pair in dictionary["WordHintPairs"]]
                self.assertEqual([(word, bank.get(word)) for level, word in rows if level == str(i + 1)], pairs)


class ClueBankTest(unittest.TestCase):
    def test_every_answer_word_has_one_sound_clue(self):
        problems = clues.bank_problems(clues.read_bank(), clues.answer_words(), ASSETS.spelling)
        self.assertEqual(problems, [])

    def test_the_games_clue_asset_is_the_bank(self):
        asset = ASSETS.root / "Words" / "vi-clues.json"
        self.assertEqual(asset.read_text(encoding="utf-8"), clues.asset_text(clues.read_bank()),
                         "tools/levels/clues.py asset writes it anew from clues.tsv")
        entries = [(entry["Word"], entry["Clue"]) for entry in read_json(asset)["Clues"]]
        self.assertEqual(entries, [(word, clue) for _, word, clue in clues.read_bank()])

    def test_the_bank_refuses_faulty_clues(self):
        cases = [("mèo", "Con mèo hay bắt chuột", "holds the word itself"),
                 ("mèo", "Con vật nuôi hay bắt chuột, thích ăn pizza", "not in the spelling list: pizza"),
                 ("mèo", "Con vật nuôi <b>hay</b> bắt chuột", "unexpected characters"),
                 ("mèo", "Con vật nuôi kêu “meo meo”, hay bắt chuột, rất sợ chó, thích ăn cá", "longer than"),
                 ("mèo", " Con vật nuôi hay bắt chuột", "stray spaces"),
                 ("mèo", "", "empty")]
        for word, clue, problem in cases:
            with self.subTest(clue=clue):
                self.assertIn(problem, clues.clue_problem(word, clue, ASSETS.spelling) or "")
        self.assertIsNone(clues.clue_problem("toang", "Mở ___ cửa", ASSETS.spelling))
        entries = [(1, "chó", "Con vật nuôi hay bắt chuột"), (2, "mèo", "Con vật nuôi hay bắt chuột"),
                   (3, "cá", "Con vật bơi dưới nước"), (4, "bò", "Con vật ăn cỏ")]
        self.assertEqual(clues.bank_problems(entries, ["cá", "chó", "mèo", "gà"], ASSETS.spelling),
                         ["2: mèo: the same clue as chó", "3: 'cá' is out of the word list's order or repeated",
                          "4: 'bò' is not an answer word", "no clue for gà"])


class GateTest(unittest.TestCase):
    def test_the_shipped_levels_pass_the_gate(self):
        self.assertEqual(ASSETS.gate(ASSETS.campaign()), [])

    def test_the_difficulty_table_in_the_docs_is_current(self):
        docs = (SOURCE_DIR / "docs" / "difficulty.md").read_text(encoding="utf-8")
        table = difficulty.table([(level.number, level.words) for level in ASSETS.campaign().levels])
        self.assertIn(table, docs, "docs/difficulty.md is stale: paste `tools/levels/difficulty.py table` into it")

    def test_first_level_is_three_words_on_three_letters(self):
        words = ASSETS.words(0)
        self.assertEqual((len(words), difficulty.measures(words)["letters"]), (3, 3))
        self.assertTrue(all(len(word) <= 3 for word in words))

    def test_wheels_grow_from_three_letters_to_seven_by_chapters(self):
        chapters = ASSETS.campaign().chapter_levels()
        smallest = [min(difficulty.measures(level.words)["letters"] for level in levels) for _, levels in chapters]
        self.assertEqual(smallest, sorted(smallest))
        self.assertEqual((smallest[0], smallest[-1]), (3, 7))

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


def with_level(campaign, number, words, clue_of=None):
    """The campaign with level `number` holding `words`, each clued from the bank unless clue_of says."""
    bank = {word: clue for _, word, clue in clues.read_bank()}
    clue_of = clue_of or {}
    levels = [dataclasses.replace(level, pairs=[(word, clue_of.get(word, bank.get(word, "Một từ"))) for word in words])
              if level.number == number else level for level in campaign.levels]
    return Campaign(levels, campaign.chapters)


def with_chapter(campaign, index, **changes):
    chapters = [dict(chapter, **changes) if i == index else chapter for i, chapter in enumerate(campaign.chapters)]
    return Campaign(campaign.levels, chapters)


def with_palette(campaign, number, theme):
    return Campaign([dataclasses.replace(level, theme=theme) if level.number == number else level for level in campaign.levels],
                    campaign.chapters)


class BadLevelsTest(unittest.TestCase):
    """Purpose-made bad levels dropped into the shipped campaign: the gate names each fault."""

    def cases(self, shipped):
        return [
            ("a one-letter answer inside a longer word",
             with_level(shipped, 5, ["ông", "ngô", "ôn", "ô"]), "level 5: ô has fewer than two letters"),
            ("a function word as an answer",
             with_level(shipped, 19, ["nai", "đai", "đan", "nay"]), "level 19: nay is not an answer word"),
            ("a word that is not in the list",
             with_level(shipped, 20, ["mít", "tổ", "tím", "mịt"]), "level 20: mịt is not an answer word"),
            ("the same answer in two levels",
             with_level(shipped, 47, ["giống", "gối", "tối", "nối", "nốt", "tin", "tám"]), "level 47: tám is an answer of level 1 already"),
            ("a clue holding its own word",
             with_level(shipped, 12, ["cua", "cá", "cau", "cáu"], {"cáu": "Cáu kỉnh, bực bội"}), "the clue of cáu: holds the word itself"),
            ("a clue holding another answer of the level",
             with_level(shipped, 24, ["chồi", "chồn", "chi", "hồn", "nồi", "cây"], {"chồi": "Mầm non mới nhú trên cây"}),
             "level 24: the clue of chồi holds cây, another answer"),
            ("a clue with a word outside the spelling list",
             with_level(shipped, 29, ["cam", "cay", "chay", "ham", "may"], {"cay": "Có vị nóng như ớt, như sốt chili"}),
             "not in the spelling list: chili"),
            ("a clue too long for the panel",
             with_level(shipped, 30, ["miến", "nếm", "tiến", "mến", "nết"],
                        {"miến": "Sợi trong, dai, làm từ bột dong, nấu với lươn, với gà, với cua, ăn rất ngon"}), "longer than"),
            ("a tiny level after a hard one",
             with_level(shipped, 45, ["ma", "mù"]), "level 45: the difficulty falls by"),
            ("a marked twin in the first chapter",
             with_level(shipped, 3, ["bò", "bó", "bọ"]), "level 3: a marked twin in the first chapter"),
            ("a last chapter mostly without marked twins",
             with_level(with_level(with_level(shipped, 56, ["lương", "lưng", "lươn"]),
                                   57, ["tháp", "pháo", "tháo", "phá"]), 58, ["xanh", "xinh", "xin"]),
             "chapter Đường xa: only"),
            ("a level in another chapter's palette", with_palette(shipped, 20, "Ocean"), "level 20: palette Ocean"),
            ("a chapter of ten levels", with_chapter(with_chapter(shipped, 0, LastLevel=10), 1, FirstLevel=11),
             "chapter Gia đình: 10 levels"),
            ("a chapter without a name", with_chapter(shipped, 2, Name=" "), "chapter 3: no name"),
            ("a palette with no theme file", with_chapter(shipped, 4, ColorTheme="Lotos"), "no theme file Lotos"),
        ]

    def test_the_gate_refuses_each_bad_level(self):
        shipped = ASSETS.campaign()
        for what, campaign, expected in self.cases(shipped):
            with self.subTest(what):
                problems = ASSETS.gate(campaign)
                self.assertTrue(any(expected in problem for problem in problems), problems)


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

    def test_the_built_in_default_is_the_standard_theme(self):
        if not default_theme():
            self.skipTest("no authoring tool")
        built_in, standard = default_theme()["built-in default"], ASSETS.themes["Standard"]
        self.assertEqual(built_in.keys(), standard.keys())
        for key, value in standard.items():
            with self.subTest(member=key):
                self.assertEqual(built_in[key] if key == "Name" else channels(built_in[key]),
                                 value if key == "Name" else channels(value))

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


if __name__ == "__main__":
    if len(sys.argv) > 1:
        SOURCE_DIR = Path(sys.argv.pop(1))
    if len(sys.argv) > 1:
        AUTHOR_TOOL = sys.argv.pop(1)
    load_tools(SOURCE_DIR)
    ASSETS = Assets(SOURCE_DIR)
    unittest.main()
