#include "AccountServer/Auth/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace Korvel::AccountServer {
namespace {

std::ptrdiff_t ConcurrentHashes()
{
    return std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency(), 1, 1024);
}

// Holds one of the semaphore's slots for the length of a hash.
class Slot {
public:
    explicit Slot(std::counting_semaphore<1024>& slots) : slots_(slots) { slots_.acquire(); }
    ~Slot() { slots_.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::counting_semaphore<1024>& slots_;
};

}  // namespace

PasswordHasher::PasswordHasher() : slots_(ConcurrentHashes())
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
}

std::string PasswordHasher::Hash(std::string_view password)
{
    char hash[crypto_pwhash_STRBYTES];
    Slot slot(slots_);
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return hash;
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password)
{
    Slot slot(slots_);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Korvel::AccountServer
