#!/usr/bin/env python3
"""The curated word list: its source against hunspell-vi and the levels, and its built asset.

  word_list_test.py SOURCE_DIR
"""
import json
import sys
import tempfile
import unicodedata
import unittest
from collections import Counter
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[3]
HUNSPELL_LIST = Path("/usr/share/hunspell/vi_VN.dic")

build_words = None
wheelwords = None


def load_tools(root):
    global build_words, wheelwords
    sys.path[:0] = [str(root / "tools" / "words"), str(root / "tools" / "levels")]
    import build_words as words_module
    import wheelwords as levels_module
    build_words, wheelwords = words_module, levels_module


def source_entries():
    return build_words.read_source(build_words.SOURCE.read_text(encoding="utf-8"))


def answers():
    rows = (line.split("\t") for line in
            (SOURCE_DIR / "tools" / "levels" / "levels.tsv").read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#"))
    return {unicodedata.normalize("NFC", row[1]) for row in rows}


class SourceTest(unittest.TestCase):
    def test_every_entry_is_an_nfc_lower_case_word(self):
        for word, _ in source_entries():
            with self.subTest(word=word):
                self.assertEqual(word, unicodedata.normalize("NFC", word))
                self.assertEqual(word, word.lower())
                # One UTF-16 unit per letter, as the wheel's buttons hold.
                self.assertTrue(word.isalpha() and all(ord(letter) <= 0xFFFF for letter in word))

    def test_tags_exactly_the_lower_case_hunspell_words_once_each(self):
        self.assertTrue(HUNSPELL_LIST.exists(), "hunspell-vi is missing: run scripts/setup.sh")
        words = [word for word, _ in source_entries()]
        self.assertEqual([word for word, count in Counter(words).items() if count > 1], [])
        hunspell = set(wheelwords.load_words(str(HUNSPELL_LIST)))
        self.assertEqual(sorted(set(words) - hunspell), [], "tagged but not in hunspell-vi")
        self.assertEqual(sorted(hunspell - set(words)), [], "in hunspell-vi but not tagged")

    def test_no_level_answer_is_rejected(self):
        tags = dict(source_entries())
        for word in sorted(answers()):
            with self.subTest(word=word):
                self.assertIn(tags.get(word), ("A", "B"))

    def test_bad_entries_are_refused_with_their_line(self):
        cases = [
            ("mèo\tA\nchó\tC\n", "tag must be one of"),
            ("mèo A\n", "separated by tabs"),
            ("me\u0300o\tA\n", "not in NFC"),
            ("Mèo\tA\n", "not a lower-case word"),
            ("mèo con\tA\n", "not a lower-case word"),
            ("mèo\tA\nmèo\tB\n", "tagged twice"),
            ("mèo\tA\nchó\tA\n", "out of order"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaisesRegex(build_words.SourceError, rf"^test\.tsv:\d+: .*{message}"):
                    build_words.read_source("# comment\n" + text, "test.tsv")

    def test_notes_and_comments_are_left_out(self):
        entries = build_words.read_source("# heading\n\nchó\tA\nmèo\tB\tnote\n", "test.tsv")
        self.assertEqual(entries, [("chó", "A"), ("mèo", "B")])


class AssetTest(unittest.TestCase):
    def test_two_builds_give_the_same_bytes_and_the_committed_asset(self):
        with tempfile.TemporaryDirectory() as folder:
            first, second = Path(folder) / "first.json", Path(folder) / "second.json"
            for output in (first, second):
                self.assertEqual(build_words.main(["--output", str(output)]), 0)
            self.assertEqual(first.read_bytes(), second.read_bytes())
            self.assertEqual(build_words.ASSET.read_bytes(), first.read_bytes(),
                             "assets/Words/vi-words.json is stale: run tools/words/build_words.py")

    def test_asset_lists_each_tag_sorted_by_utf16_units(self):
        asset = json.loads(build_words.ASSET.read_text(encoding="utf-8"))
        self.assertEqual(list(asset), ["Language", "A", "B", "X"])
        self.assertEqual(asset["Language"], "vi")
        by_tag = {tag: [word for word, word_tag in source_entries() if word_tag == tag] for tag in "ABX"}
        for tag in "ABX":
            with self.subTest(tag=tag):
                self.assertEqual(asset[tag], by_tag[tag])
                # The game compares UTF-16 strings: that order must be the stored one.
                self.assertEqual(asset[tag], sorted(asset[tag], key=lambda word: word.encode("utf-16-be")))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        SOURCE_DIR = Path(sys.argv.pop(1))
    load_tools(SOURCE_DIR)
    unittest.main()
