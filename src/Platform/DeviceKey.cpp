#include "Platform/DeviceKey.h"

#include "Platform/FileSystem.h"

#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

std::optional<DeviceKey::Bytes> DeviceKey::Read(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (error)
            throw std::runtime_error("cannot look for the device key " + file.string() + ": " + error.message());
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read the device key " + file.string());
    std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const bool wellFormed = content.size() == size;
    Bytes key{};
    if (wellFormed)
        std::copy(content.begin(), content.end(), key.begin());
    sodium_memzero(content.data(), content.size());
    if (!wellFormed)
        throw std::runtime_error("the device key " + file.string() + " is malformed");
    return key;
}

DeviceKey::Bytes DeviceKey::Create(const std::filesystem::path& file)
{
    Bytes key{};
    randombytes_buf(key.data(), key.size());
    if (FileSystem::CreateNewFile(file, std::string_view(reinterpret_cast<const char*>(key.data()), key.size())))
        return key;
    sodium_memzero(key.data(), key.size());
    if (auto existing = Read(file))
        return *existing;
    throw std::runtime_error("the device key " + file.string() + " vanished while it was made");
}

}  // namespace Platform
