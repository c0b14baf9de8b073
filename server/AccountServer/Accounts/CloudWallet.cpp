#include "AccountServer/Accounts/CloudWallet.h"

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "Platform/Json.h"
#include "Progress/WalletRules.h"

#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

using Korvel::WordConnect::WalletData;
using Korvel::WordConnect::WalletRules;

constexpr std::string_view WalletField = "wallet";

template <class Rule>
std::string Apply(Rule rule)
{
    try {
        return Platform::Json::ToJson(rule());
    } catch (const std::invalid_argument& broken) {
        throw ServiceError(422, ServiceMessages::InvalidWallet(broken.what()));
    }
}

}  // namespace

std::string CloudWallet::Empty() { return Platform::Json::ToJson(WalletData{}); }

std::string CloudWallet::Normalize(const nlohmann::ordered_json& upload)
{
    WalletData data;
    try {
        Platform::Json::Read(upload, data, std::string(WalletField));
    } catch (const Platform::Json::Error&) {
        throw ServiceError(400, ServiceMessages::FieldInvalid(WalletField));
    }
    return Apply([&] { return WalletRules::Normalize(data); });
}

std::string CloudWallet::Merge(const std::string& left, const std::string& right)
{
    return Apply([&] {
        return WalletRules::Merge(Platform::Json::FromJson<WalletData>(left), Platform::Json::FromJson<WalletData>(right));
    });
}

nlohmann::ordered_json CloudWallet::ToJson(const std::string& text) { return Platform::Json::Parse(text); }

}  // namespace Korvel::AccountServer
