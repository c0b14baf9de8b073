#include "Render/RasterCache.h"

#include "Engine/Core/Log.h"
#include "Render/ImageHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>
#include <unistd.h>

namespace Render {
namespace {

constexpr char magic[8] = {'W', 'C', 'R', 'G', 'B', 'A', '1', '\n'};
constexpr double largestSide = 16384.0;

std::filesystem::path& folder()
{
    static std::filesystem::path path;
    return path;
}

// FNV-1a: a cache key, not a guard against anyone.
uint64_t Fingerprint(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

struct RasterCache::Header {
    char magic[8];
    uint32_t width;
    uint32_t height;
    uint64_t sourceLength;
    uint64_t sourceFingerprint;
};

void RasterCache::SetFolder(std::filesystem::path path) { folder() = std::move(path); }

std::filesystem::path RasterCache::FileFor(std::string_view source)
{
    char name[64];
    const auto size = ImageHeader::DeclaredSize(source);
    const bool sized = size && size->width <= largestSide && size->height <= largestSide;
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(Fingerprint(source)),
                  sized ? static_cast<int>(std::lround(size->width)) : 0, sized ? static_cast<int>(std::lround(size->height)) : 0);
    return folder() / name;
}

bool RasterCache::Load(std::string_view source, Engine::Texture2D::DecodedImage& out)
{
    if (folder().empty())
        return false;
    std::ifstream file(FileFor(source), std::ios::binary);
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::equal(std::begin(magic), std::end(magic), header.magic) || header.sourceLength != source.size() ||
        header.sourceFingerprint != Fingerprint(source) || header.width == 0 || header.height == 0 ||
        header.width > largestSide || header.height > largestSide)
        return false;
    Engine::Texture2D::DecodedImage image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.rgba.resize(static_cast<size_t>(header.width) * header.height * 4);
    if (!file.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size())) ||
        file.peek() != std::ifstream::traits_type::eof())
        return false;
    out = std::move(image);
    return true;
}

void RasterCache::Store(std::string_view source, const Engine::Texture2D::DecodedImage& image)
{
    if (folder().empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    const std::filesystem::path target = FileFor(source);
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::filesystem::path partial = target.string() + ".part" + std::to_string(getpid());
    Header header{};
    std::copy(std::begin(magic), std::end(magic), header.magic);
    header.width = static_cast<uint32_t>(image.width);
    header.height = static_cast<uint32_t>(image.height);
    header.sourceLength = source.size();
    header.sourceFingerprint = Fingerprint(source);
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size()));
        if (!file.flush()) {
            file.close();
            std::filesystem::remove(partial, error);
            static bool warned = false;
            if (!std::exchange(warned, true))
                Engine::Log::Warning("Cannot keep rasterised art in '" + folder().string() + "'; it is drawn anew at each start.");
            return;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error)
        std::filesystem::remove(partial, error);
}

}  // namespace Render
