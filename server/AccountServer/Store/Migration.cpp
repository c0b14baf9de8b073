/*
 * Selects the schema steps a database still lacks. The list must be in ascending version order,
 * since its last entry counts as the newest: at version 2 of 4, steps 3 and 4 come back.
 */
#include "AccountServer/Store/Migration.h"

#include "AccountServer/Store/StoreError.h"

#include <string>

namespace Korvel::AccountServer {

std::vector<Migration> MigrationPlan::Pending(int current, std::span<const Migration> all)
{
    const int latest = all.empty() ? 0 : all.back().version;
    if (current > latest)
        throw StoreError("database schema version " + std::to_string(current) + " is newer than this server's "
            + std::to_string(latest));
    std::vector<Migration> pending;
    for (const Migration& migration : all)
        if (migration.version > current)
            pending.push_back(migration);
    return pending;
}

}  // namespace Korvel::AccountServer
