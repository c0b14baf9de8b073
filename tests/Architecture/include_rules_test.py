#!/usr/bin/env python3
"""The include-rule check itself: each forbidden edge planted in a small tree is reported, and the
includes the layers may make are not."""
import os
import tempfile
import unittest

import include_rules

# A small tree: the files that exist, so that relative includes resolve.
TREE = [
    "src/Engine/Core/Object.h",
    "src/Engine/UI/Image.h",
    "src/Platform/Json.h",
    "src/Platform/PlayerPrefs.h",
    "src/Progress/ProgressRules.h",
    "src/Render/OffscreenBackend.h",
    "src/WordConnect/Runtime/Scripts/WordConnectManager.h",
    "src/WordConnect/Runtime/Scripts/DataScripts/WordList.h",
    "src/WordConnect/Daily/DailyDate.h",
    "tools/author/ArgumentParser.h",
]
SHARED = {"Engine/Core/Text.h", "Platform/Json.h", "Progress/ProgressRules.h"}
# A pure library in a folder of the game beside files that are not part of it, and one on top of it.
CONTENT = "src/WordConnect/Runtime/Scripts/DataScripts/"
PURE = [
    include_rules.PureLibrary("level_content", {CONTENT + "WordList.h", CONTENT + "Planted.cpp"},
                              {"WordConnect/Runtime/Scripts/DataScripts/WordList.h", "Engine/Core/Text.h", "Platform/Json.h"}),
    include_rules.PureLibrary("wordconnect_daily", {"src/WordConnect/Daily/DailyDate.h", "src/WordConnect/Daily/Planted.cpp"},
                              {"WordConnect/Daily/DailyDate.h", "WordConnect/Runtime/Scripts/DataScripts/WordList.h",
                               "Engine/Core/Text.h"}),
]

FORBIDDEN = [
    ("src/Engine/Core/Planted.cpp", '"WordConnect/Runtime/Scripts/WordConnectManager.h"'),
    ("src/Engine/Core/Planted.cpp", '"Engine/UI/Image.h"'),
    ("src/Engine/Core/Planted.cpp", '"../../Platform/Json.h"'),
    ("src/Engine/UI/Planted.h", '"Platform/Json.h"'),
    ("src/Platform/Planted.cpp", '"Progress/ProgressRules.h"'),
    ("src/Platform/Planted.cpp", '"Render/OffscreenBackend.h"'),
    ("src/WordConnect/Demo/Scripts/Planted.cpp", "<SDL.h>"),
    ("src/WordConnect/Demo/Scripts/Planted.cpp", "<SDL2/SDL_ttf.h>"),
    ("src/WordConnect/Demo/Scripts/Planted.cpp", '"Render/OffscreenBackend.h"'),
    ("src/WordConnect/Demo/Scripts/Planted.cpp", '"Scenes/DemoPortraitScene.h"'),
    ("src/Scenes/Planted.cpp", '"Render/OffscreenBackend.h"'),
    ("src/Scenes/Planted.cpp", '"App/GameApp.h"'),
    ("server/AccountServer/Planted.cpp", '"Platform/PlayerPrefs.h"'),
    ("server/AccountServer/Planted.cpp", '"Engine/Core/Object.h"'),
    ("server/AccountServer/Planted.cpp", '"Progress/ProgressStore.h"'),
    ("tools/author/Planted.cpp", '"Render/OffscreenBackend.h"'),
    ("tests/Screen/Planted.cpp", "<SDL.h>"),
    (CONTENT + "Planted.cpp", '"Engine/Core/Object.h"'),
    (CONTENT + "Planted.cpp", '"Platform/PlayerPrefs.h"'),
    (CONTENT + "Planted.cpp", '"Render/OffscreenBackend.h"'),
    (CONTENT + "Planted.cpp", "<SDL.h>"),
    (CONTENT + "Planted.cpp", '"WordConnect/Runtime/Scripts/WordConnectManager.h"'),
    (CONTENT + "Planted.cpp", '"../WordConnectManager.h"'),
    (CONTENT + "Planted.cpp", '"WordConnect/Daily/DailyDate.h"'),
    ("src/WordConnect/Daily/Planted.cpp", '"Engine/Core/Object.h"'),
    ("src/WordConnect/Daily/Planted.cpp", '"Platform/Json.h"'),
]

ALLOWED = [
    ("src/Engine/UI/Planted.cpp", '"Engine/Core/Object.h"'),
    ("src/Platform/Planted.cpp", '"Engine/UI/Image.h"'),
    ("src/Render/Planted.cpp", "<SDL.h>"),
    ("src/Render/Planted.cpp", '"Engine/UI/Image.h"'),
    ("src/WordConnect/Demo/Scripts/Planted.cpp", '"Platform/PlayerPrefs.h"'),
    ("src/Scenes/Planted.cpp", '"WordConnect/Runtime/Scripts/WordConnectManager.h"'),
    ("src/App/Planted.cpp", '"Render/OffscreenBackend.h"'),
    ("server/AccountServer/Planted.cpp", '"Progress/ProgressRules.h"'),
    ("server/AccountServer/Planted.cpp", '"Engine/Core/Text.h"'),
    ("tools/author/Planted.cpp", '"ArgumentParser.h"'),
    ("tests/Render/Planted.cpp", "<SDL.h>"),
    ("tests/Screen/Planted.cpp", '"Render/OffscreenBackend.h"'),
    (CONTENT + "Planted.cpp", '"WordConnect/Runtime/Scripts/DataScripts/WordList.h"'),
    (CONTENT + "Planted.cpp", '"WordList.h"'),
    (CONTENT + "Planted.cpp", '"Engine/Core/Text.h"'),
    (CONTENT + "Planted.cpp", '"Platform/Json.h"'),
    (CONTENT + "Planted.cpp", "<nlohmann/json.hpp>"),
    ("src/WordConnect/Daily/Planted.cpp", '"WordConnect/Runtime/Scripts/DataScripts/WordList.h"'),
    ("src/WordConnect/Daily/Planted.cpp", '"DailyDate.h"'),
]


class IncludeRulesTest(unittest.TestCase):
    def violations_with(self, path, include):
        with tempfile.TemporaryDirectory() as root:
            for file in TREE + [path]:
                os.makedirs(os.path.dirname(os.path.join(root, file)), exist_ok=True)
                with open(os.path.join(root, file), "w") as text:
                    text.write("#pragma once\n")
            with open(os.path.join(root, path), "a") as text:
                text.write(f"#include {include}\n")
            return include_rules.violations(root, SHARED, PURE)

    def test_a_planted_forbidden_include_is_reported(self):
        for path, include in FORBIDDEN:
            with self.subTest(path=path, include=include):
                found = self.violations_with(path, include)
                self.assertEqual(len(found), 1, found)
                self.assertIn(path + ":2: includes", found[0])

    def test_includes_down_the_layers_pass(self):
        for path, include in ALLOWED:
            with self.subTest(path=path, include=include):
                self.assertEqual(self.violations_with(path, include), [])

    def test_a_pure_library_is_the_files_its_include_root_links_to(self):
        with tempfile.TemporaryDirectory() as root:
            header = os.path.join(root, "src", "Words", "WordList.h")
            os.makedirs(os.path.dirname(header))
            open(header, "w").close()
            link = os.path.join(root, "build", "include", "words", "Words", "WordList.h")
            os.makedirs(os.path.dirname(link))
            os.symlink(header, link)
            library = include_rules.pure_library(root, os.path.join(root, "build", "include", "words"), [])
            self.assertEqual(library.name, "words")
            self.assertEqual(library.files, {"src/Words/WordList.h", "src/Words/WordList.cpp"})
            self.assertEqual(library.seen, {"Words/WordList.h"})


if __name__ == "__main__":
    unittest.main()
