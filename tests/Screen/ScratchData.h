#pragma once

#include "WebTestSupport/TempFolder.h"

namespace ScreenTests {

// The progress store on a data folder of its own while it lives (a fresh guest profile), so that a
// screen remembers nothing between tests and nothing reaches the user's data folder.
class ScratchData {
public:
    ScratchData();
    ~ScratchData();
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

private:
    WebTestSupport::TempFolder folder_;
};

}  // namespace ScreenTests
