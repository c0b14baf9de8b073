#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Korvel::AccountServer {

// A refusal the client is meant to see: an HTTP status and a short Vietnamese text.
class ServiceError : public std::runtime_error {
public:
    ServiceError(int status, const std::string& message, std::int64_t retryAfterSeconds = 0);

    int Status() const { return status_; }
    // Seconds until another attempt may succeed (429 only), else 0.
    std::int64_t RetryAfterSeconds() const { return retryAfterSeconds_; }

private:
    int status_;
    std::int64_t retryAfterSeconds_;
};

}  // namespace Korvel::AccountServer
