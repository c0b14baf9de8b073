/*
 * Hands the text to std::runtime_error, so what() returns it, and stores status and wait
 * unchanged.
 */
#include "AccountServer/Core/ServiceError.h"

namespace Korvel::AccountServer {

ServiceError::ServiceError(int status, const std::string& message, std::int64_t retryAfterSeconds)
    : std::runtime_error(message), status_(status), retryAfterSeconds_(retryAfterSeconds)
{
}

}  // namespace Korvel::AccountServer
