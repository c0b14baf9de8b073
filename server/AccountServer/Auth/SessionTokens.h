#pragma once

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Session tokens: 256 random bits in URL-safe base64. The store keeps only their SHA-256.
class SessionTokens {
public:
    static std::string Generate();
    static std::string Hash(std::string_view token);
    // True for text shaped like a token this server hands out.
    static bool IsWellFormed(std::string_view token);
};

}  // namespace Korvel::AccountServer
