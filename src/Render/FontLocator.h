#pragma once

#include <string>

namespace Render {

// Finds font files through fontconfig.
class FontLocator {
public:
    // The file of the best match for a fontconfig pattern ("Noto Sans:lang=vi:weight=bold"), or
    // empty when fontconfig has none.
    static std::string Find(const std::string& pattern);
};

}  // namespace Render
