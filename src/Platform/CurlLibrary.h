#pragma once

#include <string>

namespace Platform {

// libcurl, loaded the first time a request or an address check needs it rather than when the game
// starts (its TLS and protocol libraries would add their loading time to the first frame). The
// curl_* functions the platform layer calls are defined here and forward to the library.
class CurlLibrary {
public:
    static constexpr const char* fileName = "libcurl.so.4";

    // The library's function of that name; throws std::runtime_error when the library or the
    // function is missing.
    static void* Function(const char* name);

    template <class Signature>
    static Signature* Get(const char* name)
    {
        return reinterpret_cast<Signature*>(Function(name));
    }
};

}  // namespace Platform
