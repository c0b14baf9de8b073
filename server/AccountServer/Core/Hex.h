#pragma once

#include <cstddef>
#include <string>

namespace Korvel::AccountServer {

class Hex {
public:
    // Lower-case hexadecimal, two digits per byte.
    static std::string Encode(const unsigned char* bytes, std::size_t size);
};

}  // namespace Korvel::AccountServer
