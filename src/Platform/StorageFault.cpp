/*
 * Errno values and filesystem exceptions become a kind plus a detail text. FromFilesystemError
 * goes through FromErrno, and that through KindOf, so one table decides the kind for both.
 * Describe joins the kind's summary with the detail, and Error uses that line as its what() text
 * while keeping the fault itself for callers that need the kind.
 */
#include "Platform/StorageFault.h"

#include <cerrno>

namespace Platform {

// The base class is initialised before fault_, so Describe reads the detail before the move
// empties it.
StorageFault::Error::Error(StorageFault fault) : std::runtime_error(fault.Describe()), fault_(std::move(fault)) {}

// No errno value gives ExposedKeyFile; code that finds that state has to name the kind itself.
StorageFault::Kind StorageFault::KindOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Kind::DiskFull;
    case EROFS: return Kind::ReadOnly;
    case EACCES:
    case EPERM: return Kind::PermissionDenied;
    case ENOTDIR:
    case EEXIST: return Kind::NotAFolder;
    case EAGAIN:
    case EBUSY: return Kind::InUse;
    case EIO: return Kind::IoError;
    default: return Kind::Other;
    }
}

StorageFault StorageFault::FromErrno(int error, std::string detail) { return {KindOf(error), std::move(detail)}; }

StorageFault StorageFault::FromFilesystemError(const std::filesystem::filesystem_error& error)
{
    // The code's number is read as an errno value without looking at its category.
    return FromErrno(error.code().value(), error.what());
}

std::string_view StorageFault::Summary(Kind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a new kind
    // that has no text.
    switch (kind) {
    case Kind::DiskFull: return "the disk is full";
    case Kind::ReadOnly: return "the data folder is read-only";
    case Kind::PermissionDenied: return "permission denied";
    case Kind::NotAFolder: return "a path that must be a folder is not one";
    case Kind::InUse: return "the files are locked by another process";
    case Kind::ExposedKeyFile: return "the device key file is readable by others and cannot be made owner-only";
    case Kind::IoError: return "input/output error";
    case Kind::Other: break;
    }
    return "the files cannot be used";
}

// ENOSPC with the detail "save.dat" reads "the disk is full (save.dat)".
std::string StorageFault::Describe() const { return std::string(Summary(kind_)) + " (" + detail_ + ")"; }

}  // namespace Platform
