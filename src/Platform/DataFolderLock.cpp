#include "Platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / fileName;
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor_ < 0 && (errno == EROFS || errno == EACCES))
        descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor_ < 0) {
        detail_ = file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        NoteHolder();
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        detail_ = ReadHolder(descriptor_);
    } else {
        detail_ = file.string() + ": " + std::strerror(error);
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

DataFolderLock::~DataFolderLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

// Best effort: a full disk leaves the file empty, and the lock holds all the same. The number is
// written over the last holder's at one width, so the file never shrinks: on ext4 a truncation
// waits for the file's earlier writes to reach the disk, milliseconds at every start.
void DataFolderLock::NoteHolder() const
{
    std::string pid = std::to_string(::getpid());
    pid.resize(holderWidth, ' ');
    pid += '\n';
    (void)::pwrite(descriptor_, pid.data(), pid.size(), 0);
}

std::string DataFolderLock::ReadHolder(int descriptor)
{
    char text[32] = {};
    const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
    std::string holder(text, got > 0 ? static_cast<size_t>(got) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
        holder.pop_back();
    return holder;
}

}  // namespace Platform
