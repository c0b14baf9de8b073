/*
 * Points SDL's audio output at a raw file in a temporary folder, then measures, waits for and
 * reads back what was written. The environment variables are set from construction to destruction,
 * so the object must exist before SDL audio is opened.
 */
#include "Render/Support/DiskCapture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace AudioTests {

DiskCapture::DiskCapture() : file_((folder_ / "audio.raw").string())
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

DiskCapture::~DiskCapture()
{
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

bool DiskCapture::exists() const { return std::filesystem::exists(file_); }

size_t DiskCapture::bytes() const
{
    // With an error code the size query does not throw, so a file not yet created counts as 0
    // bytes and WaitForBytes can go on polling.
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    return error ? 0 : static_cast<size_t>(size);
}

bool DiskCapture::WaitForBytes(size_t count) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bytes() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<std::int16_t> DiskCapture::Samples(size_t from, size_t to) const
{
    std::ifstream in(file_, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = to == 0 ? all.size() : std::min(to, all.size());
    // Bytes 10 to 15 give two samples, as the odd last byte is dropped.
    std::vector<std::int16_t> samples(from < end ? (end - from) / sizeof(std::int16_t) : 0);
    std::copy_n(all.data() + from, samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
}

bool DiskCapture::Silent(const std::vector<std::int16_t>& samples)
{
    // An empty vector counts as silent too.
    return std::all_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample == 0; });
}

}  // namespace AudioTests
