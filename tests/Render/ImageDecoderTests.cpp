/*
 * Checks how image files are inspected, decoded and turned into textures, and how bad or oversized
 * ones are refused. Each test writes its files to a temporary folder and hands the path either to
 * Texture2D::LoadFromFile or straight to ImageDecoder. Failures are seen in two places: the result
 * returned and the captured log, which must name the file.
 */
#include "Engine/Core/LogCapture.h"
#include "Engine/UI/Texture2D.h"
#include "Render/HeadlessBackend.h"
#include "Render/ImageDecoder.h"
#include "Render/Support/HalvesSvg.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RenderTests {
namespace {


class ImageDecoderTest : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& contents) { return folder_.Write(name, contents).string(); }

    Render::HeadlessBackend backend_;
    TestSupport::TempFolder folder_;
};

// A PNG whose header chunk declares the size and nothing after it: decoding it would fail with
// another message, so the refusal shows that the header alone decided.
std::string PngHeaderOnly(uint32_t width, uint32_t height)
{
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end. The 16 bytes are the 8-byte signature, the chunk length of 13 and the chunk's
    // name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first: 5000 becomes 00 00 13 88.
    for (const uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>(value >> shift & 0xFF));
    }
    // Five one-byte fields complete the 13 bytes of the header: 4 + 4 + 5. No checksum and no
    // pixels follow.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST_F(ImageDecoderTest, SvgArtLoadsAsATextureWithRowsFromTheBottom)
{
    const auto texture = Engine::Texture2D::LoadFromFile(Write("wordconnect-halves.svg", halvesSvg));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 20);
    // Row 2 is near the bottom and row 17 near the top, so a texture loaded upside down would swap
    // the two colours.
    EXPECT_EQ(texture->GetPixel(5, 2), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(5, 17), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(texture->GetPixel(35, 10).a, 0.0f);
}

// A file with bad contents and a missing file end the same way, with a null texture and a logged
// message.
TEST_F(ImageDecoderTest, UnreadableFileGivesNoTextureAndAnError)
{
    Engine::LogCapture log;
    // (SDL_image 2.6.3 leaks a little on SVG text that does not rasterise, so the bad file is not SVG.)
    EXPECT_EQ(Engine::Texture2D::LoadFromFile(Write("wordconnect-broken.png", "not an image")), nullptr);
    EXPECT_EQ(Engine::Texture2D::LoadFromFile("/no/such/art.svg"), nullptr);
    EXPECT_TRUE(log.Contains("broken.png"));
    EXPECT_TRUE(log.Contains("/no/such/art.svg"));
}

TEST_F(ImageDecoderTest, SvgArtIsScalableAndInspectedWithoutDecodingAPngIsNot)
{
    Engine::Texture2D::FileInfo svg;
    // The header alone tells: the drawing after it would not rasterise.
    ASSERT_TRUE(Render::ImageDecoder::Inspect(
        Write("wordconnect-header.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><path d="M 0 0 L)"), svg));
    EXPECT_EQ(svg.width, 64);
    EXPECT_EQ(svg.height, 32);
    EXPECT_TRUE(svg.scalable);
    Engine::Texture2D::FileInfo png;
    ASSERT_TRUE(Render::ImageDecoder::Inspect(Write("wordconnect-header.png", PngHeaderOnly(7, 9)), png));
    EXPECT_EQ(png.width, 7);
    EXPECT_FALSE(png.scalable);
}

TEST_F(ImageDecoderTest, SvgArtDecodesAtTheSizeAskedItsAspectKept)
{
    Engine::Texture2D::DecodedImage decoded;
    // The 40 x 20 drawing could grow 10 times in width and 25 times in height. The smaller factor
    // is used, which gives 400 x 200 inside the 400 x 500 asked for.
    ASSERT_TRUE(Render::ImageDecoder::Decode(Write("wordconnect-halves.svg", halvesSvg), decoded, 400, 500));
    EXPECT_EQ(decoded.width, 400);
    EXPECT_EQ(decoded.height, 200);
}

TEST_F(ImageDecoderTest, AFileIsDecodedOnceAndItsTextureShared)
{
    const std::string path = Write("wordconnect-shared.svg", halvesSvg);
    const auto first = Engine::Texture2D::LoadFromFile(path);
    ASSERT_NE(first, nullptr);
    // The pointers are compared, not the pixels: a second decoding would give an equal picture in
    // another texture.
    EXPECT_EQ(Engine::Texture2D::LoadFromFile(path), first);
}

TEST_F(ImageDecoderTest, ImagesOverTheSizeLimitAreRefusedBeforeDecodingAndLogged)
{
    struct Case {
        const char* file;
        std::string contents;
    };
    // The limit holds for each side alone and in pixels, however the size is written. 4097 is one
    // too many, 50in is 4800 pixels at 96 to the inch, and the last file has its size only from
    // the viewBox.
    const std::vector<Case> oversized{
        {"wordconnect-wide.png", PngHeaderOnly(5000, 10)},
        {"wordconnect-tall.png", PngHeaderOnly(10, 4097)},
        {"wordconnect-wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="5000px" height="20"><rect width="5" height="5"/></svg>)"},
        {"wordconnect-inches.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50in" height="1in"><rect width="5" height="5"/></svg>)"},
        {"wordconnect-viewbox.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 9000"><rect width="5" height="5"/></svg>)"},
    };
    for (const Case& image : oversized) {
        // A new capture for each image keeps an earlier message from passing for this one's.
        Engine::LogCapture log;
        Engine::Texture2D::DecodedImage decoded;
        EXPECT_FALSE(Render::ImageDecoder::Decode(Write(image.file, image.contents), decoded)) << image.file;
        EXPECT_TRUE(log.Contains(image.file) && log.Contains("over 4096 x 4096")) << image.file;
        EXPECT_TRUE(decoded.rgba.empty()) << image.file;
    }
    // A side of exactly 4096 is still accepted.
    Engine::Texture2D::DecodedImage largest;
    EXPECT_TRUE(Render::ImageDecoder::Decode(
        Write("wordconnect-edge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4096" height="2"><rect width="5" height="2"/></svg>)"),
        largest));
    EXPECT_EQ(largest.width, 4096);
}

}  // namespace
}  // namespace RenderTests
