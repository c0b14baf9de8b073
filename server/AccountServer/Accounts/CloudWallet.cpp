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

std::string CloudWallet::Empty() { return Platform::Json::ToJson(WalletData{}); }

std::string CloudWallet::Normalize(const nlohmann::ordered_json& upload)
{
    return Cloud::Read(upload, "wallet", [](const WalletData& wallet) { return WalletRules::Normalize(wallet); }, Refusal);
}

std::string CloudWallet::Merge(const std::string& left, const std::string& right)
{
    return Cloud::Merge(left, right, [](const WalletData& a, const WalletData& b) { return WalletRules::Merge(a, b); }, Refusal);
}

nlohmann::ordered_json CloudWallet::ToJson(const std::string& text) { return Platform::Json::Parse(text); }

}  // namespace Korvel::AccountServer
