/*
 * Keeps each value as two sealed files and writes to them in turn. A write seals a sequence
 * number, a newline and the value, and stores the result as one line in the file that does not
 * hold the newest copy. A read opens both files and takes the higher number among those that pass
 * their check. The slot last used is remembered per name, so the files are searched only before
 * the first write of a name.
 */
#include "Platform/LastGoodCopies.h"

#include "Platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Platform {
namespace {

// A copy is sealed for its own place, so it never opens as a stored value or the reverse.
std::string AssociatedData(const std::string& name) { return "last-good:" + name; }

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file)
{
    // Reads errno, so it must be called directly after the failing call.
    throw std::filesystem::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

// Writes over the start of the file; what a longer earlier copy left after the line is never read.
// Not flushed at once: the save itself is durable already, and a copy cut short by a power loss
// fails its check, so the other file's copy is read.
void WriteOver(const std::filesystem::path& file, std::string_view text)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        ThrowErrno("cannot write the last-good copy", file);
    // pwrite may take only part of the text, so the loop goes on from the offset reached.
    off_t offset = 0;
    while (offset < static_cast<off_t>(text.size())) {
        const ssize_t written = ::pwrite(descriptor, text.data() + offset, text.size() - static_cast<size_t>(offset), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            // close can overwrite errno, so the cause of the failed write is put back before
            // throwing.
            const int error = errno;
            ::close(descriptor);
            errno = error;
            ThrowErrno("cannot write the last-good copy", file);
        }
        offset += written;
    }
    if (::close(descriptor) != 0)
        ThrowErrno("cannot write the last-good copy", file);
}

}  // namespace

std::filesystem::path LastGoodCopies::SlotFile(const std::string& name, int slot) const
{
    return folder_ / (name + "." + std::to_string(slot));
}

void LastGoodCopies::Write(const PrefsCipher& cipher, const std::string& name, std::string_view value)
{
    if (!written_.contains(name)) {
        const std::optional<Copy> newest = Newest(cipher, name);
        // Without a readable copy, slot 1 counts as newest with sequence 0, so the first write
        // goes to slot 0 with sequence 1.
        written_[name] = newest ? std::pair(newest->sequence, newest->slot) : std::pair(uint64_t{0}, 1);
    }
    auto& [sequence, slot] = written_[name];
    const int next = 1 - slot;
    FileSystem::CreateDirectory(folder_);
    WriteOver(SlotFile(name, next),
              cipher.Seal(std::to_string(sequence + 1) + "\n" + std::string(value), AssociatedData(name)) + "\n");
    // Updated only after the write succeeded: a failed write is retried in the same slot, and the
    // other copy stays untouched.
    sequence += 1;
    slot = next;
}

std::optional<std::string> LastGoodCopies::Read(const PrefsCipher& cipher, const std::string& name) const
{
    std::optional<Copy> newest = Newest(cipher, name);
    return newest ? std::optional(std::move(newest->value)) : std::nullopt;
}

std::optional<LastGoodCopies::Copy> LastGoodCopies::Newest(const PrefsCipher& cipher, const std::string& name) const
{
    std::optional<Copy> first = ReadSlot(cipher, name, 0);
    std::optional<Copy> second = ReadSlot(cipher, name, 1);
    if (first && second)
        return first->sequence > second->sequence ? first : second;
    return first ? first : second;
}

std::optional<LastGoodCopies::Copy> LastGoodCopies::ReadSlot(const PrefsCipher& cipher, const std::string& name,
                                                              int slot) const
{
    std::ifstream stream(SlotFile(name, slot), std::ios::binary);
    std::string sealed;
    if (!stream || !std::getline(stream, sealed))
        return std::nullopt;
    const std::optional<std::string> opened = cipher.Open(sealed, AssociatedData(name));
    if (!opened)
        return std::nullopt;
    const size_t lineEnd = opened->find('\n');
    Copy copy;
    copy.slot = slot;
    // "7\nabc" gives sequence 7 and value "abc"; "7x\nabc" is refused because the number must end
    // at the newline. The value may hold newlines itself, as only the first one splits.
    const auto [end, failure] = std::from_chars(opened->data(), opened->data() + std::min(lineEnd, opened->size()), copy.sequence);
    if (lineEnd == std::string::npos || failure != std::errc() || end != opened->data() + lineEnd)
        return std::nullopt;
    copy.value = opened->substr(lineEnd + 1);
    return copy;
}

bool LastGoodCopies::Any() const
{
    std::error_code error;
    // A folder that is missing or cannot be listed sets the error and counts as holding no copies.
    return !std::filesystem::is_empty(folder_, error) && !error;
}

}  // namespace Platform
