#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// Why the app's files cannot be read or written just now: a full disk, a read-only or missing
// folder, a denied permission, a lock held elsewhere, a failing device. It says nothing about what
// the files hold, so it is never taken for damage.
class StorageFault {
public:
    enum class Kind { DiskFull, ReadOnly, PermissionDenied, NotAFolder, InUse, ExposedKeyFile, IoError, Other };

    // The fault, thrown.
    class Error;

    StorageFault(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

    // The kind an errno value stands for.
    static Kind KindOf(int error);
    static StorageFault FromErrno(int error, std::string detail);
    static StorageFault FromFilesystemError(const std::filesystem::filesystem_error& error);

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    // One line for the log and the command line: what is wrong, then the detail.
    std::string Describe() const;
    static std::string_view Summary(Kind kind);

    bool operator==(const StorageFault&) const = default;

private:
    Kind kind_;
    std::string detail_;
};

class StorageFault::Error : public std::runtime_error {
public:
    explicit Error(StorageFault fault);
    const StorageFault& fault() const { return fault_; }

private:
    StorageFault fault_;
};

}  // namespace Platform
