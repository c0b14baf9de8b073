#pragma once

#include "Platform/PrefsCipher.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Sealed copies of chosen values of the preference store, in a folder beside it, so that a value is
// still there when the store's database is damaged or lost. Each value has two files; a write goes
// to the one not holding the newest copy, so a write cut short leaves the previous copy whole. A
// copy opens only with the device key it was sealed under, and the newest copy that checks out is
// the one read.
class LastGoodCopies {
public:
    explicit LastGoodCopies(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Throws std::filesystem::filesystem_error when the copy cannot be written.
    void Write(const PrefsCipher& cipher, const std::string& name, std::string_view value);
    std::optional<std::string> Read(const PrefsCipher& cipher, const std::string& name) const;
    // Any copy at all, whatever key sealed it.
    bool Any() const;

private:
    struct Copy {
        uint64_t sequence = 0;
        int slot = 0;
        std::string value;
    };

    std::optional<Copy> Newest(const PrefsCipher& cipher, const std::string& name) const;
    std::optional<Copy> ReadSlot(const PrefsCipher& cipher, const std::string& name, int slot) const;
    std::filesystem::path SlotFile(const std::string& name, int slot) const;

    std::filesystem::path folder_;
    // The newest copy written by this store, by name: where the next write must not go.
    std::map<std::string, std::pair<uint64_t, int>> written_;
};

}  // namespace Platform
