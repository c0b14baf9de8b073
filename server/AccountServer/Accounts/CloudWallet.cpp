/*
 * Binds the generic CloudRecord reading and merging to the wallet rules; a rule broken in either
 * step leaves as a ServiceError worded by Refusal.
 */
#include "AccountServer/Accounts/CloudWallet.h"

#include "AccountServer/Accounts/CloudRecord.h"
#include "Progress/WalletRules.h"

namespace Korvel::AccountServer {
namespace {

using Korvel::WordConnect::WalletData;
using Korvel::WordConnect::WalletRules;
using Cloud = CloudRecord<WalletData>;

std::string Refusal(std::string_view rule) { return ServiceMessages::InvalidWallet(rule); }

}  // namespace

// Written from a default wallet directly, without the normalising step that an empty progress
// record gets.
std::string CloudWallet::Empty() { return Platform::Json::ToJson(WalletData{}); }

WalletData CloudWallet::Normalize(const nlohmann::ordered_json& upload)
{
    return Cloud::Read(upload, "wallet", [](const WalletData& wallet) { return WalletRules::Normalize(wallet); }, Refusal);
}

std::string CloudWallet::Merge(const std::string& stored, const WalletData& upload)
{
    return Cloud::Merge(stored, upload, [](const WalletData& a, const WalletData& b) { return WalletRules::Merge(a, b); }, Refusal);
}

std::string CloudWallet::Join(const std::string& left, const std::string& right)
{
    // The right wallet plays the part of an upload, so the device limit applies here too.
    return Merge(left, Platform::Json::FromJson<WalletData>(right));
}

}  // namespace Korvel::AccountServer
