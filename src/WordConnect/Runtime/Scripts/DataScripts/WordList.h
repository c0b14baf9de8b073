#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vyn::WordConnect {

// The curated word list, Words/vi-words.json: every word tagged once as an answer word (may be an
// answer and a bonus word), a bonus word (only a bonus word) or a rejected one (never accepted).
// A word in none of the lists is not a word. Loaded once; each lookup is a binary search.
class WordList {
public:
    enum class Tag { Answer, Bonus, Rejected };

    // Where the list lies in an assets folder.
    static constexpr std::string_view RelativePath = "Words/vi-words.json";

    // Throws AssetError naming the file, the list and what is wrong (a list out of order, a word in
    // two lists).
    static std::shared_ptr<const WordList> Load(const std::filesystem::path& file);
    WordList(std::u16string language, std::vector<std::u16string> answer, std::vector<std::u16string> bonus,
             std::vector<std::u16string> rejected);

    const std::u16string& Language() const { return language_; }
    std::optional<Tag> TagOf(std::u16string_view word) const;
    // In UTF-16 order.
    const std::vector<std::u16string>& Words(Tag tag) const { return lists_[static_cast<size_t>(tag)]; }

    // "A", "B" or "X", as the file names the lists.
    static std::string_view NameOf(Tag tag);

private:
    std::u16string language_;
    std::array<std::vector<std::u16string>, 3> lists_;
};

}  // namespace Vyn::WordConnect
