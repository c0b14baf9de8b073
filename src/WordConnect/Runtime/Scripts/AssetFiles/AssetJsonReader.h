#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vyn::WordConnect {

// Reads one value of an asset file with the path of the field it came from, so that every
// problem is reported as an AssetError naming the file, the field and what is wrong.
class AssetJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // The parsed file; an unreadable file or a syntax error is an AssetError for the file.
    static Json ParseFile(const std::filesystem::path& file);

    AssetJsonReader(std::string file, const Json& value, std::string field = {});

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }

    // The value must be an object with no members but these.
    void ExpectMembers(const std::vector<std::string_view>& known) const;
    bool Has(std::string_view key) const;  // present and not null
    AssetJsonReader Member(std::string_view key) const;
    std::vector<AssetJsonReader> Elements() const;

    std::u16string Text() const;
    int32_t Int() const;
    float Float() const;
    bool Bool() const;

    std::u16string TextOr(std::string_view key, std::u16string fallback) const;
    int32_t IntOr(std::string_view key, int32_t fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    void ExpectObject() const;

    std::string file_;
    const Json* value_;
    std::string field_;
};

}  // namespace Vyn::WordConnect
