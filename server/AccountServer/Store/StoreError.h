#pragma once

#include <stdexcept>

namespace Korvel::AccountServer {

// A database failure; its text is for the server log only, never for a client.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Korvel::AccountServer
