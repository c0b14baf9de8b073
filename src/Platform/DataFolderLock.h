#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// One game per data folder: an advisory lock (flock) on a file in the folder, held while this
// object lives and released by the system when the process ends, however it ends. The holder notes
// its process id in the file, for the message of the one refused.
class DataFolderLock {
public:
    static constexpr const char* fileName = "wordconnect.lock";

    enum class State {
        Held,
        // Another process holds the folder.
        HeldElsewhere,
        // No lock could be taken (a read-only folder, a path that is no folder): nobody else can
        // take one either, and the store reports the folder's fault itself.
        Unavailable,
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // HeldElsewhere: the holder's process id, when it could be read; Unavailable: why.
    const std::string& detail() const { return detail_; }

private:
    // The holder's process number, padded with spaces.
    static constexpr size_t holderWidth = 20;

    void NoteHolder() const;
    static std::string ReadHolder(int descriptor);

    int descriptor_ = -1;
    State state_ = State::Unavailable;
    std::string detail_;
};

}  // namespace Platform
