#include "Engine/Core/LogCapture.h"
#include "Engine/UI/Texture2D.h"
#include "Render/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace RenderTests {
namespace {

// Blue over the top half, red over the bottom half; transparent elsewhere.
constexpr const char* halvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="10" fill="#0000ff"/>
  <rect x="0" y="10" width="20" height="10" fill="#ff0000"/>
</svg>)";

class ImageDecoderTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(file_); }

    std::string Write(const std::string& name, const std::string& contents)
    {
        file_ = std::filesystem::temp_directory_path() / name;
        std::ofstream(file_) << contents;
        return file_.string();
    }

    Render::HeadlessBackend backend_;
    std::filesystem::path file_;
};

TEST_F(ImageDecoderTest, SvgArtLoadsAsATextureWithRowsFromTheBottom)
{
    const auto texture = Engine::Texture2D::LoadFromFile(Write("wordconnect-halves.svg", halvesSvg));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 20);
    EXPECT_EQ(texture->GetPixel(5, 2), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(5, 17), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(texture->GetPixel(35, 10).a, 0.0f);
}

TEST_F(ImageDecoderTest, UnreadableFileGivesNoTextureAndAnError)
{
    Engine::LogCapture log;
    // (SDL_image 2.6.3 leaks a little on SVG text that does not rasterise, so the bad file is not SVG.)
    EXPECT_EQ(Engine::Texture2D::LoadFromFile(Write("wordconnect-broken.png", "not an image")), nullptr);
    EXPECT_EQ(Engine::Texture2D::LoadFromFile("/no/such/art.svg"), nullptr);
    EXPECT_TRUE(log.Contains("broken.png"));
    EXPECT_TRUE(log.Contains("/no/such/art.svg"));
}

}  // namespace
}  // namespace RenderTests
