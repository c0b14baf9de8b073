#include "AccountServer/Accounts/CloudProgress.h"

#include "AccountServer/Accounts/CloudRecord.h"
#include "Progress/ProgressRules.h"

namespace Korvel::AccountServer {
namespace {

using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressRules;
using Cloud = CloudRecord<ProgressData>;

std::string Refusal(std::string_view rule) { return ServiceMessages::InvalidProgress(rule); }

}  // namespace

std::string CloudProgress::Empty() { return Platform::Json::ToJson(ProgressRules::Normalize(ProgressData{})); }

std::string CloudProgress::Normalize(const nlohmann::ordered_json& upload)
{
    return Cloud::Read(upload, "progress", [](const ProgressData& data) { return ProgressRules::Normalize(data); }, Refusal);
}

std::string CloudProgress::Merge(const std::string& left, const std::string& right)
{
    return Cloud::Merge(
        left, right, [](const ProgressData& a, const ProgressData& b) { return ProgressRules::Merge(a, b); }, Refusal);
}

nlohmann::ordered_json CloudProgress::ToJson(const std::string& text) { return Platform::Json::Parse(text); }

}  // namespace Korvel::AccountServer
