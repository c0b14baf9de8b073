#pragma once

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The forms in which account identifiers are compared.
class IdentifierKey {
public:
    // The key an identifier is stored and found by: compatibility forms and case folded away
    // (NFKC case fold, which also drops invisible characters), then every character replaced by
    // the one it is confusable with (ICU's spoof-check skeleton). So "minh", "ｍｉｎｈ"
    // (fullwidth), "mіnh" (Cyrillic і) and "minh" with a zero-width space have the same key.
    static std::string Of(std::string_view identifier);
    // The key of servers before lookalikes were folded (NFC, lower case). Accounts whose
    // skeleton clashed with an older account's when their keys were folded keep this one.
    static std::string Legacy(std::string_view identifier);
};

}  // namespace Korvel::AccountServer
