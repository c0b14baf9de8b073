#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vyn::WordConnect {

// Writes asset files in a form authors can read and diff: one member per line, arrays of objects
// one element per line, chosen arrays in rows of a given length, everything else on one line.
class AssetJsonWriter {
public:
    using Json = nlohmann::ordered_json;
    using RowLengths = std::map<std::string, size_t, std::less<>>;

    static std::string Format(const Json& document, const RowLengths& rowLengths = {});
    // Through a temporary file and a rename, so a failed write leaves the old file whole.
    static void Save(const std::filesystem::path& file, const std::string& text);

    // The shortest decimal form that reads back as the same 32-bit float.
    static Json Number(float value);
    static Json Text(std::u16string_view text);
};

}  // namespace Vyn::WordConnect
