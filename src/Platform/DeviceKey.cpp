/*
 * Reads, makes and stores the fixed-size secret key kept in a file. Read yields a key only from a
 * file of exactly the right length, after RestrictToOwner has dealt with its permissions. Generate
 * touches no file; Keep stores a key and may hand back a different one, so callers must go on with
 * the returned key and not the one they passed in. Faults of the storage surface as
 * StorageFault::Error, a malformed or vanished file as std::runtime_error.
 */
#include "Platform/DeviceKey.h"

#include "Engine/Core/Log.h"
#include "Platform/FileSystem.h"
#include "Platform/StorageFault.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {
namespace {

[[noreturn]] void ThrowFault(int error, const std::string& what, const std::filesystem::path& file)
{
    throw StorageFault::Error(StorageFault::FromErrno(error, what + " " + file.string() + ": " + std::strerror(error)));
}

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { ::close(descriptor_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

std::optional<DeviceKey::Bytes> DeviceKey::Read(const std::filesystem::path& file)
{
    // O_NOFOLLOW makes the open fail when the file's name is a symbolic link, so no file elsewhere
    // is read or has its mode changed.
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Only a file that does not exist counts as "no key"; an unreadable one throws, so that it is
    // not mistaken for a first start.
    if (opened < 0 && errno == ENOENT)
        return std::nullopt;
    if (opened < 0)
        ThrowFault(errno, "cannot read the device key", file);
    const Descriptor descriptor(opened);
    // Works on the open descriptor, so the file whose mode is checked is the one read below, even
    // if the name is moved meanwhile.
    RestrictToOwner(descriptor.get(), file);
    // One byte more than a key, to tell a longer file apart.
    unsigned char content[size + 1];
    size_t length = 0;
    // A read may return less than asked, so it repeats until the end of the file or a full buffer.
    // A 32-byte file ends with `length` 32; a 40-byte one stops at 33 and is rejected.
    while (length < sizeof content) {
        const ssize_t got = ::read(descriptor.get(), content + length, sizeof content - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowFault(errno, "cannot read the device key", file);
        if (got == 0)
            break;
        length += static_cast<size_t>(got);
    }
    Bytes key{};
    const bool wellFormed = length == size;
    if (wellFormed)
        std::copy(content, content + size, key.begin());
    // Wipes the buffer before the throw, so both outcomes clear it; unlike a plain memset, this
    // call is not optimised away.
    sodium_memzero(content, sizeof content);
    if (!wellFormed)
        throw std::runtime_error("the device key " + file.string() + " is malformed");
    return key;
}

void DeviceKey::RestrictToOwner(int descriptor, const std::filesystem::path& file)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        ThrowFault(errno, "cannot look at the device key", file);
    // 077 covers the bits of group and others. Mode 0640 leaves 040 here, and the mask 0700 below
    // then turns it into 0600.
    if ((status.st_mode & 077) == 0)
        return;
    if (::fchmod(descriptor, status.st_mode & 0700) != 0) {
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw StorageFault::Error({StorageFault::Kind::ExposedKeyFile, "the device key " + file.string() +
                                                                           " is readable by others and cannot be made owner-only: " +
                                                                           std::strerror(error)});
    }
    Engine::Log::Warning("PlayerPrefs: the device key " + file.string() +
                         " was readable by group or others; it is owner-only now.");
}

DeviceKey::Bytes DeviceKey::Generate()
{
    Bytes key{};
    randombytes_buf(key.data(), key.size());
    return key;
}

DeviceKey::Bytes DeviceKey::Keep(const std::filesystem::path& file, const Bytes& key)
{
    bool created = false;
    try {
        // If two processes both find no key and generate one, a single creation succeeds. The
        // other gets false and reads the winner's file, so both end up with the same key.
        created = FileSystem::CreateNewFile(file, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
    } catch (const std::filesystem::filesystem_error& error) {
        throw StorageFault::Error(StorageFault::FromFilesystemError(error));
    }
    if (created)
        return key;
    if (auto existing = Read(file))
        return *existing;
    throw std::runtime_error("the device key " + file.string() + " vanished while it was made");
}

}  // namespace Platform
