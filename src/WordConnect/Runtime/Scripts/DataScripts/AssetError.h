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

private:
    std::string file_;
    std::string field_;
    std::string problem_;
};

}  // namespace Vyn::WordConnect
