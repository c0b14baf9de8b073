#include "AccountServer/Api/ApiReply.h"

#include <nlohmann/json.hpp>

namespace Korvel::AccountServer {

std::string ApiReply::ProfileMember(const Account& account)
{
    const nlohmann::ordered_json profile = {{"id", account.id}, {"displayName", account.displayName},
        {"korvelLinked", account.KorvelLinked()}, {"googleLinked", account.GoogleLinked()}};
    return "\"profile\":" + profile.dump();
}

std::string ApiReply::ProgressMembers(const Account& account)
{
    return ProfileMember(account) + ",\"progress\":" + account.progress + ",\"revision\":" + std::to_string(account.revision);
}

std::string ApiReply::Progress(const Account& account) { return "{" + ProgressMembers(account) + "}"; }

std::string ApiReply::Wallet(const Account& account, const std::string& wallet)
{
    return "{" + ProfileMember(account) + ",\"wallet\":" + wallet + "}";
}

std::string ApiReply::Session(const SessionGrant& grant)
{
    return "{\"token\":" + nlohmann::ordered_json(grant.token).dump() + "," + ProgressMembers(grant.account) + "}";
}

std::string ApiReply::Error(std::string_view message) { return nlohmann::ordered_json{{"error", message}}.dump(); }

void ApiReply::Write(HttpResponse& response, int status, std::string body)
{
    response.status = status;
    // Replies carry session tokens and personal data: no cache may keep them.
    response.SetHeader("Cache-Control", "no-store");
    response.SetContent(std::move(body), "application/json; charset=utf-8");
}

}  // namespace Korvel::AccountServer
