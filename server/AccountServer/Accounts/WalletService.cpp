/*
 * Reads and merges wallets by account id alone; the merge runs as a callback on the text the store
 * hands over, so no earlier copy of the wallet is involved.
 */
#include "AccountServer/Accounts/WalletService.h"

#include "AccountServer/Accounts/CloudWallet.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

namespace Korvel::AccountServer {
namespace {

// Both store calls report a missing account as nullopt, which becomes the 401 here.
std::string Found(std::optional<std::string> wallet)
{
    if (!wallet)
        throw ServiceError(401, std::string(ServiceMessages::InvalidSession));
    return std::move(*wallet);
}

}  // namespace

WalletService::WalletService(AccountStore& store) : store_(store) {}

std::string WalletService::Read(const std::string& accountId) { return Found(store_.FindWallet(accountId)); }

std::string WalletService::Upload(const std::string& accountId, const WordConnect::WalletData& normalizedUpload)
{
    return Found(store_.ChangeWallet(
        accountId, [&](const std::string& stored) { return CloudWallet::Merge(stored, normalizedUpload); }));
}

}  // namespace Korvel::AccountServer
