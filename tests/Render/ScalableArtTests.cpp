#include "Render/ScalableArt.h"

#include "Engine/Core/LogCapture.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Texture2D.h"
#include "Render/ImageDecoder.h"
#include "Render/RasterCache.h"
#include "Render/Support/HalvesSvg.h"
#include "Render/Support/OffscreenScene.h"
#include "Support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace RenderTests {
namespace {

constexpr const char* opaqueSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect x="0" y="0" width="10" height="10" fill="#336699"/>
</svg>)";
constexpr size_t headerBytes = 40;

// A software renderer over a surface, and a raster cache in a folder of its own.
class ScalableArtTest : public testing::Test {
protected:
    ScalableArtTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()))
    {
        Render::RasterCache::SetFolder(cache_);
    }
    ~ScalableArtTest() override { Render::RasterCache::SetFolder({}); }

    std::string Write(const std::string& name, const std::string& contents) { return folder_.Write(name, contents).string(); }

    std::vector<std::filesystem::path> Kept() const
    {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(cache_)) {
            for (const auto& entry : std::filesystem::directory_iterator(cache_))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // The texture drawn over the whole (cleared) surface; its pixels as ARGB8888 words.
    std::vector<uint32_t> Drawn(SDL_Texture* texture)
    {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer_.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_.get(), texture, nullptr, nullptr);
        SDL_RenderFlush(renderer_.get());
        const auto* pixels = static_cast<const uint32_t*>(surface_->pixels);
        return {pixels, pixels + surface_->w * surface_->h};
    }

    static std::string Contents(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TestSupport::TempFolder folder_;
    const std::filesystem::path cache_ = folder_ / "raster";
    Render::SdlPtr<SDL_Surface> surface_;
    Render::SdlPtr<SDL_Renderer> renderer_;
};

TEST_F(ScalableArtTest, ArtIsRasterisedAtTheAskedSizeOnceAndReadBackFromTheCache)
{
    const std::string path = Write("halves.svg", halvesSvg);
    Render::ScalableArt::Upload first = Render::ScalableArt::Make(renderer_.get(), path, 80, 40);
    ASSERT_NE(first.texture, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(first.texture.get(), nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 40);
    EXPECT_FALSE(first.opaque);
    const std::vector<uint32_t> firstPixels = Drawn(first.texture.get());
    const auto kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].filename().string().find("-80x40.argb"), std::string::npos) << kept[0];
    const std::string raster = Contents(kept[0]);
    ASSERT_EQ(raster.size(), headerBytes + 80 * 40 * 4);

    // What is read back is the kept raster: paint it over and the texture shows the paint.
    std::string painted = raster;
    std::fill(painted.begin() + headerBytes, painted.end(), '\x7f');
    std::ofstream(kept[0], std::ios::binary | std::ios::trunc) << painted;
    Render::ScalableArt::Upload second = Render::ScalableArt::Make(renderer_.get(), path, 80, 40);
    ASSERT_NE(second.texture, nullptr);
    EXPECT_EQ(Drawn(second.texture.get()), std::vector<uint32_t>(200 * 100, 0x7f7f7f7fu));

    // A raster cut short or run long does not check out: the art is rasterised and kept anew.
    for (const std::string& damaged : {raster.substr(0, 100), raster + "xx", raster.substr(0, headerBytes)}) {
        std::ofstream(kept[0], std::ios::binary | std::ios::trunc) << damaged;
        Render::ScalableArt::Upload again = Render::ScalableArt::Make(renderer_.get(), path, 80, 40);
        ASSERT_NE(again.texture, nullptr);
        EXPECT_EQ(Drawn(again.texture.get()), firstPixels);
        EXPECT_EQ(Contents(kept[0]), raster);
    }

    // Other content is other art.
    const std::string otherSvg = std::string(halvesSvg).replace(std::string(halvesSvg).find("#ff0000"), 7, "#00ff00");
    Render::ScalableArt::Upload other = Render::ScalableArt::Make(renderer_.get(), Write("halves.svg", otherSvg), 80, 40);
    ASSERT_NE(other.texture, nullptr);
    EXPECT_EQ(Kept().size(), 2u);
    EXPECT_NE(Drawn(other.texture.get()), firstPixels);
}

TEST_F(ScalableArtTest, OpaqueArtIsKnownOpaqueWhenRasterisedAndWhenReadBack)
{
    const std::string path = Write("opaque.svg", opaqueSvg);
    for (int run = 0; run < 2; ++run) {
        Render::ScalableArt::Upload upload = Render::ScalableArt::Make(renderer_.get(), path, 30, 30);
        ASSERT_NE(upload.texture, nullptr) << run;
        EXPECT_TRUE(upload.opaque) << run;
    }
    EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(ScalableArtTest, ASourceKeepsItsLatestSizesOnly)
{
    const std::string path = Write("opaque.svg", opaqueSvg);
    ASSERT_NE(Render::ScalableArt::Make(renderer_.get(), path, 10, 10).texture, nullptr);
    const std::string prefix = Kept()[0].filename().string().substr(0, 17);
    // A raster of the cache's earlier format, from an earlier version of the game.
    std::ofstream(cache_ / (prefix + "10x10.rgba")) << "old";
    // Each raster an hour older than it is, in the order they were made, so that file times tell
    // the order whatever the clock's resolution.
    const auto made = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const int side : {10, 20, 30, 40, 50, 60}) {
        if (side > 10)
            ASSERT_NE(Render::ScalableArt::Make(renderer_.get(), path, side, side).texture, nullptr) << side;
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        std::filesystem::last_write_time(cache_ / (prefix + size + ".argb"), made + std::chrono::seconds(side));
    }
    std::vector<std::string> names;
    for (const auto& file : Kept())
        names.push_back(file.filename().string().substr(17));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"30x30.argb", "40x40.argb", "50x50.argb", "60x60.argb"}));
}

TEST_F(ScalableArtTest, ArtThatCannotBeReadGivesNoTextureAndAnError)
{
    Engine::LogCapture log;
    EXPECT_EQ(Render::ScalableArt::Make(renderer_.get(), (folder_ / "missing.svg").string(), 10, 10).texture, nullptr);
    EXPECT_TRUE(log.Contains("missing.svg"));
    EXPECT_TRUE(Kept().empty());
}

// Drawn ten times its own size, the art's edges stay sharp: it was rasterised at the drawn size,
// not stretched from its own.
TEST(ScalableArtRender, ArtIsDrawnFromARasterOfTheSizeItIsDrawn)
{
    TestSupport::TempFolder folder;
    OffscreenScene scene;
    const auto texture = Engine::Texture2D::LoadFromFile(folder.Write("halves.svg", halvesSvg).string());
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->scalableSource().empty());
    Engine::Image* image = scene.AddImage({240, 320}, {400, 200});
    image->SetSprite(Engine::Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}));
    scene.Render();

    // The image spans x 40..440 and y 220..420; blue over red on its left half.
    const Engine::Color blue{0, 0, 1, 1};
    const Engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(scene.Pixel(140, 321), blue);
    EXPECT_EQ(scene.Pixel(140, 318), red);
    EXPECT_EQ(scene.Pixel(238, 380), blue);
    EXPECT_FALSE(scene.Inked(242, 380));
    // Its pixels, at its own size, are there for whoever reads them.
    EXPECT_EQ(texture->GetPixel(5, 15), blue);
    EXPECT_EQ(texture->GetPixel(5, 2), red);
}

// Art scaled to nothing (an animation's start) makes no raster at all, not one of its own size.
TEST(ScalableArtRender, ArtDrawnOverNoPixelsMakesNoRaster)
{
    TestSupport::TempFolder folder;
    Render::RasterCache::SetFolder(folder / "raster");
    OffscreenScene scene;
    const auto texture = Engine::Texture2D::LoadFromFile(folder.Write("halves.svg", halvesSvg).string());
    ASSERT_NE(texture, nullptr);
    Engine::Image* image = scene.AddImage({240, 320}, {400, 200});
    image->SetSprite(Engine::Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}));
    image->transform()->SetLocalScale({0, 0, 1});
    scene.Render();
    EXPECT_FALSE(std::filesystem::exists(folder / "raster"));
    image->transform()->SetLocalScale({0.5f, 0.5f, 1});
    scene.Render();
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(folder / "raster"))
        kept.push_back(file.path().filename().string().substr(17));
    EXPECT_EQ(kept, std::vector<std::string>{"200x100.argb"});
    Render::RasterCache::SetFolder({});
}

}  // namespace
}  // namespace RenderTests
