#include "WordConnect/Runtime/Scripts/AssetFiles/ThemeFile.h"
#include "WordConnect/Runtime/Scripts/DefaultColorTheme.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vyn::WordConnect {
namespace {

// A level without a theme looks exactly like one that names "Standard".
TEST(DefaultColorTheme, IsTheStandardThemeAssetColourForColour)
{
    const auto asset = ThemeFile::Load(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets/Themes/Standard.json");
    const ColorTheme builtIn = DefaultColorTheme::Get();
    EXPECT_EQ(builtIn, *asset) << "built in: " << ThemeFile::ToJson(builtIn) << "\nasset:    " << ThemeFile::ToJson(*asset);
}

}  // namespace
}  // namespace Vyn::WordConnect
