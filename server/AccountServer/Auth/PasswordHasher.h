#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Argon2id password hashes (libsodium's interactive limits: 64 MiB, 2 passes). Each hash takes
// its memory for a moment, so only as many run at once as there are cores; the others wait.
class PasswordHasher {
public:
    PasswordHasher();

    std::string Hash(std::string_view password);
    bool Verify(const std::string& hash, std::string_view password);

private:
    std::counting_semaphore<1024> slots_;
};

}  // namespace Korvel::AccountServer
