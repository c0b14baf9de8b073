/*
 * Builds the JSON objects the API answers with and writes them to the HTTP response. The bodies
 * nest: Profile is the innermost, Progress and Wallet wrap it, and Session puts the token in front
 * of what Progress gives. The functions keep no state, and ordered_json keeps the members in the
 * order they are written here.
 */
#include "AccountServer/Api/ApiReply.h"

#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Accounts/CloudWallet.h"

namespace Korvel::AccountServer {

nlohmann::ordered_json ApiReply::Profile(const Account& account)
{
    return {{"id", account.id}, {"displayName", account.displayName}, {"korvelLinked", account.KorvelLinked()},
        {"googleLinked", account.GoogleLinked()}};
}

nlohmann::ordered_json ApiReply::Progress(const Account& account)
{
    return {{"profile", Profile(account)}, {"progress", CloudProgress::ToJson(account.progress)},
        {"revision", account.revision}};
}

nlohmann::ordered_json ApiReply::Wallet(const Account& account, const std::string& wallet)
{
    return {{"profile", Profile(account)}, {"wallet", CloudWallet::ToJson(wallet)}};
}

nlohmann::ordered_json ApiReply::Session(const SessionGrant& grant)
{
    nlohmann::ordered_json reply = {{"token", grant.token}};
    nlohmann::ordered_json progress = Progress(grant.account);
    // Lifts the members of Progress to the top level behind the token, so token, profile, progress
    // and revision stand side by side. Moving the values is fine because progress is a local.
    for (auto& [key, value] : progress.items())
        reply[key] = std::move(value);
    return reply;
}

nlohmann::ordered_json ApiReply::Error(std::string_view message) { return {{"error", message}}; }

void ApiReply::Write(httplib::Response& response, int status, const nlohmann::ordered_json& body)
{
    response.status = status;
    // Replies carry session tokens and personal data: no cache may keep them.
    response.set_header("Cache-Control", "no-store");
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

}  // namespace Korvel::AccountServer
