#include "Engine/Core/LogCapture.h"
#include "Engine/UI/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineUiTests {
namespace {

// A decoder of made-up files: "*.svg" is scalable art 4 × 2, "*.png" a 3 × 1 image, anything else
// unreadable. Every decode is counted with the size it was asked at.
class CountingDecoder : public testing::Test {
protected:
    CountingDecoder()
    {
        Engine::Texture2D::SetFileDecoder({
            [](const std::string& path, Engine::Texture2D::FileInfo& info) {
                if (path.ends_with(".svg"))
                    info = {4, 2, true};
                else if (path.ends_with(".png"))
                    info = {3, 1, false};
                else
                    return false;
                return true;
            },
            [this](const std::string& path, int width, int height, Engine::Texture2D::DecodedImage& out) {
                decodes_.push_back(path + " " + std::to_string(width) + "x" + std::to_string(height));
                if (path.ends_with("broken.svg"))
                    return false;
                out.width = path.ends_with(".svg") ? 4 : 3;
                out.height = path.ends_with(".svg") ? 2 : 1;
                out.rgba.assign(static_cast<size_t>(out.width * out.height * 4), 255);
                return true;
            },
        });
    }
    ~CountingDecoder() override { Engine::Texture2D::SetFileDecoder({}); }

    std::vector<std::string> decodes_;
};

TEST_F(CountingDecoder, ScalableArtIsDecodedOnlyWhenItsPixelsAreRead)
{
    const auto art = Engine::Texture2D::LoadFromFile("art.svg");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->width(), 4);
    EXPECT_EQ(art->height(), 2);
    EXPECT_EQ(art->scalableSource(), "art.svg");
    EXPECT_TRUE(decodes_.empty());

    EXPECT_EQ(art->GetPixel(1, 1), Engine::Color::White());
    EXPECT_EQ(art->pixels().size(), 4u * 2 * 4);
    EXPECT_EQ(decodes_, std::vector<std::string>{"art.svg 4x2"});
    // Edited, it is a texture of its pixels: a renderer no longer draws it from the file.
    art->SetPixel(0, 0, Engine::Color::Clear());
    EXPECT_TRUE(art->scalableSource().empty());
    EXPECT_EQ(art->GetPixel(0, 0), Engine::Color::Clear());
}

TEST_F(CountingDecoder, OtherImagesAreDecodedWhenLoadedAndUnreadableOnesGiveNoTexture)
{
    const auto image = Engine::Texture2D::LoadFromFile("image.png");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->scalableSource().empty());
    EXPECT_EQ(decodes_, std::vector<std::string>{"image.png 0x0"});

    Engine::LogCapture log;
    EXPECT_EQ(Engine::Texture2D::LoadFromFile("notes.txt"), nullptr);
    EXPECT_TRUE(log.Contains("notes.txt"));
}

// Art that no longer decodes is drawn as nothing rather than as stale or random pixels.
TEST_F(CountingDecoder, ScalableArtThatFailsToDecodeReadsAsTransparent)
{
    Engine::LogCapture log;
    const auto art = Engine::Texture2D::LoadFromFile("broken.svg");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->GetPixel(2, 1), Engine::Color::Clear());
    EXPECT_EQ(art->pixels().size(), 4u * 2 * 4);
    EXPECT_TRUE(log.Contains("broken.svg"));
}

}  // namespace
}  // namespace EngineUiTests
