#pragma once

#include "Support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace AudioTests {

// SDL's disk audio driver for the test's lifetime: what the mixer plays lands in a file of raw
// 16-bit stereo samples at 44.1 kHz, written at the pace of real time.
class DiskCapture {
public:
    static constexpr size_t bytesPerSecond = 44100 * 2 * 2;

    DiskCapture();
    ~DiskCapture();
    DiskCapture(const DiskCapture&) = delete;
    DiskCapture& operator=(const DiskCapture&) = delete;

    const std::string& file() const { return file_; }
    bool exists() const;
    size_t bytes() const;
    // Waits (10 s at most) until the file holds `count` bytes; false when it never does.
    bool WaitForBytes(size_t count) const;
    // The samples from byte `from` to byte `to` (to the end when 0).
    std::vector<std::int16_t> Samples(size_t from = 0, size_t to = 0) const;
    static bool Silent(const std::vector<std::int16_t>& samples);

private:
    TestSupport::TempFolder folder_;
    std::string file_;
};

}  // namespace AudioTests
