#include "AccountServer/Accounts/CloudProgress.h"

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "Platform/Json.h"
#include "Progress/ProgressRules.h"

#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressRules;

constexpr std::string_view ProgressField = "progress";

}  // namespace

std::string CloudProgress::Empty() { return Platform::Json::ToJson(ProgressRules::Normalize(ProgressData{})); }

std::string CloudProgress::Normalize(const nlohmann::ordered_json& upload)
{
    ProgressData data;
    try {
        Platform::Json::Read(upload, data, std::string(ProgressField));
    } catch (const Platform::Json::Error&) {
        throw ServiceError(400, ServiceMessages::FieldInvalid(ProgressField));
    }
    try {
        return Platform::Json::ToJson(ProgressRules::Normalize(data));
    } catch (const std::invalid_argument& rule) {
        throw ServiceError(422, ServiceMessages::InvalidProgress(rule.what()));
    }
}

std::string CloudProgress::Merge(const std::string& left, const std::string& right)
{
    return Platform::Json::ToJson(ProgressRules::Merge(
        Platform::Json::FromJson<ProgressData>(left), Platform::Json::FromJson<ProgressData>(right)));
}

}  // namespace Korvel::AccountServer
