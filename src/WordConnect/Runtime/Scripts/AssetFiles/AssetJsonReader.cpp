/*
 * Reads JSON asset files and checks each value as it is taken out. ParseFile yields the document,
 * a reader is placed on its root, and Member and Elements hand out further readers whose field
 * path grows on the way down, such as "grid.cells[2]". The typed getters check kind and range
 * before converting, and failures go through Fail, which adds the file and path. Readers only
 * point into the document, so it must outlive them.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <iterator>

namespace Vyn::WordConnect {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string WithoutExceptionTag(const std::string& message)
{
    // The tag is cut only when the message starts with it and the closing bracket is found; other
    // messages pass unchanged.
    const auto end = message.find("] ");
    return message.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? message.substr(end + 2) : message;
}

std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    // The error_code overload reports failure by returning false instead of throwing a filesystem
    // error; a directory is refused here too.
    if (!std::filesystem::is_regular_file(file, error))
        throw AssetError(file.string(), {}, "no such file");
    std::ifstream stream(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(stream), {});
    // Tested after reading, so that a failure midway is caught as well as a failed open. An empty
    // file passes and is then refused by the parser.
    if (!stream.is_open() || stream.bad())
        throw AssetError(file.string(), {}, "cannot read the file");
    return text;
}

}  // namespace

AssetJsonReader::Json AssetJsonReader::ParseFile(const std::filesystem::path& file)
{
    const std::string text = ReadWholeFile(file);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {  // a syntax error, or a number too large for a double (out_of_range)
        throw AssetError(file.string(), {}, "not valid JSON: " + WithoutExceptionTag(error.what()));
    }
}

// Keeps the address of the value, not a copy, so a temporary must not be passed in.
AssetJsonReader::AssetJsonReader(std::string file, const Json& value, std::string field)
    : file_(std::move(file)), value_(&value), field_(std::move(field))
{
}

void AssetJsonReader::Fail(const std::string& problem) const { throw AssetError(file_, field_, problem); }

void AssetJsonReader::ExpectObject() const
{
    if (!value_->is_object())
        Fail("must be a JSON object");
}

void AssetJsonReader::ExpectMembers(const std::vector<std::string_view>& known) const
{
    ExpectObject();
    for (const auto& [key, value] : value_->items()) {
        // Reported through the member's own reader, so the error names the unknown key and not the
        // object around it.
        if (std::find(known.begin(), known.end(), key) == known.end())
            Member(key).Fail("unknown member");
    }
}

bool AssetJsonReader::Has(std::string_view key) const
{
    ExpectObject();
    const auto member = value_->find(key);
    // An explicit null counts as absent, which makes the Or getters return their fallback for it.
    return member != value_->end() && !member->is_null();
}

AssetJsonReader AssetJsonReader::Member(std::string_view key) const
{
    ExpectObject();
    const std::string field = field_.empty() ? std::string(key) : field_ + "." + std::string(key);
    const auto member = value_->find(key);
    // There is no value to point at, so this reader borrows the parent's; Fail uses only the file
    // and the path.
    if (member == value_->end())
        AssetJsonReader(file_, *value_, field).Fail("missing");
    return AssetJsonReader(file_, *member, field);
}

std::vector<AssetJsonReader> AssetJsonReader::Elements() const
{
    if (!value_->is_array())
        Fail("must be an array");
    std::vector<AssetJsonReader> elements;
    // The index goes into the path, so an error in the third element of "words" names "words[2]".
    for (size_t i = 0; i < value_->size(); ++i)
        elements.emplace_back(file_, (*value_)[i], field_ + "[" + std::to_string(i) + "]");
    return elements;
}

std::u16string AssetJsonReader::Text() const
{
    if (!value_->is_string())
        Fail("must be a string");
    return Engine::Text::ToUtf16(value_->get_ref<const std::string&>());
}

int32_t AssetJsonReader::Int() const
{
    // The kind of the JSON number decides, not its value: 3.0 is stored as floating point and is
    // refused.
    if (!value_->is_number_integer())
        Fail("must be a whole number");
    // Unsigned values are compared as unsigned first. Read as int64_t, 18446744073709551615 would
    // turn into -1 and pass the range check.
    if (value_->is_number_unsigned() ? value_->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                                     : value_->get<int64_t>() < std::numeric_limits<int32_t>::min()
                                           || value_->get<int64_t>() > std::numeric_limits<int32_t>::max())
        Fail("is out of range");
    return static_cast<int32_t>(value_->get<int64_t>());
}

float AssetJsonReader::Float() const
{
    if (!value_->is_number())
        Fail("must be a number");
    const double number = value_->get<double>();
    // A double such as 1e39 is finite but beyond float, and must be stopped before the cast.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail("is out of range");
    return static_cast<float>(number);
}

bool AssetJsonReader::Bool() const
{
    if (!value_->is_boolean())
        Fail("must be true or false");
    return value_->get<bool>();
}

std::u16string AssetJsonReader::TextOr(std::string_view key, std::u16string fallback) const
{
    // The fallback covers absence only; a member of the wrong type still raises an error. The
    // other Or getters work the same way.
    return Has(key) ? Member(key).Text() : fallback;
}

int32_t AssetJsonReader::IntOr(std::string_view key, int32_t fallback) const
{
    return Has(key) ? Member(key).Int() : fallback;
}

float AssetJsonReader::FloatOr(std::string_view key, float fallback) const
{
    return Has(key) ? Member(key).Float() : fallback;
}

bool AssetJsonReader::BoolOr(std::string_view key, bool fallback) const
{
    return Has(key) ? Member(key).Bool() : fallback;
}

}  // namespace Vyn::WordConnect
