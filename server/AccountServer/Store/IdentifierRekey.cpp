/*
 * Works out which accounts move to a freshly computed key without two ever sharing one; it only
 * plans, and the caller writes the updates.
 */
#include "AccountServer/Store/IdentifierRekey.h"

#include "AccountServer/Core/IdentifierKey.h"
#include "Engine/Core/Log.h"

#include <unordered_set>

namespace Korvel::AccountServer {

IdentifierRekey::Plan IdentifierRekey::For(const std::vector<Stored>& accounts)
{
    std::unordered_set<std::string> taken;
    for (const Stored& account : accounts)
        taken.insert(account.key);
    Plan plan;
    for (const Stored& account : accounts) {
        const std::string key = IdentifierKey::Of(account.identifier);
        if (key == account.key)
            continue;
        if (taken.contains(key)) {
            ++plan.kept;
            continue;
        }
        // The old key becomes free for accounts later in the list, so the updates must be written
        // in plan order to keep keys unique throughout.
        taken.erase(account.key);
        taken.insert(key);
        plan.updates.emplace_back(account.accountId, key);
    }
    if (plan.kept > 0)
        Engine::Log::Warning(std::to_string(plan.kept) + " account(s) keep their old identifier key: their identifier "
            "looks like that of an older account");
    return plan;
}

}  // namespace Korvel::AccountServer
