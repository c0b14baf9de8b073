/*
 * Binds the generic CloudRecord reading and merging to the progress rules, so that this class adds
 * only the field name, the rule functions and the refusal text.
 */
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

// Normalised like any upload, so a new account starts from text in the same form that later merges
// are compared with.
std::string CloudProgress::Empty() { return Platform::Json::ToJson(ProgressRules::Normalize(ProgressData{})); }

ProgressData CloudProgress::Normalize(const nlohmann::ordered_json& upload)
{
    return Cloud::Read(upload, "progress", [](const ProgressData& data) { return ProgressRules::Normalize(data); }, Refusal);
}

std::string CloudProgress::Merge(const std::string& stored, const ProgressData& upload)
{
    return Cloud::Merge(
        stored, upload, [](const ProgressData& a, const ProgressData& b) { return ProgressRules::Merge(a, b); }, Refusal);
}

std::string CloudProgress::Join(const std::string& left, const std::string& right)
{
    // Only the right text is parsed here; Merge parses the left one itself.
    return Merge(left, Platform::Json::FromJson<ProgressData>(right));
}

}  // namespace Korvel::AccountServer
