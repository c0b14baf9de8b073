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
    "tools/author/ArgumentParser.h",
]
SHARED = {"Engine/Core/Text.h", "Platform/Json.h", "Progress/ProgressRules.h"}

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
    ("tests/WordConnect/Demo/Scripts/Planted.cpp", "<SDL.h>"),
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
    ("tests/WordConnect/Demo/Scripts/Planted.cpp", '"Render/OffscreenBackend.h"'),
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
            return include_rules.violations(root, SHARED)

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


if __name__ == "__main__":
    unittest.main()
