#pragma once

#include <stdexcept>
#include <string>

namespace Vyn::WordConnect {

// A malformed or unreadable asset file: which file, which field (empty for the file as a whole)
// and what is wrong. what() reads "file: field: problem".
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }
    // What is wrong as seen from `levelFile`: without its name when the fault lies in it, whole
    // when it lies in another file (a dictionary or a theme the level names).
    std::string SeenFrom(const std::string& levelFile) const;

private:
    std::string file_;
    std::string field_;
    std::string problem_;
};

}  // namespace Vyn::WordConnect
