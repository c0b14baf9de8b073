#pragma once

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

class Html {
public:
    // Text made safe for element content and quoted attribute values.
    static std::string Escape(std::string_view text);
};

}  // namespace Korvel::AccountServer
