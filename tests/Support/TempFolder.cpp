/*
 * Creates a uniquely named folder on disk for one object's lifetime, reads and writes files below
 * it as raw bytes, and deletes the tree on destruction.
 */
#include "Support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport {

TempFolder::TempFolder()
{
    // mkdtemp overwrites the six X characters in place, so `pattern` must be writable and holds
    // the real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "wordconnect-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("could not create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative, const std::string& text) const
{
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!stream.flush())
        throw std::runtime_error("could not write " + file.string());
    return file;
}

std::string TempFolder::Read(const std::filesystem::path& relative) const
{
    std::ifstream stream(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace TestSupport
