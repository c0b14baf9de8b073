/*
 * Resets the progress store at both ends of its life and keeps the data path on its own temporary
 * folder in between.
 */
#include "Screen/ScratchData.h"

#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"

namespace ScreenTests {

ScratchData::ScratchData()
{
    Korvel::WordConnect::ProgressStore::Reset();
    Platform::FileSystem::SetPersistentDataPath(folder_.path());
}

ScratchData::~ScratchData()
{
    Korvel::WordConnect::ProgressStore::Reset();
    // folder_ still exists here, as members are destroyed only after this body.
    Platform::FileSystem::SetPersistentDataPath({});
}

}  // namespace ScreenTests
