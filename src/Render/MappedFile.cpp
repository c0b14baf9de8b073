/*
 * Maps a file in the constructor and unmaps it in the destructor; a failure on the way leaves the
 * object empty.
 */
#include "Render/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Render {

MappedFile::MappedFile(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat status {};
    // mmap refuses a length of zero, so an empty file is left unmapped.
    if (fstat(file, &status) == 0 && status.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        if (mapped != MAP_FAILED) {
            data_ = mapped;
            size_ = static_cast<size_t>(status.st_size);
        }
    }
    // The mapping outlives the descriptor.
    close(file);
}

MappedFile::~MappedFile()
{
    if (data_)
        munmap(data_, size_);
}

}  // namespace Render
