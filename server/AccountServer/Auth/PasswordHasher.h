#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Argon2id password hashes (libsodium's interactive limits: 64 MiB, 2 passes). How many run at
// once is bounded by the hash memory budget, before a request reaches a worker thread.
class PasswordHasher {
public:
    PasswordHasher();

    // The memory one hash takes while it runs.
    static std::size_t MemoryPerHash();

    std::string Hash(std::string_view password) const;
    // Without a stored hash (no such account, or one without a password) the password is checked
    // against a hash of nothing at all, so that case takes as long as a wrong password and
    // cannot be told apart by its timing. It is then always false.
    bool Verify(const std::optional<std::string>& hash, std::string_view password) const;

private:
    std::string dummyHash_;
};

}  // namespace Korvel::AccountServer
