#pragma once

#include "WordConnect/Runtime/Scripts/ColorTheme.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vyn::WordConnect {

// Themes/<name>.json: "Name" (the file's name) and the thirteen colours as "#RRGGBB" or
// "#RRGGBBAA". Problems throw AssetError.
class ThemeFile {
public:
    static std::shared_ptr<ColorTheme> Load(const std::filesystem::path& file);
    static std::string ToJson(const ColorTheme& theme);
    static void Save(const std::filesystem::path& file, const ColorTheme& theme);
};

}  // namespace Vyn::WordConnect
