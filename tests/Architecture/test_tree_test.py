#!/usr/bin/env python3
"""The test-tree check itself: each misplaced or misnamed file planted in a small tree is reported,
and the files the tree may hold are not."""
import os
import tempfile
import unittest

import test_tree

# The source folders of the small tree, and its test programs.
SOURCES = ["src/Engine/Core", "src/WordConnect/Demo/Scripts", "tools/author", "server/AccountServer/Auth"]
PROGRAMS = ["tests/Engine/Core", "tests/WordConnect/Demo/Scripts", "tests/tools/author", "tests/server/AccountServer",
            "tests/e2e/Soak", "tests/e2e/Storage"]

MISPLACED = [
    "tests/Engine/Core/EventTest.cpp",
    "tests/Engine/Core/Helper.h",
    "tests/Engine/Core/Fixture.cpp",
    "tests/EngineCore/EventTests.cpp",
    "tests/Screen/GridViewTests.cpp",
    "tests/WordConnect/Play/Support/ScreenFixture.h",
    "tests/tools/levels/CMakeLists.txt",
    "tests/server/AccountServer/Site/CsrfGuardTests.cpp",
    "tests/WordConnect/Demo/Scripts/golden/LevelTests.cpp",
    "tests/e2e/Soak/Player.cpp",
    "tests/WordConnect/ThemeTests.cpp",
    "tests/e2e/Mounts/FullDiskTests.cpp",
]

PLACED = [
    "tests/CMakeLists.txt",
    "tests/Engine/Core/EventTests.cpp",
    "tests/Engine/Core/CMakeLists.txt",
    "tests/Engine/Core/Support/Fixture.h",
    "tests/WordConnect/Demo/Scripts/Support/ScreenFixture.cpp",
    "tests/WordConnect/Demo/Scripts/golden/level.json",
    "tests/tools/author/AuthorToolTests.cpp",
    "tests/server/AccountServer/Auth/PasswordHasherTests.cpp",
    "tests/server/Support/ServerFixture.h",
    "tests/Support/TempFolder.h",
    "tests/Support/Browser/chromium.mjs",
    "tests/e2e/Soak/autoplay-all.sh",
    "tests/e2e/Storage/Support/StorageFixture.cpp",
    "tests/fuzz/fuzz_level_file.cpp",
    "tests/Architecture/test_tree.py",
]


class TestTreeTest(unittest.TestCase):
    def problems_with(self, path):
        with tempfile.TemporaryDirectory() as root:
            for folder in SOURCES:
                os.makedirs(os.path.join(root, folder))
            for folder in PROGRAMS:
                os.makedirs(os.path.join(root, folder), exist_ok=True)
                open(os.path.join(root, folder, "CMakeLists.txt"), "w").close()
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            open(os.path.join(root, path), "w").close()
            return test_tree.problems(root)

    def test_a_misplaced_or_misnamed_file_is_reported(self):
        for path in MISPLACED:
            with self.subTest(path=path):
                found = self.problems_with(path)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(path + ": "), found)

    def test_files_where_they_belong_pass(self):
        for path in PLACED:
            with self.subTest(path=path):
                self.assertEqual(self.problems_with(path), [])


if __name__ == "__main__":
    unittest.main()
