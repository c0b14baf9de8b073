#pragma once

#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"
#include "Support/TempFolder.h"

#include <filesystem>

namespace ScreenTests {

// A data folder of the test's own for the progress store (the coins and hint buttons read it),
// removed afterwards; never the user's.
class ScratchData {
public:
    ScratchData()
    {
        Korvel::WordConnect::ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath(folder_.Path());
    }
    ~ScratchData()
    {
        Korvel::WordConnect::ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TestSupport::TempFolder folder_;
};

}  // namespace ScreenTests
