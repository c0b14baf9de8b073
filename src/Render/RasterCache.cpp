/*
 * Keeps rasterised images in files named by a fingerprint of the source and the asked size. Load
 * checks a file's header and length against the source before its rows go into a texture, and a
 * mismatch counts as a miss. Store writes to a temporary name, renames the file into place and
 * then trims the source's other sizes. Both do nothing while the folder, shared through one static
 * path, is empty.
 */
#include "Render/RasterCache.h"

#include "Engine/Core/Log.h"
#include "Render/ImageDecoder.h"
#include "Render/TextureUpload.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>
#include <unistd.h>

namespace Render {
namespace {

// Load accepts only files that start with these bytes, so a change to the header or row layout
// needs a different value here.
constexpr char magic[8] = {'W', 'C', 'A', 'R', 'G', 'B', '2', '\n'};
constexpr const char* extension = ".argb";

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

// Every kept file of one source starts so, whatever its size or format.
std::string NamePrefix(std::string_view source)
{
    // Sixteen hex digits, the dash and the terminator take 18 of these bytes.
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "%016llx-", static_cast<unsigned long long>(Fingerprint(source)));
    return prefix;
}

// Rows `pitch` bytes apart, `rowBytes` of them used, to or from a stream.
template <class Transfer>
bool EachRow(uint8_t* rows, int pitch, size_t rowBytes, int height, Transfer transfer)
{
    // Rows without padding go in one transfer. Otherwise each row goes alone, so that padding
    // never enters a file and a texture's own padding is stepped over.
    if (static_cast<size_t>(pitch) == rowBytes)
        return transfer(rows, rowBytes * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        if (!transfer(rows + static_cast<ptrdiff_t>(row) * pitch, rowBytes))
            return false;
    }
    return true;
}

}  // namespace

// Written and read as raw bytes, so the field order is the file format. The fields add up to 40
// bytes with no gaps between them.
struct RasterCache::Header {
    char magic[8];
    uint32_t width;   // the raster's own size (the asked size's aspect kept)
    uint32_t height;
    uint64_t sourceLength;
    uint64_t sourceFingerprint;
    uint32_t opaque;
    uint32_t reserved;
};

void RasterCache::SetFolder(std::filesystem::path path) { folder() = std::move(path); }

std::filesystem::path RasterCache::FileFor(std::string_view source, int width, int height)
{
    // The name carries the asked size, as in "-64x32.argb" after the fingerprint, while the header
    // carries the raster's own size, which can differ.
    return folder() / (NamePrefix(source) + std::to_string(width) + "x" + std::to_string(height) + extension);
}

SdlPtr<SDL_Texture> RasterCache::Load(SDL_Renderer* renderer, std::string_view source, int width, int height, bool& opaque)
{
    if (folder().empty())
        return nullptr;
    const std::filesystem::path path = FileFor(source, width, height);
    std::ifstream file(path, std::ios::binary);
    Header header{};
    // The read comes first, since the other tests need a whole header. The length tells apart
    // sources whose fingerprints collide, and the sides are bounded before they size a texture.
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::equal(std::begin(magic), std::end(magic), header.magic) || header.sourceLength != source.size() ||
        header.sourceFingerprint != Fingerprint(source) || header.width == 0 || header.height == 0 ||
        header.width > ImageDecoder::maxSide || header.height > ImageDecoder::maxSide)
        return nullptr;
    const size_t rowBytes = static_cast<size_t>(header.width) * 4;
    std::error_code error;
    // A file cut short or run long is refused before any of it reaches a texture.
    if (std::filesystem::file_size(path, error) != sizeof header + rowBytes * header.height || error)
        return nullptr;
    const auto rasterHeight = static_cast<int>(header.height);
    SdlPtr<SDL_Texture> texture = TextureUpload::CreateFilled(
        renderer, static_cast<int>(header.width), rasterHeight, [&](uint8_t* rows, int pitch) {
            return EachRow(rows, pitch, rowBytes, rasterHeight, [&](uint8_t* at, size_t bytes) {
                return static_cast<bool>(file.read(reinterpret_cast<char*>(at), static_cast<std::streamsize>(bytes)));
            });
        });
    // On a miss the caller's `opaque` is left as it was.
    if (texture)
        opaque = header.opaque != 0;
    return texture;
}

void RasterCache::Store(std::string_view source, int width, int height, const SDL_Surface& argb, bool opaque)
{
    if (folder().empty())
        return;
    std::error_code error;
    // A failure here is not looked at: the write below then fails and is reported there.
    std::filesystem::create_directories(folder(), error);
    const std::filesystem::path target = FileFor(source, width, height);
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::filesystem::path partial = target.string() + ".part" + std::to_string(getpid());
    Header header{};
    std::copy(std::begin(magic), std::end(magic), header.magic);
    header.width = static_cast<uint32_t>(argb.w);
    header.height = static_cast<uint32_t>(argb.h);
    header.sourceLength = source.size();
    header.sourceFingerprint = Fingerprint(source);
    header.opaque = opaque ? 1 : 0;
    {
        // The enclosing block closes the stream before the file is renamed.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        EachRow(static_cast<uint8_t*>(argb.pixels), argb.pitch, static_cast<size_t>(argb.w) * 4, argb.h,
                [&](const uint8_t* at, size_t bytes) {
                    return static_cast<bool>(file.write(reinterpret_cast<const char*>(at), static_cast<std::streamsize>(bytes)));
                });
        // A stream that failed to open or to write stays failed, so this one test covers every
        // step above, including the ignored result of EachRow.
        if (!file.flush()) {
            file.close();
            std::filesystem::remove(partial, error);
            static bool warned = false;
            // Said once per run, though later rasters are still tried.
            if (!std::exchange(warned, true))
                Engine::Log::Warning("Cannot keep rasterised art in '" + folder().string() + "'; it is drawn anew at each start.");
            return;
        }
    }
    // The process id in the partial's name keeps two running processes from writing into one file;
    // the later rename wins.
    std::filesystem::rename(partial, target, error);
    if (error)
        std::filesystem::remove(partial, error);
    else
        DropOlderSizes(source, target);
}

// A window resized often would otherwise leave a raster of every size it had.
void RasterCache::DropOlderSizes(std::string_view source, const std::filesystem::path& kept)
{
    const std::string prefix = NamePrefix(source);
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> others;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        const std::string name = entry.path().filename().string();
        // A partial may belong to another process that is still writing it, so it is left alone.
        if (name.rfind(prefix, 0) != 0 || entry.path() == kept || name.find(".part") != std::string::npos)
            continue;
        if (entry.path().extension() != extension)
            std::filesystem::remove(entry.path(), error);  // an older format's
        else
            others.emplace_back(entry.last_write_time(error), entry.path());
    }
    // Newest first: pairs compare by write time, then by path.
    std::sort(others.begin(), others.end(), std::greater<>());
    // The file just stored counts as one of the sizes kept, so with sizesKept at 4 the three
    // newest others stay and removal starts at index 3.
    for (auto i = static_cast<size_t>(sizesKept - 1); i < others.size(); ++i)
        std::filesystem::remove(others[i].second, error);
}

}  // namespace Render
