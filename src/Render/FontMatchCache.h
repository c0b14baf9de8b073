#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Render {

// Fontconfig's answers (pattern -> font file) kept in a file between runs, so that a start finds
// its fonts without fontconfig reading its configuration and font lists. The answers stand while
// what they rest on is as it was when they were asked: the answered font files, the folders fonts
// are found in and the configuration files (by device, inode, size and modification time), and
// fontconfig's environment variables. On any change, or a file that does not read back, every
// answer is asked anew and the file rewritten. Without a file, nothing is kept.
class FontMatchCache {
public:
    // Where answers come from: fontconfig (FontLocator) in the game.
    struct Matcher {
        // The file that draws the pattern, or empty when there is none.
        std::function<std::string(const std::string& pattern)> find;
        // The files and folders whose change can change an answer.
        std::function<std::vector<std::string>()> sources;
    };

    FontMatchCache(std::filesystem::path file, Matcher matcher);

    // The file for the pattern, or empty when there is none.
    std::string Find(const std::string& pattern);

private:
    // What tells a file or folder's content for the cache: device, inode, size, modification and
    // change times, or "absent".
    static std::string Identity(const std::string& path);

    void Load();
    bool Read();
    void Restamp();
    void Save() const;

    std::filesystem::path file_;
    Matcher matcher_;
    bool loaded_ = false;
    std::map<std::string, std::string> answers_;  // by pattern
    std::map<std::string, std::string> stamps_;   // identity by path, of what the answers rest on
};

}  // namespace Render
