#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// What identifiers, passwords and display names may be; each check throws ServiceError 400
// naming the field. Text made only of invisible characters counts as empty.
class CredentialRules {
public:
    static constexpr std::size_t MaxIdentifierLength = 254;
    static constexpr std::size_t MaxPasswordLength = 72;
    static constexpr std::size_t MinNewPasswordLength = 8;
    static constexpr std::size_t MaxDisplayNameLength = 50;

    // The identifier as stored and shown: trimmed. Compared by IdentifierKey.
    static std::string Identifier(std::string_view raw);
    // A password given to sign in.
    static void CheckPassword(std::string_view password);
    // A password that is about to be set.
    static void CheckNewPassword(std::string_view password);
    // The display name as stored: trimmed.
    static std::string DisplayName(std::string_view raw);
};

}  // namespace Korvel::AccountServer
