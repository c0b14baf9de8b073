#pragma once

#include <string>
#include <vector>

namespace Render {

// Finds font files through fontconfig.
class FontLocator {
public:
    // The file of the best match for a fontconfig pattern ("Noto Sans:lang=vi:weight=bold"), or
    // empty when fontconfig has none.
    static std::string Find(const std::string& pattern);
    // The files and folders whose change can change what Find answers: the configuration files
    // and their folders, the folders fonts are found in (configured ones, present or not, and all
    // below them).
    static std::vector<std::string> Sources();
};

}  // namespace Render
