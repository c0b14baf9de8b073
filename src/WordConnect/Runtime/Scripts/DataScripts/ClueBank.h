#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vyn::WordConnect {

// The clue bank, Words/vi-clues.json: one reviewed clue for every answer word of the word list,
// made from tools/levels/clues.tsv. Levels generated at run time (the daily puzzle) take their
// clues from it.
class ClueBank {
public:
    // Where the bank lies in an assets folder.
    static constexpr std::string_view RelativePath = "Words/vi-clues.json";

    // Throws AssetError naming the file, the entry and what is wrong (an empty word or clue, a
    // word given twice).
    static std::shared_ptr<const ClueBank> Load(const std::filesystem::path& file);
    ClueBank(std::u16string language, std::map<std::u16string, std::u16string, std::less<>> clues);

    const std::u16string& Language() const { return language_; }
    std::optional<std::u16string> ClueOf(std::u16string_view word) const;
    size_t Size() const { return clues_.size(); }

private:
    std::u16string language_;
    std::map<std::u16string, std::u16string, std::less<>> clues_;
};

}  // namespace Vyn::WordConnect
