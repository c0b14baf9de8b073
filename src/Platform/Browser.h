#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Opens web addresses in the system browser through the desktop's opener program, started
// directly (never through a shell) so the address cannot become a command.
class Browser {
public:
    // Only absolute https addresses (HttpsUrl) are opened; returns whether the opener was started.
    static bool OpenURL(std::string_view url);

    // The opener program, looked up on PATH; "xdg-open" by default.
    static void SetOpener(std::string program);
    static const std::string& opener();
};

}  // namespace Platform
