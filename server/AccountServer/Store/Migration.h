#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Korvel::AccountServer {

// One schema step; versions start at 1 and never change once released.
struct Migration {
    int version;
    std::string_view sql;
};

class MigrationPlan {
public:
    // The migrations above `current`, in order. Throws StoreError when the database was made by
    // a newer server than `all` knows (running on it could lose that server's data).
    static std::vector<Migration> Pending(int current, std::span<const Migration> all);
};

}  // namespace Korvel::AccountServer
