#pragma once

#include "AccountServer/Store/StoreError.h"

namespace Korvel::AccountServer {

// The connection to PostgreSQL broke (the server restarted or the network dropped it).
class PostgresConnectionLost : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace Korvel::AccountServer
