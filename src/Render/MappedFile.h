#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Render {

// A whole file mapped read-only into memory: its pages are read as they are first touched, with
// no system call for each read. Empty when the file cannot be mapped.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }
    bool empty() const { return size_ == 0; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace Render
