/*
 * Lays out JSON as readable text and writes it to disk. Format passes the document to Formatter,
 * whose Value picks a layout for each value: fixed-length rows, one element per line, one member
 * per line, or a single line. Value and Members call each other down the tree, while elements of
 * arrays are written compactly whatever they hold. Save puts the text in a neighbouring temporary
 * file and then renames it over the target.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonWriter.h"

#include "Engine/Core/FloatChars.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"

#include <fstream>

namespace Vyn::WordConnect {
namespace {

using Json = AssetJsonWriter::Json;

std::string Indent(int depth) { return std::string(static_cast<size_t>(depth) * 2, ' '); }

bool HoldsObjects(const Json& array)
{
    for (const Json& element : array) {
        if (element.is_object())
            return true;
    }
    return false;
}

// One line, with a space after every separator.
std::string Compact(const Json& value)
{
    if (value.is_object()) {
        std::string text = "{";
        // The text starts as the bare bracket, so a length above 1 means that something precedes
        // and a separator is due. Dumping the key as JSON quotes and escapes it.
        for (const auto& [key, member] : value.items())
            text += (text.size() > 1 ? ", " : "") + Json(key).dump() + ": " + Compact(member);
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const Json& element : value)
            text += (text.size() > 1 ? ", " : "") + Compact(element);
        return text + "]";
    }
    return value.dump();
}

// Holds a reference to the row lengths, so it must not outlive them.
class Formatter {
public:
    explicit Formatter(const AssetJsonWriter::RowLengths& rowLengths) : rowLengths_(rowLengths) {}

    std::string Value(const Json& value, std::string_view key, int depth) const
    {
        // Row lengths are looked up by member name alone, at whatever depth the member sits. They
        // come before the other layouts; a length of 0 or an empty array falls through, which also
        // keeps Rows from dividing by zero.
        const auto rows = rowLengths_.find(key);
        if (value.is_array() && !value.empty() && rows != rowLengths_.end() && rows->second > 0)
            return Rows(value, rows->second, depth);
        if (value.is_array() && HoldsObjects(value))
            return Lines(value, depth);
        // The root object is spread even when its members would all fit on one line.
        if (value.is_object() && (depth == 0 || Spreads(value)))
            return Members(value, depth);
        return Compact(value);
    }

private:
    // An object spreads over lines when one of its members does.
    bool Spreads(const Json& object) const
    {
        // Looks down through nested objects, so one array of objects deep inside opens up every
        // object around it.
        for (const auto& [key, member] : object.items()) {
            if ((member.is_array() && (HoldsObjects(member) || rowLengths_.count(key)))
                || (member.is_object() && Spreads(member)))
                return true;
        }
        return false;
    }

    std::string Members(const Json& object, int depth) const
    {
        std::string text = "{";
        // Members sit one level deeper than the braces, and the closing brace returns to the
        // object's own depth.
        for (const auto& [key, member] : object.items())
            text += (text.size() > 1 ? ",\n" : "\n") + Indent(depth + 1) + Json(key).dump() + ": " + Value(member, key, depth + 1);
        return text + "\n" + Indent(depth) + "}";
    }

    std::string Lines(const Json& array, int depth) const
    {
        std::string text = "[";
        for (const Json& element : array)
            text += (text.size() > 1 ? ",\n" : "\n") + Indent(depth + 1) + Compact(element);
        return text + "\n" + Indent(depth) + "]";
    }

    std::string Rows(const Json& array, size_t rowLength, int depth) const
    {
        std::string text = "[";
        for (size_t i = 0; i < array.size(); ++i) {
            // With a row length of 3, seven elements break before indexes 0, 3 and 6, giving rows
            // of 3, 3 and 1.
            const bool rowStart = i % rowLength == 0;
            text += (i == 0 ? "\n" + Indent(depth + 1) : rowStart ? ",\n" + Indent(depth + 1) : ", ") + Compact(array[i]);
        }
        return text + "\n" + Indent(depth) + "]";
    }

    const AssetJsonWriter::RowLengths& rowLengths_;
};

}  // namespace

std::string AssetJsonWriter::Format(const Json& document, const RowLengths& rowLengths)
{
    return Formatter(rowLengths).Value(document, {}, 0) + "\n";
}

void AssetJsonWriter::Save(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::path temporary = file;
    // Appended to the full name, so "a.json" becomes "a.json.tmp" in the same directory, where a
    // rename need not move data between drives.
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, as Windows can refuse to rename an
        // open file.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        // Flushed before the check, so that write errors still held back by buffering show up
        // while the old file is untouched.
        stream.flush();
        if (!stream) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw AssetError(file.string(), {}, "cannot write the file");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // The failure is already established, so error can be reused here; the exception names the
        // target, not the temporary file.
        std::filesystem::remove(temporary, error);
        throw AssetError(file.string(), {}, "cannot replace the file");
    }
}

Json AssetJsonWriter::Number(float value)
{
    // Goes through decimal digits instead of a cast: 0.1f cast to double would be written as
    // 0.10000000149011612, while the digits 0.1 read back as a double are written as 0.1.
    char digits[32];
    const auto end = Engine::FloatChars::ToChars(digits, digits + sizeof digits, value).ptr;
    double widened = 0.0;
    Engine::FloatChars::FromChars(digits, end, widened);
    return Json(widened);
}

Json AssetJsonWriter::Text(std::u16string_view text) { return Json(Engine::Text::ToUtf8(text)); }

}  // namespace Vyn::WordConnect
